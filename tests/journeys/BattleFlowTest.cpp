// The course of an exploration battle, without a server.
#include <gtest/gtest.h>

#include "battle/effects/SkillEffectUI.h"
#include "battle/flow/loot/StageRewardManager.h"
#include "battle/units/MonsterUnitManager.h"
#include "battle/units/PlayerUnit.h"
#include "battle/units/StageSkillManager.h"
#include "engine/core/Time.h"
#include "engine/render/ScenePainter.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "foundation/BuildSetting.h"
#include "modes/explore/PlaySceneManager.h"
#include "modes/explore/PopupRetry.h"
#include "modes/shared/PopupLeaderChange.h"
#include "modes/shared/PopupTransition.h"
#include "player/OptionManager.h"
#include "support/app/BattleScene.h"
#include "tables/GlobalCsv.h"
#include "tables/text/LanguageCsv.h"
#include "ui/SceneLoadManager.h"

namespace vorak {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

// A wave without stage events.
constexpr int kPlainWave = 12;

// Gives each test a battle scene of its own and short ways to win or lose a wave. Both wait for
// the card phase first, as the battle takes the bot's action there.
class BattleFlow : public testing::Test {
protected:
    static PlaySceneManager& Explore() { return BattleScene::Manager().GetChildManager<PlaySceneManager>(); }

    // The damage types keep defences and conditions from softening the blow, and the amount is far
    // beyond any health.
    void KillMonsters() {
        for (MonsterUnit* monster : game.Manager().monsterUnitManager->GetEnemy())
            monster->TakeDamage(DamageType::Pierce | DamageType::IgnoreAllCondition, 999999, &game.Player());
    }
    // The hand bar notices the end after the next action.
    void WinWave() {
        game.bot.AwaitCardPhase();
        KillMonsters();
        game.bot.Skip();
    }
    void LoseWave() {
        game.bot.AwaitCardPhase();
        // Setting the health does not end the wave by itself. The skipped turn that follows is the
        // action after which the defeat is noticed.
        game.Player().SetHP(0);
        game.bot.Skip();
    }

    BattleScene game;
};

// Records every state entered from the battle's start to its result. The passive bot draws the
// first wave out to a second turn, so that one full round is in the list.
TEST_F(BattleFlow, TheStatesFollowInOrderThroughTwoWaves) {
    using enum IngameState;
    game.Enter({.waves = {kPlainWave, kPlainWave}});
    std::vector<IngameState> states;
    const Connection watch = game.Manager().stateEntered.Connect([&](IngameState state) { states.push_back(state); });

    game.bot.isPassive = true;
    game.bot.PlayUntil([&] { return game.Manager().turn == 2; });
    WinWave();
    WinWave();
    game.WaitFor("PopupStageResult");
    game.Step();

    // GameReady comes once, while each wave begins with MonsterCreate. The first wave has a full
    // round and then a PlayerTurn cut short by the win. The second is won in its first turn.
    // EndGame closes either wave, and Victory follows the last one alone.
    EXPECT_THAT(states, ElementsAre(GameReady, MonsterCreate, PlayerTurn, PlayerMonsterTurn, PlayerTurnEnd, EndTurn,
                                    PlayerTurn, EndGame, MonsterCreate, PlayerTurn, EndGame, Victory, BattleResult));
    // The turns used per wave: two in the first, one in the second.
    EXPECT_EQ(game.Manager().LoadTurnList(), "2,1");
}

TEST_F(BattleFlow, FallingTogetherWithTheLastMonsterLosesAndTheFirstWaveHasNoRetry) {
    game.Enter({});
    game.bot.AwaitCardPhase();
    KillMonsters();
    // The monsters are already dead when the squad's health drops to 0, so both sides fall in the
    // same action. The defeat outweighs the win, and as this is the first wave the result comes
    // without an offer to retry.
    LoseWave();
    game.WaitFor("PopupStageResult");
    EXPECT_EQ(game.TextOf("PopupStageResult/tx_WinLose"), LanguageCsv::GetString("LOSE"));
}

// Loses the second wave as often as retries are offered, and checks each time that the wave begins
// again as it first did.
TEST_F(BattleFlow, ARetryRestoresTheWavesStartUntilTheOffersRunOut) {
    game.Enter({.difficulty = Difficulty::Hard, .waves = {kPlainWave, kPlainWave}});
    game.bot.AwaitCardPhase();
    // An odd health tells a restored value apart from a full one. What a retry must bring back is
    // read later, when the second wave's monsters are created.
    game.Player().SetHP(123);
    WinWave();
    game.bot.PlayUntil([&] { return game.Manager().currentState == IngameState::MonsterCreate; });
    const int hp = game.Player().hp;

    for (int retry = 0; retry < GlobalCsv::GetInt("INGAME_RETRY_COUNT"); ++retry) {
        game.bot.AwaitCardPhase();
        // Spoils what a retry has to undo: the stage skills are emptied and a condition is put on
        // the squad that would outlast the wave.
        StageSkillManager::Instance().li_StageSkill.clear();
        game.Player().AddConditon(std::make_shared<ConditionData>(ConditionId::Oil, 9));
        LoseWave();
        game.WaitFor("PopupRetry");
        // The qualified call runs the base class's Hide and passes over any override in
        // PopupRetry. The replay is then started directly, in place of a tap on the popup.
        PopupRetry::Instance().Popup::Hide();
        Explore().ReplayCurrentWave();
        game.bot.PlayUntil([&] { return game.Manager().currentState == IngameState::MonsterCreate; });

        EXPECT_EQ(game.Manager().wave, 1);
        EXPECT_EQ(game.Player().hp, hp);
        EXPECT_FALSE(game.Player().HasCondition(ConditionId::Oil));
        EXPECT_EQ(StageSkillManager::Instance().li_StageSkill.size(), 1u);
        game.bot.AwaitCardPhase();
        // The target must be one of the monsters made for the replay, not a leftover of the lost
        // wave.
        ASSERT_TRUE(game.Player().currentTarget);
        EXPECT_TRUE(game.Player().currentTarget->IsAlive());
    }
    // The offers are used up, so the same defeat now leads straight to the result.
    LoseWave();
    game.WaitFor("PopupStageResult");
}

TEST_F(BattleFlow, AWaveCountsDownToItsEnrage) {
    constexpr int kEnrage = 200570;
    // Gives the plain wave an enrage at turn 2. The tables are guarded against changes in memory,
    // so Seal has to follow the edit.
    WaveSetCsv::data.at(kPlainWave).turnEvent = {2, kEnrage, 30};
    CsvManager::Seal();
    game.Enter({.level = 10, .waves = {kPlainWave}});
    game.bot.isPassive = true;
    // The countdown stands at 2 when the wave begins and at 1 once the first turn's cards can be
    // played. When the event strikes in turn 2, the text is empty.
    EXPECT_THAT(game.TextOf("tx_EnrageTurn"), EndsWith(LanguageCsv::GetString("REMAIN_TURN", 2)));
    game.bot.AwaitCardPhase();
    EXPECT_THAT(game.TextOf("tx_EnrageTurn"), EndsWith(LanguageCsv::GetString("REMAIN_TURN", 1)));

    game.bot.PlayUntil([&] { return game.Shown("BattleStateUI/Enrage"); });
    game.Run(1.1f);
    game.Screenshot("battle_enrage");
    game.bot.AwaitCardPhase();
    EXPECT_EQ(game.Manager().turn, 2);
    EXPECT_EQ(game.TextOf("tx_EnrageTurn"), "");
    // The enrage also shows in the background, which is tinted away from plain white.
    EXPECT_NE(game.Manager().mainBG->GetColor(), Color::White());
    for (const MonsterUnit* monster : game.Manager().monsterUnitManager->GetEnemy())
        EXPECT_TRUE(monster->HasCondition(ConditionId::Enrage));
}

// The notice about counter attacks explains them the first time a monster has the condition. The
// monster keeps it for 9 turns, so it is still there in the second turn, when the notice must stay
// away.
TEST_F(BattleFlow, TheCounterAttackNoticeComesOnceABattle) {
    game.Enter({.level = 10});
    game.bot.PlayUntil([&] { return game.Manager().isMyTurn(); });
    game.Manager().monsterUnitManager->GetLastMonster()->AddConditon(
        std::make_shared<ConditionData>(ConditionId::CounterAttack, 9));
    game.Tap("PopupContentOpen/Close");

    game.bot.isPassive = true;
    game.bot.PlayUntil([&] { return game.Manager().turn == 2; });
    game.Run(5);
    EXPECT_THAT(game.OpenPopups(), IsEmpty());
}

// Goes through the ways in which a battle stands still: the pause menu, the question before giving
// up, and the return from a suspended app.
TEST_F(BattleFlow, PausingStopsTheClockAndGivingUpAsksFirst) {
    game.Enter({});
    // Lets some time pass, so that the clock has a value above 0 to be stopped at.
    game.Run(4);
    game.bot.AwaitCardPhase();
    game.PressKey(Key::Back);
    ASSERT_THAT(game.OpenPopups(), ElementsAre("PopupPause"));
    EXPECT_THAT(game.TextOf("tx_StageInfo"), EndsWith(LanguageCsv::GetString("WAVE") + " 1"));
    const int time = game.Manager().clearTime;
    EXPECT_GT(time, 0);
    game.Tap("PopupPause/BGM");
    // Reading the options again from their store shows that the switch was saved, not just changed
    // in memory.
    OptionManager::LoadOptionData();
    EXPECT_FALSE(OptionManager::optionData.isBGM);
    game.Run(2);
    game.Screenshot("battle_pause");

    game.Tap("PopupPause/GiveUp");
    game.Run(2);
    // The clock stays stopped while the question is open. Answering no lets the battle run on.
    EXPECT_EQ(game.Manager().clearTime, time);
    game.Tap("PopupYesNo/No");
    game.Run(1);
    EXPECT_GT(game.Manager().clearTime, time);

    // Stands for the app going to the background and coming back, after which the battle waits
    // behind a popup.
    game.GetEngine().SetPaused(true);
    game.GetEngine().SetPaused(false);
    EXPECT_THAT(game.OpenPopups(), ElementsAre("PopupSuspend"));
    game.Screenshot("battle_suspended");
    game.PressKey(Key::Back);

    game.Tap("Pause");
    game.Tap("PopupPause/GiveUp");
    game.Tap("PopupYesNo/Yes");
    EXPECT_EQ(SceneLoadManager::currentScene, SceneType::Loading);
    // The pause slowed time itself, so leaving must set the scale back, or the next scene would
    // stand still as well.
    EXPECT_EQ(Time::scale, 1);
}

TEST_F(BattleFlow, TheDebugBuildsWaveMapJumpsToTheTappedWave) {
    constexpr int kFirstWave = 11;
    constexpr int kLastWave = 22;
    // The first two waves share an id, so the id cannot tell them apart. The checks below
    // therefore look at the wave's index too.
    const std::vector<int> waves = {kFirstWave, kFirstWave, kPlainWave, kLastWave};
    game.Enter({.waves = waves});
    game.WaitFor("PopupTransition/Next");
    EXPECT_FALSE(game.Shown("TransitionContent[2]/go_SelectWave"));
    game.bot.AwaitCardPhase();

    // The scene has to be entered again, as the map of the first one was built without its
    // buttons.
    BuildSetting::isUseDebugMode = true;
    game.Enter({.waves = waves});
    game.WaitFor("PopupTransition/Next");
    game.Run(0.1f);
    game.Screenshot("wave-map-debug");
    game.Tap("TransitionContent[2]/go_SelectWave");
    game.bot.AwaitCardPhase();
    // Entries count from 0, while the text on the screen counts from 1: entry 2 is shown as wave
    // 3.
    EXPECT_EQ(game.Manager().wave, 2);
    EXPECT_EQ(game.Manager().waveData.id, kPlainWave);
    EXPECT_THAT(game.TextOf("tx_Turn"), testing::StartsWith("3 "));
    EXPECT_FALSE(game.Manager().monsterUnitManager->GetEnemy().empty());

    WinWave();
    game.bot.PlayUntil([&] { return game.Shown("PopupTransition/Next") != nullptr; });
    // The battle goes on from the wave jumped to, so the map announces the fourth wave after the
    // third is won. A jump can also lead back, as the next tap shows.
    EXPECT_EQ(game.TextOf("PopupTransition/go_MiniMap/Title"), fmt::format("{} 4", LanguageCsv::GetString("WAVE")));
    game.Tap("TransitionContent[1]/go_SelectWave");
    game.bot.AwaitCardPhase();
    EXPECT_EQ(game.Manager().wave, 1);
    EXPECT_EQ(game.Manager().waveData.id, kFirstWave);
    EXPECT_THAT(game.TextOf("tx_Turn"), testing::StartsWith("2 "));
}

// The new leader and the old one trade places, 200017 from index 2 to 0 and 200001 from 0 to 2,
// rather than the others moving up by one.
TEST_F(BattleFlow, TheLeaderChangeSwapsTheChosenMemberToTheFront) {
    game.Enter({.squad = {200001, 200002, 200017, 200004, 200005}});
    game.bot.AwaitCardPhase();
    PopupLeaderChange::Instance().Show(&game.Player());
    // The popup opens with the present leader chosen, so its button offers to stay until another
    // member is tapped.
    EXPECT_EQ(game.TextOf("PopupLeaderChange/Change"), LanguageCsv::GetString("STAY"));
    game.Tap("PopupLeaderChange/CharacterContent[2]");
    EXPECT_EQ(game.Shown("PopupLeaderChange/tx_LeaderSkillName")->As<Text>()->GetText(),
              LanguageCsv::GetString("LEADER_SKILL") + " <color=#FF0000>( " + LanguageCsv::GetString("AWAKENING_NEED") +
                  " )</color>")
        << "its leader skill waits for a first awakening";
    game.Screenshot("battle_leader");
    game.Tap("PopupLeaderChange/Change");
    EXPECT_EQ(game.Player().li_Character.at(0)->characterId, 200017);
    EXPECT_EQ(game.Player().li_Character.at(2)->characterId, 200001);
}

// A box is listed once for each time it was added, even with an empty content, which gives 7, 2,
// 7. The gold is summed over all boxes as 100 + 50, and the 9 rubies are left out.
TEST_F(BattleFlow, TheRunsBoxesKeepTheirOrderAndSumTheirGold) {
    game.Enter({});
    StageRewardManager& loot = StageRewardManager::Instance();
    loot.AddReward({7, {{.id = Goods::Gold, .value = 100}, {.id = Goods::Gold, .value = 50}}});
    loot.AddReward({2, {{.id = Goods::Ruby, .value = 9}}});
    loot.AddReward({7, {}});
    EXPECT_THAT(loot.GetRewardBoxIdList(), ElementsAre(7, 2, 7));
    EXPECT_EQ(loot.CheckGoldReward(), 150);
}

// Plays the same battle at 30 and at 60 frames per second and once more with the scene being
// painted. Nothing that depends on frames or on drawing may touch the battle's random numbers.
TEST_F(BattleFlow, OneSeedGivesOneBattleAtAnyFrameRateDrawnOrNot) {
    const auto play = [this](int seed, float framesPerSecond) {
        game.frameSeconds = 1 / framesPerSecond;
        game.Enter({.stage = 5, .level = 3, .seed = seed});
        std::vector<std::string> record;
        const Connection watch = game.Manager().skillEffectUI->pieceStarted.Connect([&](const SkillPieceData& piece) {
            // Each skill piece notes the health and the count of random draws so far, so a run
            // that drifts differs at the first stray draw and not just in its outcome.
            record.push_back(Format("{0} hp {1} draws {2}", piece.id, game.Player().hp, game.Manager().totalRand));
        });
        game.bot.PlayToEnd();
        record.push_back(Format("turns {0} hp {1}", game.Manager().LoadTurnList(), game.Player().hp));
        return record;
    };
    const auto slow = play(7, 30);
    // Guards the comparisons below, which two nearly empty records would pass.
    EXPECT_GT(slow.size(), 20u);
    EXPECT_EQ(play(7, 60), slow);
    // Another seed must give another record, or the record would be too coarse to prove anything.
    EXPECT_NE(play(8, 30), slow);

    // Everything but the rasteriser, which would take minutes and knows nothing of the scene.
    ScenePainter painter;
    const Connection drawing = game.stepped.Connect([&](float /*seconds*/) { painter.PaintScene(); });
    EXPECT_EQ(play(7, 30), slow);
}

}  // namespace
}  // namespace vorak
