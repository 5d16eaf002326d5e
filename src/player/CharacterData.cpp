/*
 * Fills a character record by copying its table rows into it and then deriving the stats from
 * them. SetData does the whole job and ends in Refresh; Make and ReadRankedSquad both build their
 * characters through it.
 */
#include "player/CharacterData.h"

#include "foundation/GameTypes.h"
#include "player/JsonRead.h"
#include "tables/Formulas.h"
#include "tables/characters/CharacterLevelCsv.h"
#include "tables/characters/CharacterStatCsv.h"

namespace vorak {

CharacterPtr CharacterData::Make(int id, int level, int awakenLevel, int profileState) {
    auto character = std::make_shared<CharacterData>();
    character->SetData(id, 0, level, awakenLevel, profileState);
    return character;
}

CharacterList CharacterData::ReadRankedSquad(const Json& entry) {
    return ReadList(entry, "characters", [](const Json& ranked) {
        return Make(ReadInt(ranked, "characterId"), ReadInt(ranked, "level"), ReadInt(ranked, "awakenLevel", 0),
                    ReadInt(ranked, "profile_state", 0));
    });
}

void CharacterData::SetData(int id, int newExp, int newLevel, int newAwakenLevel, int newProfileState) {
    characterId = id;
    // Keeps the previous experience, so it has to run before the next line overwrites it.
    exp_before = exp;
    exp = newExp;
    tableData = CharacterCsv::GetData(id);
    // The grade comes from the row loaded one line earlier.
    level = newLevel == kStartLevel ? CharacterLevelCsv::GetStartLevelFromGrade(tableData.grade) : newLevel;
    awakenLevel = newAwakenLevel;
    // HaveAwaken already looks at the new row. Without an awakening the old tableData_Awaken
    // stays, so readers ask HaveAwaken first.
    if (HaveAwaken()) tableData_Awaken = AwakeningCsv::GetData(tableData.awakeningId);
    profileState = newProfileState;
    tableData_Profile = CharacterProfileCsv::GetData(WrapAdd(id, kRewardIdBlock));
    Refresh();
}

void CharacterData::Refresh() {
    nextExp = CharacterLevelCsv::GetNextExp(tableData.grade, level);

    const auto& stats = CharacterStatCsv::GetData(tableData.statId);
    // An awakening step grows the stats like a level: level 30 with awakenLevel 2 counts as 32.
    const int steps = WrapAdd(level, awakenLevel);
    const bool withProfile = profileState != 0;
    hp = WrapAdd(GrownStat(stats.hp, stats.upgradeHp, steps), withProfile ? tableData_Profile.hp : 0);
    atk = WrapAdd(GrownStat(stats.atk, stats.upgradeAtk, steps), withProfile ? tableData_Profile.atk : 0);
    def = WrapAdd(GrownStat(stats.def, stats.upgradeDef, steps), withProfile ? tableData_Profile.def : 0);
}

int CharacterData::GetAwakenNeedLevel() const {
    return HaveAwaken() ? tableData_Awaken.openLevel.at(awakenLevel) : 0;
}

int CharacterData::GetMaxAwakenLevel() const {
    // The list has one entry more than there are steps: 6 entries give a maximum of 5, which is
    // still a valid index for GetAwakenNeedLevel.
    return HaveAwaken() ? static_cast<int>(tableData_Awaken.openLevel.size()) - 1 : 0;
}

}  // namespace vorak
