// The text and the picture that tell the player what a mission asks for.
#pragma once

#include <string>

namespace vorak {

struct MissionData;

// With its target and its goal filled in and coloured.
std::string GetMissionDesc(const MissionData& mission);
// The picture's atlas and name: the hero or the card that the mission names, else the mission's own picture.
std::string GetMissionIcon(const MissionData& mission);

}  // namespace vorak
