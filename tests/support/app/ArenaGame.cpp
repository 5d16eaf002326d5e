/*
 * Walks through the arena on top of Game: to the arena page, through a mode's panel and guide,
 * into a run and out again. Paths are built from the mode's name, so it must match the panel and
 * the popups. A run goes OpenMode, StartRun, FinishRun and, once the result is closed, AwaitArena.
 */
#include "support/app/ArenaGame.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/widgets/Button.h"
#include "foundation/SubUtil.h"

namespace vorak {

void ArenaGame::EnterArena(int level) {
    srl = EnterLobbyAs({.level = level, .rubies = 500});
    Tap("BottomBar/Arena");
    Run(1);
}

void ArenaGame::TapPanel(const std::string& mode) {
    Tap("ArenaUI/" + mode);
    Run(0.5f);
}

int ArenaGame::ReadGuide(const std::string& screenshotName) {
    int pages = 0;
    while (Shown("PopupGuide")) {
        ++pages;
        if (!screenshotName.empty()) Look(fmt::format("{}_{}", screenshotName, pages));
        Tap("PopupGuide/Next");
    }
    return pages;
}

void ArenaGame::OpenMode(const std::string& mode) {
    TapPanel(mode);
    // The tap that brought up the guide did not open the mode, so the panel is tapped again.
    if (ReadGuide() > 0) TapPanel(mode);
}

void ArenaGame::StartRun(const std::string& mode, SceneType scene) {
    Tap("Popup" + mode + "/Enter");
    WaitForScene(scene);
    bot.AwaitCardPhase();
}

void ArenaGame::FinishRun(const std::string& mode) {
    bot.PlayToEnd();
    // The button can exist before it takes a tap, so its presence alone is not enough.
    const auto* confirm = WaitFor("Popup" + mode + "Result/Close")->As<Button>();
    ASSERT_TRUE(RunUntil([confirm] { return confirm->IsInteractable(); }));
}

void ArenaGame::AwaitArena() {
    WaitForScene(SceneType::Lobby);
    SettleLobby();
    Tap("BottomBar/Arena");
    Run(1);
}

void ArenaGame::JumpTo(int serverTime) {
    // Each clock moves by its own distance to the target, as the two may differ. If the server
    // reads 1000 and the game 1003, a jump to 5000 adds 4000 and 3997.
    Server().AdvanceClock(serverTime - Server().Now());
    SubUtil::m_iDiffServerTime += serverTime - SubUtil::GetServerTime();
    // The lobby's clock makes up one day to a tick.
    Run(8);
}

void ArenaGame::AddRivals(int count, int step) {
    for (int i = 0; i < count; ++i) {
        const int rival = Accounts().Add(
            {.channelId = fmt::format("rival-{}", i), .name = fmt::format("Rival{}", i + 1), .level = 9});
        // With count 3 and step 10 the scores are 30, 20 and 10.
        Accounts().RankInTower(rival, (count - i) * step, count - i);
        Accounts().RankInHall(rival, (count - i) * step);
    }
}

void ArenaGame::Look(const std::string& name) {
    Run(0.5f);
    Screenshot(name);
}

}  // namespace vorak
