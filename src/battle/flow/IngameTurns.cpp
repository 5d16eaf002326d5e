// The turn loop. Both clients of a match walk it in step, so the order of its calls is part of the protocol.
#include <array>

#include <fmt/format.h>

#include "battle/effects/SkillEffectUI.h"
#include "battle/flow/IngameManager.h"
#include "battle/flow/debug/IngameCheatTool.h"
#include "battle/flow/hand/SkillSelectUI.h"
#include "battle/flow/hud/BattleStateUI.h"
#include "battle/units/AwakenSkillManager.h"
#include "battle/units/MonsterUnitManager.h"
#include "battle/units/PlayerUnit.h"
#include "platform/Log.h"
#include "tables/text/LanguageCsv.h"
#include "ui/SceneLoadManager.h"
#include "ui/SoundManager.h"
#include "ui/popups/PopupManager.h"

namespace vorak {
namespace {

constexpr float kPauseAfterSummon = 0.5f;
constexpr float kPauseAfterAttack = 1;

// The names stand in the order of the enum. A state added to one must be added at the same place
// in the other, or the log shows wrong names; a state past the end of the table throws.
std::string_view NameOf(IngameState state) {
    static constexpr std::array kNames{
        "GameReady",     "Transition", "MonsterCreate",      "CheckReady",   "PlayerTurn", "PlayerMonsterTurn",
        "PlayerTurnEnd", "EnemyTurn",  "EnemyMonsterTurn",   "EnemyTurnEnd", "EndGame",    "EndTurn",
        "Victory",       "Defeat",     "Victory_Disconnect", "BattleResult"};
    return kNames.at(static_cast<std::size_t>(state));
}

}  // namespace

// Tells only that the battle or the wave is decided, not who won; DecideOutcome settles that.
bool IngameManager::CheckEndGame() const {
    const PlayerUnit* enemy = GetEnemyPlayerUnit();
    return playerUnit->CheckPlayerDead() || (enemy && enemy->CheckPlayerDead()) ||
           !monsterUnitManager->CheckRemainMonster();
}

void IngameManager::BeginBattle() {
    // Set before the loop starts, because the loop reads the state as soon as it gets going.
    SetState(IngameState::GameReady);
    StartRoutine(StartScene());
}

// Runs whatever state is current, then looks again on the next frame. During a transition it only
// idles until a callback sets another state.
Routine IngameManager::StartScene() {
    co_await SceneLoadManager::WaitForGate();
    squadHasRunIn_ = false;
    for (;;) {
        // The copy is needed because RunState normally changes currentState. The exit test below
        // must look at the state that has just run, so BattleResult is still announced before the
        // loop ends.
        if (const IngameState state = currentState; state != IngameState::Transition) {
            Log::Info(fmt::format("<color=#ab33db>{}</color>", NameOf(state)));
            stateEntered.Emit(state);
            co_await RunState(state);
            if (state == IngameState::BattleResult) co_return;
        }
        co_await NextFrame();
    }
}

// Without an opponent a turn is PlayerTurn, PlayerMonsterTurn, PlayerTurnEnd, EndTurn. With one,
// the three enemy states come between PlayerTurnEnd and EndTurn, or before PlayerTurn if the
// opponent goes first.
Routine IngameManager::RunState(IngameState state) {
    using enum IngameState;
    PlayerUnit* enemy = GetEnemyPlayerUnit();
    switch (state) {
        case GameReady:
            co_await Prepare();
            SetState(MonsterCreate);
            break;
        case MonsterCreate: co_await CreateWave(); break;
        case PlayerTurn: co_await TakeTurn(playerUnit, PlayerMonsterTurn); break;
        case PlayerMonsterTurn: co_await MonstersAttack(PlayerTurnEnd); break;
        case PlayerTurnEnd:
            // The player's half closes the turn when there is no opponent or when the opponent has
            // already played.
            co_await FinishHalfTurn(playerUnit, enemy && !OpponentGoesFirst() ? EnemyTurn : EndTurn);
            break;
        case EnemyTurn: co_await TakeTurn(enemy, EnemyMonsterTurn); break;
        case EnemyMonsterTurn: co_await MonstersAttack(EnemyTurnEnd); break;
        case EnemyTurnEnd: co_await FinishHalfTurn(enemy, OpponentGoesFirst() ? PlayerTurn : EndTurn); break;
        case EndTurn:
            // The turn is raised before the first state is chosen, so a mode whose order depends
            // on the turn number sees the new one.
            NextTurn();
            SetState(FirstTurnState());
            break;
        case EndGame: co_await DecideOutcome(); break;
        case Victory:
        case Defeat: co_await PlayEnding(state == Victory); break;
        case Transition:
        case CheckReady:
        case Victory_Disconnect:
        case BattleResult: break;
    }
}

IngameState IngameManager::FirstTurnState() const {
    return OpponentGoesFirst() ? IngameState::EnemyTurn : IngameState::PlayerTurn;
}

Routine IngameManager::CreateWave() {
    PlayerUnit* enemy = GetEnemyPlayerUnit();
    // Each wave starts again at turn 1, so the awaken skills for the first turn, which TakeTurn
    // runs on that number, are used in every wave.
    SetTurn(1);
    co_await monsterUnitManager->WaveMonsterCreate(waveData, OpponentGoesFirst() ? enemy : playerUnit);
    co_await WaitSeconds(kPauseAfterSummon);
    // Targets can be picked only once the monsters have been summoned, and taps are allowed after
    // that.
    playerUnit->CheckPlayerTarget();
    if (enemy) enemy->CheckPlayerTarget();
    monsterUnitManager->SetMonsterTouch(true);

    Log::Info("달려오기 시작");
    // The exchange returns the old value, so the run happens for the first wave and is skipped for
    // later ones. StartScene clears the flag.
    if (!std::exchange(squadHasRunIn_, true)) {
        SoundManager::Instance().PlayEFX("snd_nextwave");
        // Started without waiting, so both squads run at once; only the player's own run holds up
        // the turn.
        if (enemy) StartRoutine(enemy->StartRun());
        co_await playerUnit->StartRun();
    }
    SetState(FirstTurnState());
}

// One unit's card phase with the steps around it. The battle can be decided at the start of the
// turn, by a card or by a skill at the end of the turn, so it is checked after each of these.
Routine IngameManager::TakeTurn(Ref<PlayerUnit> unit, IngameState next) {
    const IngameState entered = currentState;
    monsterUnitManager->SetMonsterTarget(unit);
    unit->ResetShield();
    unit->RefillSelectCount();
    co_await unit->ReduceConditionDuration(ConditionCheckType::PlayerTurnStart);
    co_await unit->CheckCondition_StartTurn();
    co_await skillEffectUI->ShowPassiveSkill(unit);
    co_await UseTurnStartSkills();
    if (turn == 1) co_await AwakenSkillManager::UseAwakenSkill(AwakenUseType::FirstTurn, unit);
    co_await AwakenSkillManager::UseAwakenSkill(AwakenUseType::LowHp, unit);

    // If the opening steps have decided the battle, the banner and the cards are left out and
    // control drops to EndGameOr.
    if (!CheckEndGame()) {
        co_await AnnounceTurn(unit);
        co_await PlayCards(unit);
        // Something else has set a state during the card phase, such as a player giving up. Going
        // on would overwrite it with the next step.
        if (currentState != entered) co_return;
    }
    if (!CheckEndGame()) {
        unit->AcitveConditionReduceCheck();
        monsterUnitManager->AcitveReduceCheckCondition();
        co_await UseTurnEndSkills();
    }
    // Checks once more, so a turn-end skill that fells the last monster leads to EndGame and not
    // to the monsters' attack.
    EndGameOr(next);
}

Routine IngameManager::AnnounceTurn(Ref<PlayerUnit> /*unit*/) {
    return battleStartUI->Show(BattleStateUI::State::UserTurn, turn, LanguageCsv::GetString("PLAYER"));
}

// The hand bar runs the phase and calls back for each card. UseSkill and IsTimeOver are virtual,
// so a mode's own versions are used here.
Routine IngameManager::PlayCards(Ref<PlayerUnit> unit) {
    return skillSelectUI->Show(
        unit, monsterUnitManager, [this](SkillPtr card, PlayerUnit* user) { return UseSkill(std::move(card), user); },
        [this] { return IsTimeOver(); });
}

std::string IngameManager::DescribeCardUse(const SkillData& data) const {
    return fmt::format("카드 사용 : {0} Name : {1}", data.srl, data.name);
}

// The unit is told of the card first, then the monsters react, then the unit's own conditions, and
// only then do the pieces play. Changing this order changes what the pieces find.
Routine IngameManager::UseSkill(SkillPtr data, Ref<PlayerUnit> user) {
    Log::Info(DescribeCardUse(*data));
    user->CheckUseSkill(data);
    co_await monsterUnitManager->CheckCondition_PlayerUseReaction(data);
    co_await user->CheckCondition_UseSkill(data);
    co_await skillEffectUI->ShowPlayerSkill(user, data);
    co_await UseCardSkills();
    // Set last, so while the card plays this still names the card before it.
    user->lastUsedSkill = data;
}

// Serves both halves of a turn; only the state that follows differs.
Routine IngameManager::MonstersAttack(IngameState next) {
    co_await battleStartUI->Show(BattleStateUI::State::MonsterTurn, turn, "");
    co_await monsterUnitManager->ReduceConditionDuration(ConditionCheckType::EnemyTurnStart);
    // The debug switch would put the two clients of a match out of step.
    if (IsVersusMode() || !IngameCheatTool::cheatEnemyTurnSkip) co_await monsterUnitManager->MonsterAttack();
    // A decided battle goes on at once, without the pause after the attack.
    if (CheckEndGame()) {
        SetState(IngameState::EndGame);
        co_return;
    }
    co_await WaitSeconds(kPauseAfterAttack);
    SetState(next);
}

Routine IngameManager::FinishHalfTurn(Ref<PlayerUnit> unit, IngameState next) {
    const IngameState entered = currentState;
    co_await EndHalfTurn(unit);
    // A mode's EndHalfTurn may have set a state of its own, which must stand.
    if (currentState == entered) EndGameOr(next);
}

// The unit's conditions tick first, then the monsters', and the monsters choose their next skills
// when both are done. In a match with an opponent this runs twice a turn, once for each half.
Routine IngameManager::EndHalfTurn(Ref<PlayerUnit> unit) {
    co_await unit->ReduceConditionDuration(ConditionCheckType::TurnEnd);
    co_await monsterUnitManager->ReduceConditionDuration(ConditionCheckType::TurnEnd);
    co_await monsterUnitManager->MonsterSkillSetting();
}

void IngameManager::NextTurn() {
    SetTurn(turn + 1);
}

Routine IngameManager::PlayEnding(bool won) {
    // The loop is waiting for this routine, so it meets the new state only after the ending has
    // played.
    SetState(IngameState::BattleResult);
    PopupManager::Instance().AllHide();
    // Giving up a match ends the battle in the middle of a card phase.
    skillSelectUI->isCanUseCard = false;
    skillSelectUI->DeselectAllCard();
    SoundManager::Instance().StopBGM();
    SoundManager::Instance().PlayEFX(won ? "snd_win" : "snd_lose");
    // The opponent gets the opposite ending, played alongside; only the player's own is waited
    // for.
    if (PlayerUnit* enemy = GetEnemyPlayerUnit()) StartRoutine(won ? enemy->Dead() : enemy->Victory());
    if (won) {
        co_await playerUnit->Victory();
    } else {
        co_await playerUnit->Dead();
    }
}

}  // namespace vorak
