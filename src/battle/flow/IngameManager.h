// The running battle: its state, its screen and the turn loop that all modes share. A mode derives from it and
// overrides the steps in which it differs; WaveBattleManager is the base of those that fight waves.
//
// It sits on the root of the piece "Battle/BattleScreen", which lists the slots that a mode can fill.
#pragma once

#include <string>
#include <vector>

#include "battle/units/Battle.h"
#include "battle/units/views/BattleScreen.h"
#include "engine/scene/Singleton.h"
#include "tables/world/WaveSetCsv.h"

namespace vorak {

class AddSkillEffect;
class AwakenSkillEffectUI;
class BattleStateUI;
class Image;
class PlayerUI;
class SkillDescUI;
class SkillSelectUI;
class StageSkillBar;
class Text;

enum class IngameState {
    GameReady,
    // A cover is playing; its end sets the next state.
    Transition,
    MonsterCreate,
    CheckReady,
    PlayerTurn,
    PlayerMonsterTurn,
    PlayerTurnEnd,
    // The opponent's half of a versus turn.
    EnemyTurn,
    EnemyMonsterTurn,
    EnemyTurnEnd,
    EndGame,
    EndTurn,
    Victory,
    Defeat,
    Victory_Disconnect,
    BattleResult,
};

class IngameManager : public Singleton<IngameManager>, public Battle, private BattleScreen {
public:
    // Records the mode's scene type.
    virtual void Init() = 0;
    // On the first frame: sets up the units and plays the opening cover, whose end calls BeginBattle.
    virtual void StartGame() = 0;
    // A player unit is dead, or no monster remains.
    virtual bool CheckEndGame() const;
    virtual bool IsCanPause() const = 0;
    virtual void ReturnLobby();
    // The player has given up.
    virtual void Del_Pause() = 0;
    // Pays for one card and plays it.
    virtual Routine UseSkill(SkillPtr data, Ref<PlayerUnit> user);
    virtual void SetTurn(int newTurn) { turn = newTurn; }
    virtual void SetMap();

    void SetState(IngameState state) { currentState = state; }
    bool isMyTurn() const { return currentState == IngameState::PlayerTurn; }
    void SetWaveData();
    void SaveTurn() { li_Turn.push_back(turn); }
    // "3,5,2".
    std::string LoadTurnList() const;
    MonsterUnitManager* GetMonsterUnit() const { return monsterUnitManager; }
    // Throws std::bad_cast in another mode.
    template <class T>
    T& GetChildManager() {
        return dynamic_cast<T&>(*this);
    }

    void OnClick_Monster(MonsterUnit* monster) override;
    void OnClick_Exit();
    // Lends the player's panel to a popup, at the bottom edge of `parent`; null takes it back.
    void MoveBottomUI(Node* parent);

    HandBar& GetHandBar() override;
    BattleScreen& GetScreen() override { return *this; }

    IngameState currentState = IngameState::Transition;
    // From 0.
    EInt32 wave;
    WaveSetCsv::Data waveData;
    // The turns that each finished wave took.
    std::vector<int> li_Turn;
    // Milliseconds.
    EInt32 clearTime;
    bool clearTimerActive = false;

    Image* mainBG = nullptr;
    Image* hillBG = nullptr;
    Text* tx_Turn = nullptr;
    BattleStateUI* battleStartUI = nullptr;
    SkillSelectUI* skillSelectUI = nullptr;
    SkillDescUI* monsterDescUI = nullptr;
    SkillDescUI* playerDescUI = nullptr;
    AwakenSkillEffectUI* awakenSkillEffectUI = nullptr;

    // The loop is about to run this state.
    Signal<IngameState> stateEntered;

protected:
    // An override binds its own children after calling this.
    void Awake() override;
    void Start() override;

    // Sets GameReady and starts the loop.
    void BeginBattle();
    // The turn loop: one state to a frame, until BattleResult has run.
    Routine StartScene();
    // Runs one state, which sets the next. It ignores CheckReady, Victory_Disconnect and BattleResult.
    virtual Routine RunState(IngameState state);

    // GameReady: the music and whatever else precedes the first wave.
    virtual Routine Prepare() = 0;
    // MonsterCreate: summons the wave, lets the squads run in once, and sets the first turn's state.
    virtual Routine CreateWave();
    virtual bool OpponentGoesFirst() const { return false; }
    IngameState FirstTurnState() const;

    // The steps of a half-turn, in order. One that sets a state cuts the half-turn short.
    virtual Routine UseTurnStartSkills() { co_return; }
    virtual Routine AnnounceTurn(Ref<PlayerUnit> unit);
    // The hand bar's card phase. A mode with an opponent overrides it for that unit.
    virtual Routine PlayCards(Ref<PlayerUnit> unit);
    virtual bool IsTimeOver() const { return false; }
    // The developer log line of a played card.
    virtual std::string DescribeCardUse(const SkillData& data) const;
    // After each played card.
    virtual Routine UseCardSkills() { co_return; }
    virtual Routine UseTurnEndSkills() { co_return; }
    // After the monsters' attack: the turn-end ticks and the next intentions.
    virtual Routine EndHalfTurn(Ref<PlayerUnit> unit);
    // EndTurn.
    virtual void NextTurn();

    // EndGame: sets Victory, Defeat or the state that leads to the next wave.
    virtual Routine DecideOutcome() = 0;
    // Victory and Defeat: sets BattleResult and lets the squads cheer or fall.
    virtual Routine PlayEnding(bool won);

private:
    Routine TakeTurn(Ref<PlayerUnit> unit, IngameState next);
    Routine MonstersAttack(IngameState next);
    Routine FinishHalfTurn(Ref<PlayerUnit> unit, IngameState next);
    void EndGameOr(IngameState next) { SetState(CheckEndGame() ? IngameState::EndGame : next); }

    Routine ShowBossWarning() override;
    void ShowEnemyIntention(MonsterUnit& monster) override;
    void HideEnemyIntention() override;
    void ShowAwakenBanner(const CharacterPtr& character, bool isLeaderSkill) override;
    void ShowStageSkillIcons(const std::vector<StageSkillCsv::Data>& skills) override;
    Routine PlayNewestStageSkillIcon() override;
    Routine ShowAddedCards(int count, PlayerUnit* receiver, SkillPtr card) override;

    PlayerUI* playerUI_ = nullptr;
    StageSkillBar* stageSkillBar_ = nullptr;
    AddSkillEffect* addSkillEffect_ = nullptr;
    Node* tr_BottomUI = nullptr;
    Node* tr_BottomBlock = nullptr;
    bool squadHasRunIn_ = false;
};

}  // namespace vorak
