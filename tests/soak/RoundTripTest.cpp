/*
 * Plays trips from the lobby into a battle and back, and checks that they leave neither scene
 * nodes nor heap behind. A few unmeasured trips set the baseline. After the measured ones the node
 * count must match it exactly, while the heap may grow by less than a fixed allowance.
 */
#include <malloc.h>

#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif

#include "soak/Soak.h"
#include "support/app/Game.h"
#include "support/battle/BattleBot.h"

namespace vorak {
namespace {

// AddressSanitizer replaces malloc, so glibc's own statistics would miss the allocations and the
// sanitizer is asked instead.
long HeapInUse() {
#if __has_feature(address_sanitizer)
    return static_cast<long>(__sanitizer_get_current_allocated_bytes());
#else
    return static_cast<long>(mallinfo2().uordblks);
#endif
}

void VisitABattle(Game& game) {
    game.Tap("MainUI/Explore");
    game.Tap("PopupWorldMap/Stage_1");
    game.Tap("PopupStageSelect/Start");
    game.WaitForScene(SceneType::Play);
    BattleBot bot(game);
    bot.PlayUntil([&] { return bot.cardsPlayed > 0; });
    bot.AwaitCardPhase();
    game.PressKey(Key::Back);
    game.Tap("PopupPause/GiveUp");
    game.Tap("PopupYesNo/Yes");
    game.WaitForScene(SceneType::Lobby);
    game.SettleLobby();
}

TEST(RoundTrips, BetweenLobbyAndBattleLeaveNothingBehind) {
    // Room for the templates of the effects that a later battle is the first to show.
    constexpr long kCacheGrowth = 1 << 20;
    Game game;
    game.EnterLobbyAs({.stamina = 900});
    // What the first battles load once and keep becomes part of the baseline, so it does not count
    // as growth.
    for (int trip = 0; trip < 3; ++trip) VisitABattle(game);
    const int nodes = Scene::NodeCount();
    const long heap = HeapInUse();

    for (int trip = 0; trip < SoakPercent(); ++trip) VisitABattle(game);

    EXPECT_EQ(Scene::NodeCount(), nodes);
    EXPECT_LT(HeapInUse() - heap, kCacheGrowth);
    fmt::print("{} scene objects; the heap grew by {} bytes\n", Scene::NodeCount(), HeapInUse() - heap);
}

}  // namespace
}  // namespace vorak
