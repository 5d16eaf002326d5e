// The moments of the battle screen that must look right.
#include <gtest/gtest.h>

#include "battle/effects/SkillEffectUI.h"
#include "battle/flow/hand/SkillContent_Hand.h"
#include "battle/flow/hand/SkillSelectUI.h"
#include "battle/flow/hud/IntentionUI.h"
#include "battle/flow/loot/RewardBoxIcon.h"
#include "battle/flow/loot/StageRewardManager.h"
#include "battle/units/MonsterUnitManager.h"
#include "battle/units/PlayerUnit.h"
#include "battle/units/StageSkillManager.h"
#include "battle/units/views/Cues.h"
#include "battle/units/views/UnitPanel.h"
#include "foundation/BuildSetting.h"
#include "foundation/SubUtil.h"
#include "platform/Files.h"
#include "support/app/BattleScene.h"
#include "tables/download/NetDownloadCsv.h"
#include "tables/download/TableArchive.h"
#include "tables/text/LanguageCsv.h"
#include "tables/world/RegionCsv.h"
#include "ui/effects/ConditionEffect.h"

namespace vorak {
namespace {

using testing::ElementsAre;

// Each condition is a new object with the value 2, so units given the same list share none of
// them. The refresh follows once, after the whole list is in place.
void Give(BaseUnit& unit, std::initializer_list<ConditionId> ids) {
    for (const ConditionId id : ids) unit.AddConditon(std::make_shared<ConditionData>(id, 2));
    unit.RefreshCondition();
}

// Follows one battle from its opening banner to the end of the turn. A card is first held, armed
// and put back under a single press, and only then does the bot play on until the close-up and the
// turn button appear.
TEST(BattleLook, ACardIsHeldPlayedAndStrikesInCloseUp) {
    BattleScene game;
    game.Enter({.stage = 3, .seed = 2});
    game.WaitFor("BattleStateUI");
    game.Run(0.9f);
    game.Screenshot("battle_banner");
    game.bot.AwaitCardPhase();
    game.Run(1);
    game.Screenshot("battle_hand");

    // The finger stays down until the release below. A hold of 30 lifts the card by about 15,
    // enough to show its description but far from enough to play it.
    const Vec2 finger = game.bot.HoldCard(1, 30);
    game.Run(0.3f);
    EXPECT_EQ(game.TextOf("PlayerDesc/tx_SkillName"),
              LanguageCsv::GetString(Format("SKILL_NAME_{0}", game.Player().li_Hand.at(1)->id)));
    game.Screenshot("battle_card_held");
    // Now 260 above the starting point, which at half speed lifts the card by 130 and arms it. The
    // sideways 70 also shows it away from its column.
    Input::QueuePointerMove(finger + Vec2{70, 230});
    game.Run(0.3f);
    game.Screenshot("battle_card_armed");
    // This is 30 below the starting point. The release then happens at the first held position,
    // again a lift of about 15, so the card stays in the hand for the play that follows.
    Input::QueuePointerMove(finger - Vec2{0, 60});
    game.Run(0.3f);
    game.Release(finger);

    game.bot.PlayUntil([&] { return game.Shown("PlayerAttackUI"); });
    game.Run(0.5f);
    game.Screenshot("battle_close_up");
    game.bot.PlayUntil([&] { return game.Shown("TurnEnd"); });
    game.Run(1);
    game.Screenshot("battle_turn_end");
}

TEST(BattleLook, ABossIsAnnouncedAndExplainsItself) {
    BattleScene game;
    // Only the last wave of stage 10 is entered, so the battle opens on the boss without the waves
    // before it.
    game.Enter({.stage = 10,
                .squad = {200035, 200017, 200018, 200019, 200016},
                .level = 10,
                .awakenLevel = 3,
                .waves = {RegionCsv::At(10).wave.back()}});
    game.WaitFor("PopupBossWarning");
    game.Run(1);
    game.Screenshot("battle_boss_warning");
    game.bot.AwaitCardPhase();
    game.Run(1);
    game.Screenshot("battle_boss");

    const Vec2 boss = game.WaitFor("Touch")->CanvasRect().Center();
    // A press and not a tap: the description is shown while the finger is down and has to be gone
    // after the release.
    game.Press(boss);
    EXPECT_EQ(game.TextOf("MonsterDesc/tx_SkillName"), LanguageCsv::GetString("INTENTION"));
    game.Screenshot("battle_intention");
    game.Release(boss);
    EXPECT_FALSE(game.Shown("MonsterDesc/Skill"));

    BattleScreen& screen = game.Manager().GetScreen();
    // The second banner is asked for while the first is still up, so the two have to stack instead
    // of covering each other.
    screen.ShowAwakenBanner(game.Player().li_Character.at(0), true);
    screen.ShowAwakenBanner(game.Player().li_Character.at(1), false);
    game.Run(1);
    const Node* older = game.Shown("AwakenSkillEffectContent[0]");
    const Node* newer = game.Shown("AwakenSkillEffectContent[1]");
    ASSERT_TRUE(older && newer);
    // Y grows upwards, so a positive difference puts the older banner above the newer one, by 120.
    EXPECT_FLOAT_EQ(older->LocalPosition().y - newer->LocalPosition().y, 120);
    game.Screenshot("battle_awaken");
    game.Run(2);

    game.Manager().StartRoutine(screen.ShowAddedCards(4, &game.Player(), std::make_shared<SkillData>(2101)));
    game.Run(0.55f);
    const float left = game.Shown("SkillPos/Card[0]")->CanvasRect().min.x;
    // From the left edge of the first card to the right edge of the fourth, the row must fill the
    // width of its holder. A wrong gap or scale for four cards shows up here as a difference.
    EXPECT_NEAR(game.Shown("SkillPos/Card[3]")->CanvasRect().max.x - left, game.Shown("SkillPos")->Size().x, 0.1f);
    game.Screenshot("battle_added_cards");
}

// Puts as much on the screen at once as the layout has to bear: conditions, shields, keepsakes and
// a reward box. It then opens each of the lists that explain them.
TEST(BattleLook, ACrowdedScreenStaysReadable) {
    using enum ConditionId;
    BattleScene game;
    game.Enter({.stage = 28,
                .difficulty = Difficulty::Hard,
                .level = 10,
                .playerLevel = 20,
                .seed = 3,
                .waves = {RegionCsv::At(28).wave.back()}});
    game.bot.AwaitCardPhase();
    // Twelve conditions are more than the player's row shows, which is why the icon for a full row
    // is expected further down.
    Give(game.Player(), {Wound, AtkUp, DefUp, Endure, Poison, Dizzy, Restriction, Rest, Burn, Oil, Fear, Squat});
    game.Player().AddShield(1234);
    for (MonsterUnit* monster : game.Manager().monsterUnitManager->GetEnemy()) {
        Give(*monster, {Wound, Suppression, Poison, Oil, AtkUp});
        monster->AddShield(12);
    }
    // The buckler's shield comes at the start of every turn.
    for (const int keepsake : {7001, 7004, 7009}) StageSkillManager::Instance().ApplyStageSkill(keepsake);
    StageSkillManager::Instance().SetStageSkillIcon();
    StageRewardManager::Instance().AddReward({.id = 2, .li_Reward = {{.id = Goods::Gold, .value = 120}}});
    // The reward is added before the box is shown, so the box has something in it when it is
    // opened at the end.
    game.Manager().StartRoutine(StageRewardManager::Instance().rewardBoxIcon->Show());
    game.Run(2.5f);
    EXPECT_TRUE(game.Shown("PlayerUI/fullConditionIcon"));
    game.Screenshot("battle_crowded");

    // The conditions are read by holding the slot, so the picture is taken between press and
    // release.
    const Vec2 slot = game.WaitFor("PlayerUI/Condition")->CanvasRect().Center();
    game.Press(slot);
    EXPECT_TRUE(game.Shown("PlayerDesc/Condition"));
    game.Screenshot("battle_conditions");
    game.Release(slot);

    game.Tap("StageSkillIcon");
    game.Run(0.5f);
    EXPECT_TRUE(game.Shown("PopupStageSkillInfo/StageSkillContent[3]"));
    // Collected in a set, so neither the order of the rows nor two keepsakes with the same trigger
    // matters. The check asks for two triggers and leaves the third open.
    std::set<std::string> triggers;
    for (int i = 1; i <= 3; ++i)
        triggers.insert(game.TextOf(fmt::format("PopupStageSkillInfo/StageSkillContent[{}]/tx_UseType", i)));
    EXPECT_THAT(triggers, testing::IsSupersetOf({LanguageCsv::GetString("SKILL_STAGE_USETYPE_1"),
                                                 LanguageCsv::GetString("SKILL_STAGE_USETYPE_6", 1)}));
    game.Screenshot("battle_keepsakes");
    game.Tap("PopupStageSkillInfo/Close");
    game.Tap("RewardBoxIcon");
    game.Run(0.5f);
    // The match is exact, so it also shows that the keepsake popup was closed before the reward
    // popup opened.
    EXPECT_THAT(game.OpenPopups(), ElementsAre("PopupRewardInfo"));
    game.Screenshot("battle_boxes");
}

// Each monster gets the condition first and is hit afterwards, so the number is measured on a unit
// that already carries it and has taken damage.
TEST(BattleLook, AMetastasisNumberStandsClearOfTheIntention) {
    BattleScene game;
    game.Enter({.stage = 3, .seed = 2});
    game.bot.AwaitCardPhase();
    const MonsterList monsters = game.Manager().monsterUnitManager->GetEnemy();
    for (MonsterUnit* monster : monsters) {
        Give(*monster, {ConditionId::Metastasis});
        monster->TakeDamage(DamageType::Normal, 30, &game.Player());
    }
    game.Run(1);
    for (MonsterUnit* monster : monsters) {
        const Rect number = monster->GetNode()->Require("MetastasisIcon/tx_Value")->CanvasRect();
        // The icon and the value are checked one by one, because the number could clear one and
        // still cover the other.
        for (const char* part : {"sp_Icon", "tx_Value"}) {
            const Rect intention = monster->monsterUI->IntentionNode()->Require(part)->CanvasRect();
            EXPECT_TRUE(number.Intersection(intention).IsEmpty()) << monster->tableData.monsterId << " " << part;
        }
    }
    game.Screenshot("battle_metastasis");
}

// Shows a condition name over all monsters at once and lets the names settle. Each name is then
// compared with the bars and intentions of the whole wave, since it can drift over a neighbour as
// well as over its own monster.
TEST(BattleLook, AConditionsNameComesToRestClearOfTheBarsAndIntentions) {
    // Waves of small, middling and large monsters.
    for (const int wave : {33, 282, 183}) {
        BattleScene game;
        game.Enter({.waves = {wave}});
        game.bot.AwaitCardPhase();
        game.Run(1);
        const MonsterList monsters = game.Manager().monsterUnitManager->GetEnemy();
        // The names are gathered in a first loop and measured in a second, so that all of them are
        // on the screen and at rest when the first is compared.
        std::vector<Node*> names;
        for (MonsterUnit* monster : monsters) {
            Node* effect = Cues::EffectOn("Effect_Skill_Debuff", *monster);
            effect->As<ConditionEffect>()->ShowDebuffEffect(200570);
            names.push_back(effect->Require("tx_Name"));
        }
        game.Run(1);
        for (const Node* name : names) {
            // With three monsters, each of the three names meets three labels on each of three
            // monsters, which makes 27 checks.
            for (const MonsterUnit* monster : monsters) {
                const Node* intention = monster->monsterUI->IntentionNode();
                for (const Node* label : {monster->GetNode()->Require("Vitals"), intention->Require("sp_Icon"),
                                          intention->Require("tx_Value")}) {
                    EXPECT_TRUE(name->CanvasRect().Intersection(label->CanvasRect()).IsEmpty())
                        << "wave " << wave << ": " << label->Path();
                }
            }
        }
        game.Screenshot(Format("battle_condition_names_{0}", wave));
    }
}

// Crowded waves are tried in windows of 9:16, 9:20 and 3:4. A monster whose touch area lay outside
// the window or under that of a neighbour would not become the target.
TEST(BattleLook, EveryMonsterOfAFullWaveCanBeAimedAtInAnyWindow) {
    const struct {
        const char* name;
        int wave;
        int language;
        Vec2 window;
    } cases[] = {
        {"small", 33, SystemLanguage::Japanese, {720, 1280}},
        {"tall", 282, SystemLanguage::German, {720, 1600}},
        {"wide", 183, SystemLanguage::French, {960, 1280}},
    };
    for (const auto& c : cases) {
        // Language and window are given when the scene is made, so each case needs a scene of its
        // own.
        BattleScene game(c.language, c.window);
        game.Enter({.waves = {c.wave}});
        game.bot.AwaitCardPhase();
        for (MonsterUnit* monster : game.Manager().monsterUnitManager->GetEnemy()) {
            game.bot.Aim(monster);
            // Checked after each tap and not once at the end, because the next tap moves the
            // target on.
            EXPECT_EQ(game.Player().currentTarget.Get(), monster) << c.name;
        }
        game.Run(1);
        game.Screenshot(std::string("battle_") + c.name);
    }
}

// One scene serves all four regions by entering a new battle for each. The bot lets the monsters
// act, so that a picture of a blow can follow the picture of the boss.
TEST(BattleLook, EveryRegionStagesItsBossAndItsBlows) {
    BattleScene game;
    for (const int stage : {10, 20, 30, 40}) {
        // The stages are the tens, so dividing by 10 gives the region: stage 30 is saved as
        // battle_region_3.
        const std::string name = Format("battle_region_{0}", stage / 10);
        game.Enter({.stage = stage, .level = 10, .playerLevel = 30, .waves = {RegionCsv::At(stage).wave.back()}});
        game.bot.AwaitCardPhase();
        game.Run(1);
        game.Screenshot(name);

        // Read anew for each battle, since the blow is recognised by the HP falling below this
        // value.
        const int hp = game.Player().hp;
        game.bot.isPassive = true;
        game.bot.PlayUntil([&] { return game.Player().hp < hp; });
        // A short wait only, so that the picture still shows the blow and not the calm after it.
        game.Run(0.12f);
        game.Screenshot(name + "_blow");
    }
}

// Sets a monster's skill by hand and compares the icon and the text above it. Attack and turn are
// fixed first, because the shown numbers depend on them.
TEST(BattleLook, AnIntentionShowsItsTwoFirstKindsAndItsHits) {
    BattleScene game;
    game.Enter({});
    game.bot.AwaitCardPhase();
    MonsterUnit& monster = *game.Manager().monsterUnitManager->GetLastMonster();
    // With an attack of 100, the 50 written in a skill is also the 50 that is shown.
    monster.baseStat.atk = 100;
    // The growing volley depends on the turn: listed with 3 hits, it shows 50x4 on turn 2, while
    // the plain volley stays at 50x3.
    game.Manager().SetTurn(2);

    constexpr int kVolley = 100011;
    constexpr int kGrowingVolley = 100171;
    constexpr int kWound = 200001;
    // The second skill lists the wound before the volley, yet its icon is 1_4, so the order in the
    // skill does not set the order in the name. A wound alone has no number to show.
    const struct {
        std::string skill;
        const char* icon;
        const char* value;
    } cases[] = {
        {Format("[[{0},50,3]]", kVolley), "icon_intention_1", "50x3"},
        {Format("[[{0},1,0],[{1},50,3]]", kWound, kGrowingVolley), "icon_intention_1_4", "50x4"},
        {Format("[[{0},1,0]]", kWound), "icon_intention_4", ""},
    };
    // The same monster goes through all cases, so the last one also proves that the 50x4 before it
    // is cleared away.
    for (const auto& c : cases) {
        monster.currentSkill.skill_value = SubUtil::GetIntTwoArrayStr(c.skill);
        monster.IntentionShow();
        game.Run(0.8f);
        EXPECT_EQ(IntentionUI::GetIntentionIconName(monster.currentSkill.skill_value), c.icon);
        EXPECT_EQ(game.TextOf("Intention/tx_Value"), c.value);
    }
}

// Loads the scene twice, first with the built-in tables and then with a downloaded archive that
// differs in one text. The banner tells which of the two was read.
TEST(BattleLook, TheWorkScenePlaysABannerWithTheTablesOfTheBuild) {
    BattleScene game;
    Scene::Load("Work");
    game.Tap("TestCall");
    game.Run(1);
    EXPECT_EQ(game.TextOf("tx_AwakenSkillDesc"), LanguageCsv::GetString("LEADER_SKILL_ACTIVE"));

    // A build that downloads its tables shows the downloaded texts there too.
    const std::string texts = Files::Read(CsvManager::BuiltInFolder() / "language.csv").value();
    // The line break and the semicolon around the key keep it from matching a longer key or a
    // mention inside a text. Adding 1 steps over the line break to the start of the row.
    const auto line = texts.find("\nLEADER_SKILL_ACTIVE;") + 1;
    std::string changed = texts.substr(0, line) + "LEADER_SKILL_ACTIVE";
    // All eight language columns get the same word, so the result does not depend on the language
    // in use.
    for (int language = 0; language < 8; ++language) changed += ";Downloaded";
    // The rest starts at the line break that ends the old row, so the following rows stay as they
    // were.
    changed += texts.substr(texts.find('\n', line));
    // The archive takes all entries of the built-in folder and replaces the contents of one, so
    // the other tables remain available to the scene.
    auto entries = TableArchive::Entries(CsvManager::BuiltInFolder());
    std::ranges::find(entries, "language.csv", &Zip::Entry::name)->contents = SubUtil::EncryptToBase64(changed);
    // The folder has to exist before the archive is written into it, and both have to be there
    // before the scene loads with the local tables switched off.
    std::filesystem::create_directories(NetDownloadCsv::Path());
    Zip::Write(NetDownloadCsv::ArchivePath(), entries);

    BuildSetting::isUseLocalCsv = false;
    Scene::Load("Work");
    game.Tap("TestCall");
    game.Run(1);
    EXPECT_EQ(game.TextOf("tx_AwakenSkillDesc"), "Downloaded");
    // The flag is static and outlives this scene, so it is put back for the tests that follow.
    BuildSetting::isUseLocalCsv = true;
}

}  // namespace
}  // namespace vorak
