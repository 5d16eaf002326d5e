// What rubies and advertisements buy in the middle of the way: stamina for a stage, new offers in the tower.
#include "engine/render/Sprite.h"
#include "engine/widgets/Image.h"
#include "foundation/SubUtil.h"
#include "modes/shared/PopupStageEvent.h"
#include "player/GoodsManager.h"
#include "player/PlayerManager.h"
#include "support/app/ArenaGame.h"
#include "tables/GlobalCsv.h"
#include "tables/text/LanguageCsv.h"
#include "tables/world/RegionCsv.h"

namespace vorak {
namespace {

// Accounts here start with kStage - 1 stages cleared, which makes this the next stage to play.
constexpr int kStage = 3;
// The tables come with the login, so the price of a refill is known beforehand only from here.
constexpr int kStaminaFee = 40;

// Taken from the player's current level, so it has a meaning only after the login.
int MaxStamina() {
    return PlayerManager::playerData.levelTable.stamina;
}

// The path must be on screen and lead to an Image, as both are used unchecked. An image without a
// sprite gives an empty string.
std::string SpriteOf(const Game& game, const std::string& path) {
    const Sprite* sprite = game.Shown(path)->As<Image>()->GetSprite();
    return sprite ? sprite->name : "";
}

// Taps the stage's start with too little stamina, and waits for the offer that this opens.
void StartTired(Game& game) {
    game.Tap("MainUI/Explore");
    game.Tap(fmt::format("PopupWorldMap/Stage_{}", kStage));
    // The offer has two ways in. The refill button shows the plain description, while a start that
    // is refused puts the text of error 3001 in front of it.
    game.Tap("PopupStageSelect/Refill");
    EXPECT_EQ(game.TextOf("PopupRefill/tx_Desc"), LanguageCsv::GetString("STAMINA_REFILL_DESC"));
    game.Tap("PopupRefill/Close");
    game.Run(0.5f);
    EXPECT_FALSE(game.Shown("PopupRefill"));
    game.Tap("PopupStageSelect/Start");
    game.WaitFor("PopupRefill");
    // The stage popup has to stay open beneath the offer, because StartRested taps its start
    // button again.
    EXPECT_TRUE(game.Shown("PopupStageSelect"));
    EXPECT_EQ(game.TextOf("PopupRefill/tx_Desc"),
              LanguageCsv::GetString("SERVER_ERROR_3001") + "\n" + LanguageCsv::GetString("STAMINA_REFILL_DESC"));
    EXPECT_FALSE(game.Shown("PopupRefill/tx_HaveRuby"));
}

// A refill adds a full measure to the point that was left.
void StartRested(Game& game, int srl) {
    // The account is seeded with one point, so anything above it means that the refill has
    // arrived. The refill is added and not cut off at the maximum: with a maximum of 20, one point
    // becomes 21.
    ASSERT_TRUE(game.RunUntil([] { return GoodsManager::Get(Goods::Stamina) > 1; }));
    EXPECT_EQ(GoodsManager::Get(Goods::Stamina), 1 + MaxStamina());
    game.Run(1);
    EXPECT_FALSE(game.Shown("PopupStageSelect/Refill"));
    EXPECT_THAT(game.TextOf("PopupStageSelect/tx_Stamina"), testing::EndsWith(fmt::format("/ {}", MaxStamina())));
    game.Tap("PopupStageSelect/Start");
    game.WaitForScene(SceneType::Play);
    // Read from the server's account, so the stage's cost must have been booked there too. With a
    // maximum of 20 and a cost of 5, 16 points remain.
    EXPECT_EQ(game.Accounts().Read(srl).goods.at(Goods::Stamina),
              1 + MaxStamina() - RegionCsv::GetData(kStage).needStamina);
}

TEST(Refill, AStageStartWithoutStaminaIsPaidForInRubiesAndThenLetThrough) {
    Game game;
    // Holds 45 rubies for a price of 40, so exactly 5 must be left on both the client and the
    // server.
    const int srl = game.EnterLobbyAs({.stagesCleared = kStage - 1, .rubies = kStaminaFee + 5, .stamina = 1});
    // Ties the constant to the loaded table. If the two differ, the seeded rubies no longer mean
    // what the test takes them to mean, so it stops here.
    ASSERT_EQ(GlobalCsv::GetInt("STAMINA_RECOVER_FEE"), kStaminaFee);
    StartTired(game);
    game.Run(0.5f);
    game.Screenshot("stamina-refill");
    game.Tap("PopupRefill/Ruby");
    StartRested(game, srl);
    EXPECT_EQ(GoodsManager::Get(Goods::Ruby), 5);
    EXPECT_EQ(game.Accounts().Read(srl).goods.at(Goods::Ruby), 5);
}

TEST(Refill, TooFewRubiesBuyNothingAndAnAdvertisementRefillsInstead) {
    Game game;
    // One ruby short of the price, the closest case that must be turned down.
    const int srl = game.EnterLobbyAs({.stagesCleared = kStage - 1, .rubies = kStaminaFee - 1, .stamina = 1});
    ASSERT_EQ(GlobalCsv::GetInt("STAMINA_RECOVER_FEE"), kStaminaFee);
    StartTired(game);
    game.Tap("PopupRefill/Ruby");
    EXPECT_EQ(game.TextOf("PopupCheck/lb_desc"), LanguageCsv::GetString("LACK_RUBY"));
    game.Tap("PopupCheck/Close");
    EXPECT_FALSE(game.Shown("PopupRefill"));
    EXPECT_EQ(GoodsManager::Get(Goods::Stamina), 1);

    // The lack of rubies has closed the offer as well, so it has to be called up again by another
    // start.
    game.Tap("PopupStageSelect/Start");
    game.Tap("PopupRefill/Ad");
    game.WatchAdvertisement();
    StartRested(game, srl);
    EXPECT_EQ(game.Accounts().Read(srl).goods.at(Goods::Ruby), kStaminaFee - 1);
}

TEST(Refill, TheTowerDealsNewOffersForRubiesOrAnAdvertisementTwiceAFloor) {
    ArenaGame game;
    game.EnterArena();
    const int count = GlobalCsv::GetInt("TOWER_REFRESH_COUNT");
    const int fee = GlobalCsv::GetInt("TOWER_REFRESH_COST");
    // The number in brackets is the rerolls left, and the tests below use this label to tell when
    // a reroll has gone through.
    const auto label = [](int left) {
        return fmt::format("{} ({})", LanguageCsv::GetString("SELECT_LIST_CHANGE"), left);
    };
    game.OpenMode("Tower");
    game.StartRun("Tower", SceneType::Play_Tower);
    game.bot.PlayUntil([&] { return game.Shown("PopupStageEvent") != nullptr; });
    game.Run(0.5f);
    EXPECT_FALSE(game.Shown("PopupStageEvent/Reroll"));
    EXPECT_EQ(game.TextOf("PopupStageEvent/RerollTower/Label"), label(count));
    EXPECT_EQ(SpriteOf(game, "PopupStageEvent/RerollTower"), "UI_Atlas/btn_red");

    const int rubies = GoodsManager::Get(Goods::Ruby);
    game.Tap("PopupStageEvent/RerollTower");
    game.WaitFor("PopupRefill");
    game.Run(0.5f);
    EXPECT_EQ(game.TextOf("PopupRefill/tx_Desc"), LanguageCsv::GetString("SELECT_LIST_CHANGE_DESC"));
    EXPECT_THAT(game.TextOf("PopupRefill/tx_HaveRuby"), testing::HasSubstr(std::to_string(rubies)));
    game.Screenshot("tower-reroll");
    game.Tap("PopupRefill/Ruby");
    // The count drops once the reroll is done, so the rubies are compared only after it.
    ASSERT_TRUE(game.RunUntil([&] { return game.TextOf("PopupStageEvent/RerollTower/Label") == label(count - 1); }));
    EXPECT_EQ(GoodsManager::Get(Goods::Ruby), rubies - fee);
    EXPECT_EQ(game.Stored().goods.at(Goods::Ruby), rubies - fee);
    EXPECT_TRUE(game.Shown("PopupStageEvent/Offer0"));

    game.Tap("PopupStageEvent/RerollTower");
    game.Tap("PopupRefill/Ad");
    game.WatchAdvertisement();
    ASSERT_TRUE(game.RunUntil([&] { return game.TextOf("PopupStageEvent/RerollTower/Label") == label(count - 2); }));
    // Unchanged since the first reroll: the advertisement costs a roll but no rubies.
    EXPECT_EQ(game.Stored().goods.at(Goods::Ruby), rubies - fee);
    // Both rolls are used up. The button turns gray, and a tap on it must no longer open the
    // offer.
    EXPECT_EQ(SpriteOf(game, "PopupStageEvent/RerollTower"), "UI_Atlas/btn_gray");
    game.Tap("PopupStageEvent/RerollTower");
    game.Run(0.5f);
    EXPECT_FALSE(game.Shown("PopupRefill"));

    // The next floor's offers come with the rolls of their own.
    game.bot.PlayUntil([&] { return !game.Shown("PopupStageEvent"); });
    // Needs the wait before it for the popup to go. Otherwise the popup of the current floor would
    // satisfy this one at once, and the old label would be read.
    game.bot.PlayUntil([&] { return game.Shown("PopupStageEvent") != nullptr; });
    game.Run(0.5f);
    EXPECT_EQ(game.TextOf("PopupStageEvent/RerollTower/Label"), label(count));
}

}  // namespace
}  // namespace vorak
