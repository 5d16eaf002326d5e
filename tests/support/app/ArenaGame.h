// The whole game, with the steps that journeys through the arena's modes have in common.
#pragma once

#include <string>

#include "support/app/Game.h"
#include "support/battle/BattleBot.h"

namespace vorak {

// Modes are named as their panels are: "Tower", "Cave" and "Hall".
class ArenaGame : public Game {
public:
    static constexpr int kDay = 86400;

    // To the arena page, as a player who has rubies and, by default, may enter all three modes.
    void EnterArena(int level = 6);
    void TapPanel(const std::string& mode);
    // Turns the open guide's pages until it closes, and counts them. With a name, each is a screenshot.
    int ReadGuide(const std::string& screenshotName = "");
    // Taps the panel, through the guide if that comes.
    void OpenMode(const std::string& mode);
    // From the mode's popup to the first card phase.
    void StartRun(const std::string& mode, SceneType scene);
    // Plays on until the result can be confirmed.
    void FinishRun(const std::string& mode);
    // From a result's callback or a give-up to the arena page.
    void AwaitArena();

    // Moves the server's clock, and the game's with it, to that time.
    void JumpTo(int serverTime);
    // Accounts with ever lower scores on both boards: the first has `count` times `step`.
    void AddRivals(int count, int step);
    // What the server holds for the player.
    server::Account Stored() { return Accounts().Read(srl); }
    // Lets animations end first.
    void Look(const std::string& name);

    BattleBot bot{*this};
    int srl = 0;
};

}  // namespace vorak
