/*
 * Fills a piece from its id and numbers. Plain pieces take their types from the piece table, while
 * pieces that give a condition take value and result type from the condition table, so the same
 * fields have two sources.
 */
#include "battle/units/SkillPieceData.h"

#include "battle/units/SkillManager.h"
#include "foundation/SubUtil.h"
#include "platform/Log.h"
#include "tables/skills/SkillPieceCsv.h"

namespace vorak {

SkillPieceData::SkillPieceData(const std::vector<int>& values) {
    if (values.size() < 2) {
        SubUtil::LogError("Wrong Condition Value. Check Please");
        // The fields keep their defaults, so the id stays 0.
        return;
    }
    SetData(values[0], values[1], values.size() > 2 ? values[2] : 0);
}

void SkillPieceData::SetData(int skillPieceID, int pieceValue, int pieceCount) {
    id = skillPieceID;
    targetType = SkillManager::GetSkillTargetType(id);
    if (!SkillManager::isCondition(id)) {
        const SkillPieceCsv::Data& row = SkillPieceCsv::GetData(id);
        value = pieceValue;
        count = pieceCount;
        resultType = row.resultType;
        intentionType = row.intentionType;
        return;
    }

    // Id 200153 gives condition 15 (153 / 10) and target type 3 (the last digit).
    condiData = ConditionCsv::GetData(static_cast<int>(SkillManager::GetConditionID(id)));
    value = condiData.value.at(0);
    count = pieceValue;
    resultType = condiData.resultType;
    const SkillPieceCsv::Data* row = SkillPieceCsv::Find(id);
    // A condition piece may lack a row of its own and then counts as Tactic.
    intentionType = row ? row->intentionType : IntentionType::Tactic;
    if (!row) Log::Info("SkillPiece 찾기 실패 ! 치트용 Condition 피스 셋팅");
}

}  // namespace vorak
