// A character with its table rows and stats: one that the player owns, or one shown for another player or as a preview.
#pragma once

#include <memory>
#include <vector>

#include "foundation/EInt32.h"
#include "platform/Json.h"
#include "tables/characters/AwakeningCsv.h"
#include "tables/characters/CharacterCsv.h"
#include "tables/characters/CharacterProfileCsv.h"

namespace vorak {

struct CharacterData;
using CharacterPtr = std::shared_ptr<CharacterData>;
using CharacterList = std::vector<CharacterPtr>;

struct CharacterData {
    // As a level: the first level of the character's grade.
    static constexpr int kStartLevel = -1;
    static constexpr int kTopGrade = 4;
    static constexpr int kProfileWorn = 2;

    // A character without experience, for opponents, fixed squads and previews.
    static CharacterPtr Make(int id, int level = kStartLevel, int awakenLevel = 0, int profileState = 0);
    // The "characters" of a ranking entry.
    static CharacterList ReadRankedSquad(const Json& entry);

    void SetData(int id, int newExp, int newLevel, int newAwakenLevel, int newProfileState);
    // Recomputes `nextExp` and the stats.
    void Refresh();

    bool HaveAwaken() const { return tableData.awakeningId != 0; }
    bool HaveLeaderSkill() const { return HaveAwaken() && tableData_Awaken.leaderSkillId != 0; }
    // The character level that the next awakening step needs.
    int GetAwakenNeedLevel() const;
    int GetMaxAwakenLevel() const;
    const char* PortraitAtlas() const {
        return profileState == kProfileWorn ? "CharacterProfile_Atlas" : "Character_Atlas";
    }

    EInt32 characterId;
    EInt32 level;
    EInt32 exp_before;
    EInt32 exp;
    EInt32 awakenLevel;
    // 0: no profile; 1: owned, with the standard portrait; 2: owned and worn.
    EInt32 profileState;
    CharacterCsv::Data tableData;
    EInt32 nextExp;
    EInt32 hp;
    EInt32 atk;
    EInt32 def;
    AwakeningCsv::Data tableData_Awaken;
    CharacterProfileCsv::Data tableData_Profile;
};

}  // namespace vorak
