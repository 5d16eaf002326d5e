/*
 * Builds the coloured strings and names that screens show, and animates the experience gauge. The
 * text helpers wrap values in colour markup, with colours either fixed here through Pick or read
 * from GlobalCsv through Colored. CountExpUp is the one routine that runs over several frames, and
 * it reports through its callbacks.
 */
#include "ui/PublicFunction.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/core/Time.h"
#include "engine/templates/Templates.h"
#include "foundation/BuildSetting.h"
#include "foundation/Format.h"
#include "foundation/Strings.h"
#include "platform/Preferences.h"
#include "platform/Version.h"
#include "tables/CsvManager.h"
#include "tables/GlobalCsv.h"

namespace vorak {
namespace {

// ReplaceHashTag compares whole tags, so "#C" finds COLOR_C and not the entry of "#CONDI".
constexpr std::pair<std::string_view, const char*> kTagColorKeys[] = {
    {"#CHARACTER", "COLOR_STAGE"},
    {"#STAGE", "COLOR_STAGE"},
    {"#SC", "COLOR_STAGE"},
    {"#SKILL", "COLOR_STAGE"},
    {"#CONDI", "COLOR_CONDI"},
    {"#ADD_CONDI", "COLOR_CONDI"},
    {"#R", "COLOR_R"},
    {"#V", "COLOR_V"},
    {"#C", "COLOR_C"},
};

// Places count from 1.
std::string Pick(int place, std::initializer_list<const char*> colors, const char* other) {
    // With four colours, place 1 gives the first and 4 the last, while 0 and 5 give `other`.
    return place >= 1 && place <= std::ssize(colors) ? colors.begin()[place - 1] : other;
}

std::string Colored(const std::string& colorKey, std::string_view text) {
    return Format("<color=#{0}>{1}</color>", GlobalCsv::GetString(colorKey), text);
}

}  // namespace

Node* PublicFunction::LoadPrefab(std::string_view path, Node* parent) {
    return Templates::Exists(path) ? Templates::Instantiate(path, parent) : nullptr;
}

void PublicFunction::ShowBehind(Node* glow, Node* parent) {
    glow->SetParent(parent, Keep::Local);
    glow->SetLocalPosition({});
    glow->SetScale(1);
    glow->SetAsFirstSibling();
    glow->SetActive(true);
}

std::string PublicFunction::GetGradeColorHex(int grade) {
    return Pick(grade, {"BFBFBF", "6CAEC7", "B85AEA", "CAA223"}, "FF0000");
}

std::string PublicFunction::GetGradeColorHex2(int grade) {
    return Pick(grade, {"4E4E4E", "203B62", "67276f", "63501b"}, "FF0000");
}

std::string PublicFunction::GetRankingColor(int rank) {
    return Pick(rank, {"9d733b", "757575", "6f4c38"}, "464646");
}

std::string PublicFunction::ReplaceNameColor(const std::string& origin) {
    return Colored("COLOR_NAME", origin);
}

std::string PublicFunction::ReplaceHashTag(const std::string& origin, std::string_view target, std::string_view value) {
    if (origin.find(target) == std::string::npos) return origin;
    for (const auto& [tag, colorKey] : kTagColorKeys) {
        if (tag == target) return Strings::Replace(origin, target, Colored(colorKey, value));
    }
    // A tag without an entry in the table leaves the text as it was.
    return origin;
}

// A def of 3 and a dmg of 5 give a red "-5" followed by a cyan "(3)"; without a def the second
// part is left out.
std::string PublicFunction::DamageString(int def, int dmg) {
    const std::string damage = Format("<color=#FF0000>-{0}</color>", dmg);
    return def <= 0 ? damage : damage + Format("<color=#00FFFF>({0})</color>", def);
}

std::string PublicFunction::GetBuildInfo() {
    return Format("{0} - {1} - Ver.{2} Csv.{3}", BuildSetting::bulidInfo, GetServerName(), ApplicationVersion(),
                  Preferences::GetInt(CsvManager::kVersionKey, CsvManager::kNeverDownloaded));
}

std::string PublicFunction::GetServerName() {
    const std::string name = BuildSetting::ServerName();
    // An empty name stays empty instead of becoming a lone " Server".
    return name.empty() ? name : name + " Server";
}

std::string PublicFunction::GetFireBaseKeyName(const std::string& key) {
    return BuildSetting::isXsollasBuild ? key + "_x" : key;
}

Routine PublicFunction::CountExpUp(int level, int startExp, int getValue, ExpTable table, Del_ExpAnim del_Update,
                                   Del_Void del_LevelUp, Del_Void del_End) {
    if (table.empty()) throw std::invalid_argument("a level gauge needs an experience table");
    // The map sorts the levels for rbegin. They must have no gaps, since at(++level) throws on a
    // missing one.
    const std::map<int, int> nextExp(table.begin(), table.end());
    const int maxLevel = nextExp.rbegin()->first;
    // A level that the table lacks uses the top level's requirement.
    int maxValue = nextExp.at(nextExp.contains(level) ? level : maxLevel);
    auto currentExp = static_cast<float>(startExp);
    const auto gain = static_cast<float>(getValue);

    for (float updateValue = 0; updateValue < gain;) {
        // The steps add up to the whole gain after one second: a gain of 300 moves by 6 in a frame
        // of 0.02 seconds.
        updateValue += gain * Time::Delta();
        if (currentExp + updateValue >= static_cast<float>(maxValue) && level < maxLevel) {
            if (del_LevelUp) del_LevelUp();
            // updateValue keeps running across a level-up, so the start goes down instead and may
            // turn negative. Starting at 80 of 100, it becomes -20, and an updateValue of 25 then
            // shows as 5 on the new level.
            currentExp -= static_cast<float>(maxValue);
            maxValue = nextExp.at(++level);
        }
        if (del_Update) del_Update(level, static_cast<int>(currentExp + updateValue), maxValue);
        co_await NextFrame();
    }
    if (del_End) del_End();
}

}  // namespace vorak
