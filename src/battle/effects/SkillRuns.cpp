// Whole skills: a card, a monster's skill, a stage skill, each with its own pacing.
#include "battle/effects/SkillEffectUI.h"
#include "battle/effects/SkillStage.h"
#include "battle/units/AwakenSkillManager.h"
#include "battle/units/Battle.h"
#include "battle/units/PlayerUnit.h"
#include "platform/Log.h"
#include "ui/character/PlayerCharacter.h"

namespace vorak {
namespace {

constexpr float kCloseUpPieceGap = 0.1f;
constexpr float kAfterStageSkill = 0.5f;

// Anything other than these two target types counts, random and group targets included.
bool ReachesBeyondTarget(const SkillPieceData& piece) {
    return piece.targetType != SkillTargetType::Self && piece.targetType != SkillTargetType::CurrentTarget;
}

}  // namespace

// Plays one card from start to finish: the character's motion, the pieces, the awaken skills that
// answer a played card, then the tidying up. An attack card with a character goes through the
// close-up; other cards, and attacks without a character, play their pieces on the normal screen.
Routine SkillEffectUI::ShowPlayerSkill(Ref<PlayerUnit> user, SkillPtr card) {
    const Ref<PlayerCharacter> character = card->parentCharacter;
    const bool isAttack = card->type == CardType::Attack;
    if (character) isAttack ? character->Attack() : character->SkillUsed();

    const std::vector<SkillPieceData> pieces = GetSkillPiece(card->value);
    // PlayInCloseUp adds to this list piece by piece, so it has to start empty for each card.
    li_SelectedTarget.clear();
    if (character && isAttack) {
        co_await PlayInCloseUp(user, card, pieces);
    } else {
        // With four pieces the pause falls before the second and the third; with two pieces there
        // is none.
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            // The last piece follows without a pause.
            if (i > 0 && i + 1 < pieces.size()) co_await WaitSeconds(conditionDelay);
            co_await ShowSkillPiece(pieces[i], user, card, character);
        }
    }

    co_await AwakenSkillManager::UseAwakenSkill(AwakenUseType::CardPlayed, user, card->id);
    if (character) character->SelectCharacter(false);
    user->CheckPlayerTarget();
}

// Keeps the pieces in step with the animation through two flags that the callbacks in
// ShowPlayerAttack set: isEffect lets the first piece start, isEnd lets the routine return. The
// pieces are taken by value because the coroutine needs them across its waits.
Routine SkillEffectUI::PlayInCloseUp(Ref<PlayerUnit> user, SkillPtr card, std::vector<SkillPieceData> pieces) {
    // One far-reaching piece is enough to bring all the enemies into the close-up.
    ShowPlayerAttack(std::ranges::any_of(pieces, ReachesBeyondTarget), *user, *card);
    co_await WaitUntil([this] { return isEffect; });
    for (const SkillPieceData& piece : pieces) {
        // A random piece draws here and again in its routine, on both clients of a match.
        for (BaseUnit* target : GetTarget(piece.targetType, *user)) {
            // Two pieces that hit the same unit list it once.
            if (std::ranges::count(li_SelectedTarget, target, &Ref<BaseUnit>::Get) == 0)
                li_SelectedTarget.emplace_back(target);
        }
        co_await ShowSkillPiece(piece, user, card, card->parentCharacter);
        co_await WaitSeconds(kCloseUpPieceGap);
    }
    // The pieces may be done before the animation is, and the card must not finish while the panel
    // is still up.
    co_await WaitUntil([this] { return isEnd; });
}

// Needs a card with a character, which ShowPlayerSkill has checked before it takes this path.
void SkillEffectUI::ShowPlayerAttack(bool isAllTarget, PlayerUnit& user, const SkillData& card) {
    if (!isAllTarget && !user.currentTarget) {
        Log::Warning("타겟 없음!! 확인 바람");
        // Without a target no animation will ever raise the flags, so both are raised here;
        // otherwise PlayInCloseUp would wait for ever.
        isEffect = isEnd = true;
        return;
    }

    Battle& battle = Battle::Current();
    battle.monsterUnitManager->HideMonsterTargetUI();
    battle.closeUpToggled.Emit(true);
    // Both flags are still true from the previous attack. They must be lowered before the
    // animation starts, or the waits would pass at once.
    isEffect = isEnd = false;
    stage_->PlayCloseUp({
        .character = card.parentCharacter->tableData,
        .isAwakened = card.parentCharacter->IsFullyAwakened(),
        .isMirrored = !user.isMyUnit,
        .targets = isAllTarget ? battle.monsterUnitManager->GetEnemy() : MonsterList{user.currentTarget->monsterUnit},
        .onHit = [this] { isEffect = true; },
        .onEnd =
            [this] {
                // An animation without an event strikes at its end.
                isEffect = isEnd = true;
                Battle::Current().closeUpToggled.Emit(false);
            },
    });
}

Routine SkillEffectUI::ShowEnemySkill(MonsterSkillCsv::Data skill, Ref<MonsterUnit> user) {
    co_await PlayPaced(GetSkillPiece(skill.skill_value), user);
}

Routine SkillEffectUI::ShowStageSkill(StageSkillCsv::Data skill) {
    co_await PlayPaced(GetSkillPiece(skill.skill_value), Battle::Current().playerUnit);
    co_await WaitSeconds(kAfterStageSkill);
}

// Pauses before every piece but the first, so three pieces have two pauses. Unlike a player's
// card, the last piece waits too.
Routine SkillEffectUI::PlayPaced(std::vector<SkillPieceData> pieces, Ref<BaseUnit> user) {
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) co_await WaitSeconds(conditionDelay);
        co_await ShowSkillPiece(pieces[i], user);
    }
}

}  // namespace vorak
