// One effect of a skill. Every card, monster skill, stage skill and awaken skill is a grid of these.
#pragma once

#include <vector>

#include "battle/units/PieceKind.h"
#include "foundation/IntGrid.h"

namespace vorak {

struct SkillPieceData {
    SkillPieceData() = default;
    SkillPieceData(int skillPieceID, int pieceValue, int pieceCount) { SetData(skillPieceID, pieceValue, pieceCount); }
    // From the values of a condition that triggers a piece: its id, its value and optionally its count.
    explicit SkillPieceData(const std::vector<int>& values);
    SkillPieceData(const IntGrid& skill, int row)
        : SkillPieceData(skill.At(row, 0), skill.At(row, 1), skill.At(row, 2)) {}

    // For a condition piece `pieceValue` is the turns or stacks to give and becomes `count`; `pieceCount` is ignored.
    void SetData(int skillPieceID, int pieceValue, int pieceCount);

    PieceKind Kind() const { return KindOf(id); }
    // For the kinds whose count names a condition.
    ConditionId NamedCondition() const { return static_cast<ConditionId>(count); }

    int id = 0;
    int value = 0;
    // By kind a number of hits, a limit, a threshold or a condition id.
    int count = 0;
    SkillTargetType targetType = SkillTargetType::Self;
    int intentionType = 0;
    int resultType = 0;
    bool isAwakenSkill = false;
    // The condition that a condition piece gives.
    ConditionCsv::Data condiData;
};

}  // namespace vorak
