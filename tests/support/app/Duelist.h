// A player of versus matches. Each process has a virtual clock of its own, so while it depends on the other process it
// measures its patience in real time and leaves the processor to others.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "modes/pvp/matching/PopupPvPMatching.h"
#include "support/app/Game.h"
#include "support/battle/BattleBot.h"

namespace vorak {

class PvPSceneManager;

class Duelist : public Game {
public:
    using Mode = PopupPvPMatching::Mode;

    static constexpr int kTrophies = 200;
    static constexpr int kTickets = 5;

    // An account that may play both modes, and is no beginner unless its wins say so. Call it before any ChildRun.
    static int Register(Installation& installation, const std::string& name, int wins = 10, int streak = 0);

    // Enters the lobby as that account. A second player makes a TempDataFolder first, as a device of their own.
    Duelist(Installation& installation, const std::string& name);

    // From the lobby, until the search has begun.
    void Seek(Mode mode);
    // These throw when `done` does not come true within minutes.
    void Await(const std::function<bool()>& done);
    void PlayUntil(const std::function<bool()>& done);
    void AwaitShown(std::string_view path);
    void PlayToResult();
    void CloseResult();

    // Null outside a battle.
    static PvPSceneManager* Manager();
    bool IsShownAsWinner() const;

    // How long the latest result took to let the back key close it.
    float secondsUntilClosable = 0;

    BattleBot bot{*this};
    // One move, or one frame.
    std::function<void()> act = [this] { bot.Act(); };
    // All that both clients must agree on, before each half-turn and at the end of the latest battle.
    std::vector<std::string> history;

private:
    void Repeat(const std::function<void()>& step, const std::function<bool()>& done);
    void WatchBattle();

    Ref<Component> watched_;
    Connection stateEntered_;
    Connection stepped_;
};

// From the lobby, by taps.
void OpenSurvival(Game& game);
void OpenBattlefield(Game& game);

}  // namespace vorak
