/*
 * Looks up a mission's text by key, fills in the tag that names its target and then the tags that
 * hold its goal count.
 */
#include "ui/rewards/MissionText.h"

#include <fmt/format.h>

#include "player/MissionManager.h"
#include "tables/text/LanguageCsv.h"
#include "ui/PublicFunction.h"

namespace vorak {
namespace {

// Only the first tag found is filled, in the order stage, character, skill. A text with "#SKILL"
// and target 12 takes its name from the key "SKILL_NAME_12".
std::string WithTarget(const std::string& text, int target) {
    const auto has = [&](const char* tag) { return text.find(tag) != std::string::npos; };
    const auto withName = [&](const char* tag, const char* keyPrefix) {
        return PublicFunction::ReplaceHashTag(text, tag, LanguageCsv::GetString(keyPrefix + std::to_string(target)));
    };
    if (has("#STAGE")) return PublicFunction::ReplaceHashTag(text, "#STAGE", fmt::format("STAGE - {0}", target));
    if (has("#CHARACTER")) return withName("#CHARACTER", "CHARACTER_");
    if (has("#SKILL")) return withName("#SKILL", "SKILL_NAME_");
    return text;
}

}  // namespace

std::string GetMissionDesc(const MissionData& mission) {
    // The target goes first because "#C" is also the start of "#CHARACTER", which the count would
    // otherwise break into.
    std::string text = WithTarget(LanguageCsv::GetString(mission.GetTextKey()), mission.targetID);
    for (const char* tag : {"#C", "#SC"}) text = PublicFunction::ReplaceHashTag(text, tag, mission.clearCount);
    return text;
}

}  // namespace vorak
