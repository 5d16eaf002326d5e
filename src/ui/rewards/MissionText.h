// The text that tells the player what a mission asks for.
#pragma once

#include <string>

namespace vorak {

struct MissionData;

// With its target and its goal filled in and coloured.
std::string GetMissionDesc(const MissionData& mission);

}  // namespace vorak
