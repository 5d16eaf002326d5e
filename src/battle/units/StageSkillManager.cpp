/*
 * Keeps the run's active stage skills and plays those whose moment has come. The turn loop passes
 * a use type to UseStageSkill, which picks the skills of that type with waves left, asks IsDue
 * about turn or card counts, and awaits their effects one after another. A separate history
 * remembers what was taken in which wave.
 */
#include "battle/units/StageSkillManager.h"

#include "battle/effects/SkillEffectUI.h"
#include "battle/units/Battle.h"
#include "battle/units/PlayerUnit.h"
#include "battle/units/views/BattleScreen.h"
#include "battle/units/views/Cues.h"
#include "engine/templates/Templates.h"
#include "platform/Log.h"

namespace vorak {
namespace {

constexpr int kEveryTime = -1;

// A count of 0 matches any nonzero interval. With 3, the counts 0, 3 and 6 match; an interval of 0
// matches only 0 and must be tested first, as the remainder by 0 is undefined.
bool IsMultiple(int count, int of) {
    return of == kEveryTime || (of == 0 ? count == 0 : count % of == 0);
}

bool IsDue(const StageSkillCsv::Data& skill) {
    const Battle& battle = Battle::Current();
    switch (static_cast<StageSkillUseType>(skill.useType)) {
        using enum StageSkillUseType;
        // These need no further check, since UseStageSkill has already matched the type.
        case WaveStart:
        case WaveClear:
        case BossWaveStart:
        case Reserved: return true;
        case OnTurn: return battle.GetTurn() == skill.useTypeValue;
        case EveryNthTurnStart:
        case EveryNthTurnEnd: return IsMultiple(battle.GetTurn(), skill.useTypeValue);
        case EveryNthCard:
            return IsMultiple(static_cast<int>(battle.playerUnit->li_UsedSkill.size()), skill.useTypeValue);
    }
    return false;
}

}  // namespace

VORAK_COMPONENT(StageSkillManager);

void StageSkillManager::ApplyStageSkill(int skillID) {
    // The front place makes this the skill whose icon PlayNewestStageSkillIcon brings in.
    li_StageSkill.insert(li_StageSkill.begin(), StageSkillCsv::MakeCopy(StageSkillCsv::GetData(skillID)));
}

void StageSkillManager::SetStageSkillIcon() {
    Battle::Current().GetScreen().ShowStageSkillIcons(li_StageSkill);
}

Routine StageSkillManager::ShowGetStageSkill() {
    Cues::Sound("snd_stage_keepsakeGet");
    co_await Battle::Current().GetScreen().PlayNewestStageSkillIcon();
}

Routine StageSkillManager::UseStageSkill(StageSkillUseType useType) {
    bool isUsed = false;
    for (std::size_t i = 0; i < li_StageSkill.size(); ++i) {
        const StageSkillCsv::Data& skill = li_StageSkill[i];
        // A skill at 0 is used up but stays in the list.
        if (skill.skillTimeValue == 0 || skill.useType != static_cast<int>(useType)) continue;
        // Set even when the skill is not due, so the target check below follows any match of the
        // type.
        isUsed = true;
        Log::Info(fmt::format("스킬 사용 타입 : {0}  ID : {1}", skill.useType, skill.id));
        if (IsDue(skill)) co_await Battle::Current().skillEffectUI->ShowStageSkill(skill);
    }
    if (isUsed) Battle::Current().playerUnit->CheckPlayerTarget();
}

void StageSkillManager::ReduceStageSkill() {
    for (StageSkillCsv::Data& skill : li_StageSkill) {
        // Negative values are left alone, so such a skill never runs out.
        if (skill.skillTimeValue > 0) --skill.skillTimeValue;
    }
}

void StageSkillManager::AddStageSkillHistory(int wave, int id, const Sprite* sprite) {
    li_StageSkillHistory.push_back({wave, id, sprite});
}

// The pointer leads into the vector, so the next AddStageSkillHistory may invalidate it.
const StageSkillManager::StageSkillHistory* StageSkillManager::GetStageSkillHistory(int waveIndex) const {
    const auto found = std::ranges::find(li_StageSkillHistory, waveIndex, &StageSkillHistory::wave);
    return found == li_StageSkillHistory.end() ? nullptr : &*found;
}

}  // namespace vorak
