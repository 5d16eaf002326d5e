// How a monster picks its next skill.
#include "battle/units/Battle.h"
#include "battle/units/MonsterUnit.h"
#include "battle/units/MonsterUnitManager.h"
#include "foundation/SubUtil.h"

namespace vorak {
namespace {

// The columns of a pattern row. A pattern with only the first has no rules, and SkillSetting then
// skips CheckPattern.
enum Column { kSkill, kRule, kRuleValue };

struct CycleType {
    static constexpr int Sequential = 1;
    static constexpr int Random = 2;
};

struct SwitchType {
    static constexpr int AfterCycles = 1;
    static constexpr int AlliesLeft = 2;
    static constexpr int HpPercent = 3;
};

// Bounds the search in CheckPattern, which would never end on a pattern whose rows are all
// skipped.
constexpr int kMaxCycleSteps = 100;
constexpr int kEveryUse = -1;

}  // namespace

void MonsterUnit::ChangePattern(int id) {
    skillIndex = 0;
    skillCycleCount = 0;
    li_SkillHistory.clear();
    currentPattern = MonsterPatternCsv::GetData(id);
}

// A switch by hit points or by monsters left comes before the choice and takes effect at once. A
// switch by cycles comes after it, so the skill just chosen from the old pattern is still used.
// skillIndex then already points to the row for next time.
void MonsterUnit::SkillSetting() {
    CheckSwitchPattern();
    if (currentPattern.pattern.Columns() > kRule) skillIndex = CheckPattern();
    currentSkill = MonsterSkillCsv::GetData(currentPattern.pattern.At(skillIndex, kSkill));
    skillIndex = NextSkillIndex(skillIndex);
    CheckSwitchPatten_AfterSkill();
}

// With three sequential rows the index runs 0, 1, 2, 0, and the step back to 0 counts as a cycle.
// CheckPattern steps through here too, so wraps made while skipping rows count as well. Any other
// cycle type stays on its row.
int MonsterUnit::NextSkillIndex(int current) {
    const int rows = currentPattern.pattern.Rows();
    if (currentPattern.cycleType == CycleType::Random) return Battle::Current().RandomRange(0, rows);
    if (currentPattern.cycleType != CycleType::Sequential) return current;
    if (current + 1 < rows) return current + 1;
    ++skillCycleCount;
    return 0;
}

// The percentage is cut, not rounded: 30.9 becomes 30 and meets a value of 30. For AlliesLeft the
// living include this monster, so a value of 1 means exactly two are left.
void MonsterUnit::CheckSwitchPattern() {
    const int type = currentPattern.switchType;
    const int value = currentPattern.switchValue;
    if ((type == SwitchType::HpPercent && TruncToInt(HpRatio() * 100.f) <= value) ||
        (type == SwitchType::AlliesLeft && std::ssize(unitManager->GetEnemy()) == value + 1)) {
        ChangePattern(currentPattern.switchId);
    }
}

void MonsterUnit::CheckSwitchPatten_AfterSkill() {
    if (currentPattern.switchType == SwitchType::AfterCycles && skillCycleCount >= currentPattern.switchValue) {
        ChangePattern(currentPattern.switchId);
    }
}

// Rules that force a skill come first, in the order listed, and only the first row of each rule is
// looked at. If none is due, the cycle goes on from skillIndex to the next row it may use. After
// 100 failed steps the row reached is returned regardless, so the caller still gets a skill.
int MonsterUnit::CheckPattern() {
    for (const Rule rule : {Rule::First, Rule::AtUse, Rule::EveryNthUse, Rule::TargetLacksCondition}) {
        if (const auto row = FindPatternID(rule); row && IsDue(*row)) return *row;
    }

    int row = skillIndex;
    for (int step = 0; step < kMaxCycleSteps; ++step) {
        if (!IsSkippedByCycle(row)) return row;
        row = NextSkillIndex(row);
    }
    SubUtil::LogError("올바른 조건의 패턴을 찾지 못함");
    return row;
}

std::optional<int> MonsterUnit::FindPatternID(Rule rule) const {
    for (int row = 0; row < currentPattern.pattern.Rows(); ++row) {
        if (currentPattern.pattern.At(row, kRule) == static_cast<int>(rule)) return row;
    }
    return std::nullopt;
}

// The use being chosen is one more than the history holds. With a value of 3, EveryNthUse is due
// at uses 3, 6 and 9; -1 is due each time, and 0 never, which also avoids dividing by zero.
bool MonsterUnit::IsDue(int row) const {
    const auto value = [&] { return currentPattern.pattern.At(row, kRuleValue); };
    const int use = static_cast<int>(li_SkillHistory.size()) + 1;
    switch (static_cast<Rule>(currentPattern.pattern.At(row, kRule))) {
        case Rule::First: return use == 1;
        case Rule::AtUse: return use == value();
        case Rule::EveryNthUse: return value() == kEveryUse || (value() != 0 && use % value() == 0);
        // The first skill is chosen before the monster has a target.
        case Rule::TargetLacksCondition:
            return !currentTarget || !currentTarget->HasCondition(static_cast<ConditionId>(value()));
        default: return false;
    }
}

// Rows that belong to the forced rules are left out of the cycle, except First, which takes part
// like a plain row. Limited counts by skill id, so two rows with the same skill share its limit:
// with a value of 2, both are skipped after two uses.
bool MonsterUnit::IsSkippedByCycle(int row) const {
    const IntGrid& pattern = currentPattern.pattern;
    const int skillId = pattern.At(row, kSkill);
    switch (static_cast<Rule>(pattern.At(row, kRule))) {
        case Rule::AtUse:
        case Rule::EveryNthUse:
        case Rule::TargetLacksCondition: return true;
        case Rule::NeverFirst: return li_SkillHistory.empty();
        case Rule::Limited: return std::ranges::count(li_SkillHistory, skillId) >= pattern.At(row, kRuleValue);
        case Rule::NeverTwiceInARow: return !li_SkillHistory.empty() && li_SkillHistory.back() == skillId;
        default: return false;
    }
}

}  // namespace vorak
