/*
 * Starts the whole game inside the test process against a server process, and offers the steps
 * that journeys begin with, from sign-in to a lobby at rest. The constructor prepares server,
 * device, clock and log watcher, and starts the application last, so that its first frame finds
 * them in place. The device's time follows the stepped frames, not real time. ChildRun forks, so
 * that another run of the game gets statics of its own.
 */
#include "support/app/Game.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "app/Application.h"
#include "engine/render/Display.h"
#include "lobby/LobbySceneManager.h"
#include "platform/Device.h"
#include "platform/Preferences.h"
#include "platform/WallClock.h"
#include "services/FirebaseManager.h"
#include "services/desktop/DesktopScreens.h"
#include "support/ui/ScreenCheck.h"
#include "support/ui/TestUi.h"
#include "tables/text/LanguageCsv.h"
#include "ui/SceneLoadManager.h"
#include "ui/SpriteManager.h"
#include "ui/popups/PopupManager.h"

namespace vorak {

// The flush comes before the fork, since the child would otherwise inherit the buffered output and
// write it a second time.
ChildRun::ChildRun(const std::function<void()>& play) : pid_((std::fflush(nullptr), fork())) {
    if (pid_ < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (pid_ > 0) return;
    // The kernel kills the child when its parent dies, so an aborted test leaves no process
    // behind.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const bool survived = Log::Guard("the child's run", play);
    std::fflush(nullptr);
    // Static destructors and exit handlers are skipped by _exit, and so is the flushing of stdio,
    // hence the flush above. The parent reads 0 only when the run got through and no expectation
    // failed in it.
    _exit(survived && !testing::Test::HasFailure() ? 0 : 1);
}

ChildRun::~ChildRun() {
    Kill();
}

bool ChildRun::Succeeded() {
    // The status starts as a failure and the exchange clears pid_, so a second call, or one after
    // Kill, returns false without waiting.
    int status = 1;
    if (pid_ > 0) waitpid(std::exchange(pid_, 0), &status, 0);
    return status == 0;
}

void ChildRun::Kill() {
    // Zero marks a child that has been reaped. Without this check, kill with pid 0 would signal
    // the whole process group, this test included.
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(std::exchange(pid_, 0), nullptr, 0);
}

Game::Game() : Game(nullptr) {}

Game::Game(Installation& installation) : Game(&installation) {}

Game::Game(Installation* installation)
    : TestEngine(JourneyWindow()),
      ownInstallation_(installation ? nullptr : std::make_unique<Installation>()),
      installation_(installation ? *installation : *ownInstallation_) {
    Server().UseInThisProcess();
    // A language that a test has set beforehand wins over the journey's.
    Device::overrides.language = Device::overrides.language.value_or(JourneyLanguage());
    if (!Device::overrides.openUrl) Device::overrides.openUrl = [](const std::string&) {};
    if (JourneyLanguage() == SystemLanguage::Korean) Preferences::SetInt("TermsAgree", 1);
    WallClock::SetUnixTime(Server().Now());
    clock_ = stepped.Connect([](float seconds) {
        WallClock::Advance(std::chrono::round<WallClock::Duration>(std::chrono::duration<float>(seconds)));
    });
    missing_ = Log::written.Connect([seen = std::set<std::string>()](const LogEntry& entry) mutable {
        const bool isMissing = entry.message.starts_with(LanguageCsv::kMissingText) ||
                               entry.message.starts_with(SpriteManager::kMissingSprite);
        // Messages already seen are remembered, so a text that is missing on each frame fails the
        // test once.
        if (isMissing && seen.insert(entry.message).second) ADD_FAILURE() << entry.message;
    });
    StartApplication();
}

void Game::SignUp(const std::string& name) {
    Tap("PopupLogin/Google");
    Tap("PopupChangeName/inputField");
    Type(name);
    Tap("PopupChangeName/Confirm");
    Tap("PopupYesNo/Yes");
    WaitFor("go_Start");
}

int Game::SaveLoginOf(const SeededPlayer& player, const std::function<void(server::Account&)>& edit) {
    const int srl = Accounts().Add(player);
    if (edit) Accounts().Edit(srl, edit);
    Preferences::SetInt("channelType", ChannelType::Guest);
    Preferences::SetString("channelId", player.channelId);
    return srl;
}

void Game::TapStart() {
    Tap("go_Start");
    WaitForScene(SceneType::Lobby);
}

int Game::EnterLobbyAs(const SeededPlayer& player, const std::function<void(server::Account&)>& edit) {
    const int srl = SaveLoginOf(player, edit);
    TapStart();
    SettleLobby();
    return srl;
}

void Game::SettleLobby() {
    constexpr int kMostTries = 100;
    // The absence of popups is not enough, as there may be none before the lobby has started
    // either.
    const auto isAtRest = [] { return LobbySceneManager::Instance().HasStarted() && OpenPopups().empty(); };
    for (int tries = 0; !isAtRest(); ++tries) {
        // A hundred rounds of 0.2 seconds give the lobby at least 20 seconds of game time.
        if (tries == kMostTries)
            throw std::runtime_error(fmt::format("the lobby does not rest; open: {}", fmt::join(OpenPopups(), ", ")));
        // A popup that ignores the back key for a while is asked again.
        if (!OpenPopups().empty()) PressKey(Key::Back);
        Run(0.2f);
    }
}

void Game::WatchAdvertisement() {
    WaitFor("PopupAdCard");
    Run(PopupAdCard::kSeconds + 0.1f);
    Screenshot("advertisement");
    Tap("PopupAdCard/Close");
}

void Game::WaitForScene(SceneType scene, float seconds) {
    if (!RunUntil([scene] { return SceneLoadManager::currentScene == scene && SceneLoadManager::isLoadScene; },
                  seconds)) {
        throw std::runtime_error(
            fmt::format("scene {} never came; open: {}", static_cast<int>(scene), fmt::join(OpenPopups(), ", ")));
    }
}

void Game::Screenshot(const std::string& name) {
    TestEngine::Screenshot(name);
    CheckScreen(name);
}

std::vector<std::string> Game::OpenPopups() {
    return TestUi::OpenPopups();
}

}  // namespace vorak
