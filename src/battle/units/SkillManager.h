// What a skill's pieces amount to, in numbers and in words. Nothing here changes a unit, and only the expected values
// of a player's pieces need a running battle.
#pragma once

#include <string>
#include <vector>

#include "battle/units/ConditionData.h"
#include "battle/units/SkillApplyValue.h"
#include "battle/units/SkillPieceData.h"
#include "tables/monsters/MonsterCsv.h"

namespace vorak {

struct CharacterData;
class PlayerUnit;

class SkillManager {
public:
    static constexpr bool isCondition(int pieceID) { return pieceID >= 200000 && pieceID <= 299999; }
    static constexpr bool isPassive(int pieceID) { return pieceID >= 300000 && pieceID <= 399999; }
    static constexpr ConditionId GetConditionID(int pieceID) { return static_cast<ConditionId>(pieceID % 100000 / 10); }
    static constexpr SkillTargetType GetSkillTargetType(int pieceID) {
        return static_cast<SkillTargetType>(pieceID % 10);
    }
    static constexpr bool isStageSkill_Heal(int stageSkillId) { return stageSkillId >= 8000 && stageSkillId <= 8999; }

    // A piece's amount of damage, shield or healing; never below 0.
    static int GetResultValue(int resultType, int value, int intentionType, const SkillApplyValue& source);
    static int GetResultValue(const SkillPieceData& data, const BaseUnit& unit);
    // `atk` as the Wound and Adaptation of the unit aimed at will change it.
    static int GetTargetConditionValue(const BaseUnit& user, SkillTargetType targetType, int atk);
    static int GetTargetResultValue(const SkillPieceData& data, const SkillApplyValue& source);
    // The damage and the shield to expect from a piece of a card that is still in the hand.
    static int GetPlayerSkillPieceAtkValue(const SkillPieceData& data, const PlayerUnit& user);
    static int GetPlayerSkillPieceDefValue(const SkillPieceData& data, const PlayerUnit& user);
    // How often a multi-attack strikes on this turn; 1 for every other kind.
    static int GetHitCount(const SkillPieceData& data);

    // One line to a piece. The conditions it mentions are added to `li_Condition`, each once. `isEnterDelete` takes the
    // line breaks out of each piece's sentence.
    static std::string GetSkillDesc(const IntGrid& skill_value, const SkillApplyValue& source,
                                    std::vector<ConditionData>& li_Condition, bool isEnterDelete);
    static std::string GetSkillPieceDesc(const SkillPieceData& data, const SkillApplyValue& source, bool isEnterDelete);
    // With the names filled in and the numbers still tagged.
    static std::string GetPieceDesc(const SkillPieceData& data, bool isEnterDelete);
    // Appends the names of a card's properties to `names` and their explanations to `explanations`.
    static void GetSubValueName(const std::vector<int>& subValue, std::string& names, std::string& explanations);
    static std::string GetConditionDesc(const ConditionData& condition, const SkillApplyValue& source);
    // The bracketed explanation of the condition that this one gives, or the empty text.
    static std::string GetSubConditionDesc(const ConditionData& condition, const SkillApplyValue& source, int fontSize);
    static std::string GetIntentionDesc(const SkillPieceData& data, const BaseUnit& user);
    static std::string GetMonsterStartConditionDesc(const MonsterCsv::Data& monster);
    static std::string GetAwakenSkillName(const CharacterData& data, bool isShowLevel);
    // With `nextData`, the numbers that change at the next awakening level show both values.
    static std::string GetAwakenSkillDesc(bool isLeaderSkill, const CharacterData& data, const SkillApplyValue& source,
                                          const CharacterData* nextData = nullptr);
    static std::string GetSkillDurationDesc(int remain);
};

}  // namespace vorak
