/*
 * Drives the running game's squad page by taps and compares its labels with the client's own data
 * and with the price and language tables. Every test enters the lobby with an account prepared on
 * the server's side, goes to the squad page and follows one flow there: levelling up, awakening,
 * exchanging members, or reading the deck and its cards. PlayerManager and GoodsManager tell what
 * the client believes, and the account store is edited behind its back where a refusal is wanted.
 * Each step starts from the popups that the last one left open, so the order of taps within a test
 * matters.
 */
#include <gtest/gtest.h>

#include "battle/units/Battle.h"
#include "battle/units/PlayerUnit.h"
#include "engine/widgets/Text.h"
#include "lobby/squad/SquadUI.h"
#include "player/GoodsManager.h"
#include "player/PlayerManager.h"
#include "roster/CharacterContent.h"
#include "roster/PopupCharacterChange.h"
#include "roster/StatTexts.h"
#include "support/app/Game.h"
#include "support/battle/BattleBot.h"
#include "tables/characters/AwakeningLevelCsv.h"
#include "tables/characters/CharacterLevelCsv.h"
#include "tables/text/LanguageCsv.h"

namespace vorak {
namespace {

constexpr int kRowan = 200001;
constexpr int kBram = 200002;
constexpr int kWren = 200003;
constexpr int kVesper = 200011;
constexpr int kTilda = 200012;
constexpr int kQuill = 200015;
constexpr int kAurelia = 200017;
constexpr int kAstra = 200019;

using Popups = std::vector<std::string>;

class SquadJourney : public testing::Test {
protected:
    // The account's serial.
    int Enter(const SeededPlayer& player, const std::map<int, server::Character>& characters) {
        const int srl = game.EnterLobbyAs(player, [&](server::Account& account) {
            // Default records for 200001 to 200005 go in first and the test's own entries after
            // them, so an entry for Rowan replaces his default while one for Vesper adds a sixth
            // character.
            for (int id = kRowan; id < kRowan + 5; ++id) account.characters[id] = {};
            for (const auto& [id, character] : characters) account.characters[id] = character;
        });
        game.Tap("BottomBar/Squad");
        return srl;
    }
    // Looks the cell up anew at each call, so that a test can ask again after the page has
    // changed. The result is dereferenced unchecked: the id must have a cell on the page.
    CharacterContent& Cell(int id) { return *game.WaitFor("SquadUI")->As<SquadUI>()->GetChracterContent(id); }
    void Open(int id) { game.Tap(Cell(id).GetNode()); }
    // Time passes before the picture is taken, so this is a wait as well as a screenshot. Shorter
    // values of `after` picture the page sooner after a change.
    void Look(const std::string& name, float after = 0.6f) {
        game.Run(after);
        game.Screenshot(name);
    }
    // Searches every text inside the popup, so the message may stand in any of its labels. The
    // popup is closed and gone on return, which lets the caller tap what lay beneath it.
    void ExpectWarning(const std::string& key) {
        const auto texts = game.WaitFor("PopupCheck")->GetInChildren<Text>();
        EXPECT_TRUE(std::ranges::count(texts, LanguageCsv::GetString(key), &Text::GetText)) << key;
        game.PressKey(Key::Back);
        game.WaitUntilGone("PopupCheck");
    }
    // Returns a copy, so a squad kept from before a change can be compared with a later one. It
    // follows currentDeck, and choosing another preset therefore changes the answer.
    static std::vector<int> Squad() { return PlayerManager::li_Deck.at(PlayerManager::currentDeck).li_Character; }

    Game game;
};

TEST_F(SquadJourney, LevelUpIsPreviewedConfirmedAndPaidFor) {
    // Each character is set up for one outcome. Rowan can pay for his level, Tilda has the
    // experience but will lack the gold, Aurelia stands at the highest level, and Bram, left at
    // his default record, has no experience to spend.
    Enter({.level = 5, .gold = 500}, {{kRowan, {.level = 1, .exp = 9999}},
                                      {kTilda, {.level = 19, .exp = 9999}},
                                      {kAurelia, {.level = 20, .awakenLevel = 3}}});
    Look("squad_page");
    const Status before = PlayerManager::playerData.stat;
    const int hp = Cell(kRowan).data->hp;

    Open(kRowan);
    Look("character_info");
    EXPECT_FALSE(game.Shown("PopupCharacterInfo/Left")) << "the leader has nowhere to go";
    const Vec2 asked = game.Shown("PopupCharacterInfo/Right")->WorldPosition();
    // The first tap only asks and shows the preview. While the question stands, Left appears even
    // for the leader and takes it back, after which the Hp label holds the bare number again.
    game.Tap("PopupCharacterInfo/Right");
    Look("character_info_confirm");
    EXPECT_EQ(game.Shown("PopupCharacterInfo/Right")->WorldPosition(), asked) << "confirmed where it was asked for";
    // Kept until the level-up has really happened, because only then is the true gain known to
    // compare it with.
    const std::string preview = game.TextOf("PopupCharacterInfo/Hp");
    game.Tap("PopupCharacterInfo/Left");
    EXPECT_EQ(game.TextOf("PopupCharacterInfo/Hp"), std::to_string(hp));

    game.Tap("PopupCharacterInfo/Right");
    game.Tap("PopupCharacterInfo/Right");
    // The second tap sends the request, and the level in the client's data shows that it has been
    // granted. Reading the gain or the gold before this would find the old values.
    ASSERT_TRUE(game.RunUntil([&] { return Cell(kRowan).data->level == 2; }));
    Look("character_level_up", 0.4f);
    const int gain = Cell(kRowan).data->hp - hp;
    // With 100 hp and a gain of 12 the preview must have read "100(+12)".
    EXPECT_EQ(preview, fmt::format("{}(+{})", hp, gain));
    // The price stands in the row of the level being left, so going from 1 to 2 costs what row 1
    // says.
    EXPECT_EQ(GoodsManager::Get(Goods::Gold), 500 - CharacterLevelCsv::GetData(1).upgradeCost);
    EXPECT_EQ(game.TextOf("SquadUI/Stats/Hp"), std::to_string(before.hp + gain));
    game.Run(2);
    game.Tap("PopupCharacterInfo/Close");

    const std::pair<int, const char*> refusals[] = {
        {kBram, "UPGRADE_ERROR_EXP"}, {kTilda, "UPGRADE_ERROR_MONEY"}, {kAurelia, "UPGRADE_ERROR_MAX_LEVEL"}};
    for (const auto& [id, key] : refusals) {
        Open(id);
        // One tap is enough here: the refusal comes in answer to the asking, before anything could
        // be confirmed. The character popup stays open under the warning and has to be closed
        // before the next cell can be tapped.
        game.Tap("PopupCharacterInfo/Right");
        ExpectWarning(key);
        if (id == kAurelia) Look("character_info_max");
        game.Tap("PopupCharacterInfo/Close");
    }
}

TEST_F(SquadJourney, AHerosLevelUpCanRaiseTheAccountWhichIsAnnouncedOnce) {
    // The account's own experience must be set too, which Enter does not offer, so this test
    // enters the lobby and opens the page by itself.
    game.EnterLobbyAs({.level = 1, .gold = 9000}, [](server::Account& account) {
        account.exp = 19;  // one short of level 2
        account.characters[kRowan] = {.level = 1, .exp = 9999};
    });
    game.Tap("BottomBar/Squad");
    Open(kRowan);
    // An ASSERT inside a lambda leaves only the lambda: when a level is not reached the test is
    // marked as failed, but its later steps still run. The three seconds at the end give an
    // announcement time to appear, without which its absence after the second call would prove
    // nothing.
    const auto levelUpTo = [&](int level) {
        game.Tap("PopupCharacterInfo/Right");
        game.Tap("PopupCharacterInfo/Right");
        ASSERT_TRUE(game.RunUntil([&] { return Cell(kRowan).data->level == level; }));
        game.Run(3);
    };

    // The account needs one more point of experience and gets it from this level-up. The
    // announcement lies over the character popup and must be closed before Right can be tapped
    // again.
    levelUpTo(2);
    EXPECT_EQ(game.TextOf("TopBar/tx_Level"), "2");
    game.Tap("PopupLevelUp/Close");
    levelUpTo(3);
    // The hero has risen once more but the account has not, so no second PopupLevelUp may be in
    // the list.
    EXPECT_EQ(Game::OpenPopups(), Popups{"PopupCharacterInfo"});
}

TEST_F(SquadJourney, AwakeningCostsGoodsAndStopsAtTheNextLevelCondition) {
    Enter({.level = 5, .gold = 9000, .runes = 9},
          {{kVesper, {.level = 8}}, {kAurelia, {.level = 20, .awakenLevel = 3}}});
    Open(kVesper);
    game.Tap("PopupCharacterInfo/ShowAwakenModel");
    Look("character_info_awakened_look");
    game.Tap("PopupCharacterInfo/Awaken");
    Look("awakening");
    EXPECT_FALSE(game.Shown("PopupAwakening/tx_AwakenSkillLevel"));
    // Preview is a switch. While it is on, the skill level after awakening is shown and the
    // Upgrade button is hidden, so it must be tapped a second time before the awakening can be
    // bought.
    game.Tap("PopupAwakening/Preview");
    Look("awakening_preview");
    EXPECT_EQ(game.TextOf("PopupAwakening/tx_AwakenSkillLevelAfter"), "Lv.3");
    EXPECT_FALSE(game.Shown("PopupAwakening/Upgrade"));
    game.Tap("PopupAwakening/Preview");

    game.Tap("PopupAwakening/Upgrade");
    game.Tap("PopupYesNo/Yes");
    game.WaitFor("PopupAwakenComplete");
    Look("awakening_complete");
    game.WaitUntilGone("PopupAwakenComplete");
    // The cost comes from the table, so the check follows a change of prices. Both goods must be
    // in the row, since `at` throws for a missing one.
    const auto cost = AwakeningLevelCsv::GetNeedGoods(3, 0);
    EXPECT_EQ(Cell(kVesper).data->awakenLevel, 1);
    EXPECT_EQ(GoodsManager::Get(Goods::Gold), 9000 - cost.at(Goods::Gold));
    EXPECT_EQ(GoodsManager::Get(Goods::RuneFire), 9 - cost.at(Goods::RuneFire));
    // The awakening popup is still open on top, yet the character popup beneath it must already
    // show the new hp.
    EXPECT_EQ(game.TextOf("PopupCharacterInfo/Hp"), std::to_string(Cell(kVesper).data->hp));

    Look("awakening_locked");
    // Level 8 was enough for the first awakening but not for the second. Upgrade can still be
    // tapped, and it then leads to a warning instead of the yes-or-no question.
    EXPECT_TRUE(game.Shown("PopupAwakening/tx_NeedCharacterLevel"));
    game.Tap("PopupAwakening/Upgrade");
    ExpectWarning("AWAKENING_ERROR_CONDITION");
    game.Tap("PopupAwakening/Close");
    game.Tap("PopupCharacterInfo/Close");

    Open(kAurelia);
    game.Tap("PopupCharacterInfo/Awaken");
    Look("awakening_max");
    // Awakening 3 is the last, so there is nothing left to preview or to pay for.
    EXPECT_FALSE(game.Shown("PopupAwakening/Preview"));
    EXPECT_FALSE(game.Shown("PopupAwakening/Runes"));
}

TEST_F(SquadJourney, AnAwakeningThatTheServerRefusesLeavesThePopupAsItWas) {
    const int srl = Enter({.level = 5, .gold = 9000, .runes = 9}, {{kVesper, {.level = 8}}});
    // Edited after the client has loaded the account. The client still counts 9000 gold and sends
    // the request, and the server then finds none and refuses.
    game.Accounts().Edit(srl, [](server::Account& account) { account.goods[Goods::Gold] = 0; });
    Open(kVesper);
    game.Tap("PopupCharacterInfo/Awaken");
    const std::string button = game.TextOf("PopupAwakening/Upgrade");
    game.Tap("PopupAwakening/Upgrade");
    game.Tap("PopupYesNo/Yes");
    game.WaitFor("PopupCheck");
    game.Tap("PopupCheck/Close");
    game.Run(1);
    // Both popups must have stayed open, in this order, and the next lines check that neither the
    // awakening nor the gold was changed ahead of the server's answer.
    EXPECT_EQ(Game::OpenPopups(), (Popups{"PopupCharacterInfo", "PopupAwakening"}));
    EXPECT_EQ(Cell(kVesper).data->awakenLevel, 0);
    EXPECT_EQ(GoodsManager::Get(Goods::Gold), 9000);
    EXPECT_EQ(game.TextOf("PopupAwakening/Upgrade"), button);
}

TEST_F(SquadJourney, MembersLeaderAndPresetChangeAndTheNewSquadFights) {
    Enter({.level = 5}, {{kVesper, {.level = 8, .awakenLevel = 0}}});
    const std::vector<int> starters = Squad();
    const Status before = PlayerManager::playerData.stat;

    Open(kVesper);
    game.Tap("PopupCharacterInfo/Left");
    // Nobody has been picked to leave yet, so Change must do nothing. That a single Back then
    // leads to the character popup proves it: had Change closed the exchange, Back would have
    // closed the character popup instead.
    game.Tap("PopupCharacterChange/Change");
    Look("character_change_empty");
    game.PressKey(Key::Back);
    game.Step();
    EXPECT_EQ(Game::OpenPopups(), Popups{"PopupCharacterInfo"});

    game.Tap("PopupCharacterInfo/Left");
    game.Tap("PopupCharacterChange/Squad/CharacterContent[1]");
    // The second pick replaces the first. Wren stands in place 2, so the difference below is taken
    // against her and not against the member in place 1.
    game.Tap("PopupCharacterChange/Squad/CharacterContent[2]");
    Look("character_change");
    const Status change = StatOf(*Cell(kVesper).data) - StatOf(*Cell(kWren).data);
    // The sign is always written: with 400 hp before, a change of 20 reads "400(+20)" and one of
    // -20 reads "400(-20)".
    EXPECT_EQ(game.TextOf("PopupCharacterChange/SquadStats/Hp"), fmt::format("{}({:+})", before.hp, int{change.hp}));
    game.Tap("PopupCharacterChange/In/LeaderSkill");
    Look("awaken_skill_info");
    game.Tap("PopupAwakenSkillInfo/Close");
    game.Tap("PopupCharacterChange/Change");
    ASSERT_TRUE(game.RunUntil([] { return Squad().at(2) == kVesper; }));
    Look("squad_changed", 0.25f);
    EXPECT_EQ(Game::OpenPopups(), Popups{});
    EXPECT_EQ(game.TextOf("SquadUI/Stats/Atk"), std::to_string(before.atk + change.atk));

    Open(kVesper);
    // For a character outside the squad this button opened the exchange. Vesper is now a member,
    // so the same button makes her the leader, which is place 0.
    game.Tap("PopupCharacterInfo/Left");
    ASSERT_TRUE(game.RunUntil([] { return Squad().at(0) == kVesper; }));
    Look("squad_leader", 1.2f);
    EXPECT_EQ(Cell(kVesper).GetNode(), game.Shown("tr_CurrentSquad/CharacterContent[0]"));
    EXPECT_EQ(game.TextOf("SquadUI/tx_LeaderSkillName"),
              LanguageCsv::GetString("LEADER_SKILL") + " ( " + LanguageCsv::GetString("AWAKENING_NEED") + " )")
        << "a leader still to awaken";
    const std::string leaderSkill = game.TextOf("SquadUI/tx_LeaderSkillDesc");

    game.Tap("SquadUI/Preset2");
    // The second preset was never touched and still holds the five starters, so the exchange must
    // have changed the first one alone.
    EXPECT_EQ(Squad(), starters);
    EXPECT_EQ(game.TextOf("SquadUI/tx_LeaderSkillDesc"), LanguageCsv::GetString("LEADER_SKILL_NONE"));
    game.Tap("BottomBar/Main");
    // The preset is chosen on the home page this time, and the label of the squad page must follow
    // although that page is not the one in front.
    game.Tap("MainUI/Preset1");
    Look("home_presets");
    EXPECT_EQ(game.TextOf("SquadUI/tx_LeaderSkillDesc"), leaderSkill) << "it counts with the squad now chosen";

    game.Tap("MainUI/Explore");
    game.Tap("PopupWorldMap/Stage_1");
    game.Tap("PopupStageSelect/Start");
    game.WaitForScene(SceneType::Play);
    PlayerUnit& unit = *Battle::Current().playerUnit;
    EXPECT_EQ(unit.li_Character.at(0)->characterId, kVesper);
    // The new leader and the switching of presets add nothing: the unit starts with the old total
    // plus the difference between Vesper and Wren.
    EXPECT_EQ(unit.GetMaxHp(), before.hp + change.hp);
    BattleBot(game).PlayUntil([&] { return game.Shown("PopupStageEvent") != nullptr; });

    // As a tower's offer does: the exchange holds for the run alone, and ends the event.
    const int maxHp = unit.GetMaxHp();
    const CharacterPtr offered = CharacterData::Make(kTilda, 1);
    // Taken before the exchange, because afterwards place 0 holds the offered character and the
    // difference would be nothing.
    const int hpChange = offered->hp - unit.li_Character.at(0)->hp;
    PopupCharacterChange::Instance().Show(PopupCharacterChange::Type::Tower, unit.li_Character, unit.baseStat, offered);
    game.Tap("PopupCharacterChange/Squad/CharacterContent[0]");
    game.Tap("PopupCharacterChange/Change");
    EXPECT_EQ(unit.li_Character.at(0), offered);
    EXPECT_EQ(unit.GetMaxHp(), maxHp + hpChange);
    // The exchange may lower the maximum, and the current hp must then not stay above it.
    EXPECT_LE(unit.hp, unit.GetMaxHp());
    EXPECT_EQ(Squad().at(0), kVesper);
    EXPECT_FALSE(game.Shown("PopupStageEvent"));
}

TEST_F(SquadJourney, AnExchangeThatTheServerRefusesLeavesTheSquadAsItWas) {
    const int srl = Enter({.level = 5}, {{kVesper, {.level = 8}}});
    const std::vector<int> squad = Squad();
    const std::string atk = game.TextOf("SquadUI/Stats/Atk");
    // Erased on the server alone, after the lobby has loaded. Vesper keeps her cell in the client,
    // so the exchange can be asked for and is refused only by the answer.
    game.Accounts().Edit(srl, [](server::Account& account) { account.characters.erase(kVesper); });

    Open(kVesper);
    game.Tap("PopupCharacterInfo/Left");
    game.Tap("PopupCharacterChange/Squad/CharacterContent[1]");
    game.Tap("PopupCharacterChange/Change");
    game.WaitFor("PopupCheck");
    EXPECT_EQ(Game::OpenPopups(), Popups{"PopupCheck"});
    EXPECT_FALSE(game.Shown("sp_CharacterChangeEffect"));
    game.Tap("PopupCheck/Close");
    EXPECT_EQ(Squad(), squad);
    EXPECT_EQ(game.TextOf("SquadUI/Stats/Atk"), atk);
}

TEST_F(SquadJourney, TheDeckShowsEachCardOnceWithItsCopiesAndCost) {
    Enter({.level = 5}, {});
    // Bram brings two of Rowan's cards, and one whose cost is the mana at hand.
    constexpr int kFreeCard = 1010;
    constexpr int kXCostCard = 1192;
    PlayerManager::FindCharacter(kBram)->tableData.skillId = {kFreeCard, 1011, kXCostCard};
    // The deck is already the current one. Choosing it again makes the page take up the skill ids
    // just written.
    PlayerManager::ChangeDeck(PlayerManager::currentDeck);
    game.Run(0.2f);

    // Five heroes bring three cards each, and the title counts copies: 15. The list below it
    // merges equal cards, so Rowan and Bram together fill four entries instead of six.
    EXPECT_EQ(game.TextOf("SquadUI/CommandTitle/Label"), LanguageCsv::GetString("SQUAD_COMMAND", 15));
    const auto card = [](int index, std::string_view part) {
        return fmt::format("tr_CommandCard/SquadCardContent[{}]/{}", index, part);
    };
    // A null pointer means that the label must be hidden, as the count is for a single copy. The
    // rows stand in the order of the page, where Rowan's cards come before the one that only Bram
    // brings.
    const struct {
        int id;
        const char* copies;
        const char* cost;
    } cards[] = {{kFreeCard, "x2", nullptr}, {1011, "x2", nullptr}, {1012, nullptr, "2"}, {kXCostCard, nullptr, "X"}};
    for (int index = 0; const auto& expected : cards) {
        SCOPED_TRACE(expected.id);
        EXPECT_EQ(game.TextOf(card(index, "tx_CardName")),
                  LanguageCsv::GetString(fmt::format("SKILL_NAME_{}", expected.id)));
        if (expected.copies) EXPECT_EQ(game.TextOf(card(index, "tx_Count")), expected.copies);
        if (!expected.copies) EXPECT_FALSE(game.Shown(card(index, "tx_Count")));
        if (expected.cost) EXPECT_EQ(game.TextOf(card(index, "tx_Mana")), expected.cost);
        if (!expected.cost) EXPECT_FALSE(game.Shown(card(index, "tx_Mana")));
        ++index;
    }
    // The other three heroes bring nine more: thirteen cards in all.
    EXPECT_TRUE(game.Shown(card(12, "tx_CardName")));
    EXPECT_FALSE(game.Shown("tr_CommandCard/SquadCardContent[13]"));
}

TEST_F(SquadJourney, CardDetailsLeadToAddedCardsAndBack) {
    Enter({.level = 5}, {{kQuill, {.level = 8, .profileState = 1}}});
    game.Tap("SquadUI/HpInfo");
    ExpectWarning("BONUS_HP_INFO");
    game.Tap("tr_CommandCard/SquadCardContent[7]");
    Look("card_info");
    EXPECT_TRUE(game.Shown("PopupCardInfo/rt_Condition"));
    game.Tap("PopupCardInfo/Close");

    Open(kQuill);
    Look("character_info_profile");
    game.Tap("PopupCharacterInfo/Cards/SquadCardContent[0]");
    Look("card_info_added");
    const std::string first = game.TextOf("PopupCardInfo/tx_CardName");
    // An added card is shown under the same popup name. One Close therefore leads back to the
    // first card, recognised by its name, and only the second leads back to the character.
    game.Tap("PopupCardInfo/AddCardInfoContent");
    EXPECT_EQ(game.TextOf("PopupCardInfo/tx_CardName"), LanguageCsv::GetString("SKILL_NAME_2001"));
    game.Tap("PopupCardInfo/Close");
    EXPECT_EQ(game.TextOf("PopupCardInfo/tx_CardName"), first);
    game.Tap("PopupCardInfo/Close");
    EXPECT_EQ(Game::OpenPopups(), Popups{"PopupCharacterInfo"});

    game.Tap("PopupCharacterInfo/Profile");
    game.WaitUntilGone("PopupCharacterInfo");
    // The profile began in state 1, and the tap that closes the popup moves it on to 2.
    EXPECT_EQ(Cell(kQuill).data->profileState, 2);
}

TEST_F(SquadJourney, ALockedCharacterCanOnlyBeLookedAt) {
    // Gold and runes are plentiful, so the refusal at the end cannot come from a lack of goods.
    Enter({.level = 5, .gold = 9000, .runes = 99}, {{kTilda, {.level = 3, .profileState = 2}}});
    game.Run(1);
    game.WaitFor("SquadUI")->As<SquadUI>()->SetScroll_HaveCharacter();
    Look("squad_owned_and_locked");
    EXPECT_TRUE(Game::IsReachable(Cell(kTilda).GetNode()));

    Open(kAstra);
    // A legend joins at the level of its first awakening, which it still cannot have while it is not the player's.
    EXPECT_EQ(game.TextOf("PopupCharacterInfo/tx_Level"), "Lv.7");
    EXPECT_EQ(game.TextOf("PopupCharacterInfo/tx_AwakenDesc"), LanguageCsv::GetString("AWAKENING_CONDITION_DESC", 7));
    // Neither button may do anything for a character who is not owned: no question, no exchange
    // and no warning is added to the open popups.
    game.Tap("PopupCharacterInfo/Left");
    game.Tap("PopupCharacterInfo/Right");
    Look("character_info_locked");
    EXPECT_EQ(Game::OpenPopups(), Popups{"PopupCharacterInfo"});
    game.Tap("PopupCharacterInfo/Awaken");
    game.Tap("PopupAwakening/Upgrade");
    ExpectWarning("AWAKENING_ERROR_CONDITION");
}

}  // namespace
}  // namespace vorak
