// The whole game against a real server, played through pointer and key events alone. Any fatal report fails the test.
//
//     Game game;
//     game.EnterLobbyAs({.level = 10, .stagesCleared = 12, .rubies = 5000});
//     game.Tap("PopupStageSelect/Start");
//
// VORAK_LANGUAGE (a language code) and VORAK_WINDOW ("720x1600") play every journey in another language or window.
#pragma once

#include <functional>
#include <memory>

#include "foundation/GameTypes.h"
#include "support/engine/TestEngine.h"
#include "support/foundation/FatalReports.h"
#include "support/server/AccountSeed.h"
#include "support/tables/ServerProcess.h"

namespace vorak {

// What outlasts a run of the game: the server with its accounts, and the device's data folder.
struct Installation {
    TempDataFolder device;
    ServerProcess server;
    AccountSeed accounts{server.DataFolder()};
};

// A run of the game in a process of its own, which ends without any goodbye, as if killed. The stores are static, so a
// restart or a second player needs one. Start it before this process makes its own Game.
class ChildRun {
public:
    explicit ChildRun(const std::function<void()>& play);
    ~ChildRun();
    ChildRun(const ChildRun&) = delete;
    ChildRun& operator=(const ChildRun&) = delete;

    // Waits for its end. True when nothing in it failed.
    [[nodiscard]] bool Succeeded();
    void Kill();

private:
    int pid_;
};

class Game : public TestEngine {
public:
    // Launches the game, on a new installation or on one that has been played before.
    Game();
    explicit Game(Installation& installation);

    // A new player's way from the launch to the start button: sign-in and nickname.
    void SignUp(const std::string& name);
    // Gives the device the login of a new account that is past the tutorial, and returns its serial.
    int SaveLoginOf(const SeededPlayer& player, const std::function<void(server::Account&)>& edit = {});
    // Taps the start button when it comes, and waits for the lobby.
    void TapStart();
    // All the way to a lobby with nothing open: SaveLoginOf, TapStart, SettleLobby.
    int EnterLobbyAs(const SeededPlayer& player, const std::function<void(server::Account&)>& edit = {});
    // Closes what the lobby opens by itself, such as banners, rewards and notices, until it rests.
    void SettleLobby();
    // Sits through the advertisement that is about to play, and closes it.
    void WatchAdvertisement();
    // Until that scene stands and its transition screen is gone.
    void WaitForScene(SceneType scene, float seconds = 30);

    // Also fails the test for each flaw that CheckScreen sees.
    void Screenshot(const std::string& name) override;

    // The class names of the open popups, bottom first.
    static std::vector<std::string> OpenPopups();

    ServerProcess& Server() { return installation_.server; }
    AccountSeed& Accounts() { return installation_.accounts; }

    FatalReports fatalReports;

private:
    explicit Game(Installation* installation);

    std::unique_ptr<Installation> ownInstallation_;
    Installation& installation_;
    // The device's calendar follows the virtual clock.
    Connection clock_;
    // A text or a sprite that is missing is only a warning to the game, but fails a journey.
    Connection missing_;
};

}  // namespace vorak
