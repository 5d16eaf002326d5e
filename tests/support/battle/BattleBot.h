// Plays the running battle of any mode as a fair player would, through drags and taps alone. It never draws from the
// battle's generator and decides only by the state of the battle, so one seed gives one battle.
//
//     BattleBot bot(game);
//     bot.PlayToEnd();
#pragma once

#include <functional>

#include "support/engine/TestEngine.h"

namespace vorak {

class MonsterUnit;

class BattleBot {
public:
    static constexpr float kLongestBattle = 3600;

    explicit BattleBot(TestEngine& game) : game_(game) {}

    // Until the battle's state is BattleResult; the result or the retry offer comes a little later. On the way it takes
    // stage events and closes notices. These throw when the time (virtual seconds) runs out.
    void PlayToEnd(float seconds = kLongestBattle);
    void PlayUntil(const std::function<bool()>& done, float seconds = kLongestBattle);
    // Plays no card, and goes on until the hand takes one.
    void AwaitCardPhase();
    // Does what is due now, or lets one frame pass.
    void Act();

    // Single moves. Each returns at the release.
    void PlayCard(int index);
    void Skip();
    void EndTurn();
    void Aim(MonsterUnit* monster);
    // Presses a card and drags the finger up, without letting go. Gives the finger's position.
    Vec2 HoldCard(int index, float rise);

    // Only skips, so that it loses in the end.
    bool isPassive = false;
    // Plays as a newcomer does: the playable card with the biggest number on it, at whatever the squad aims at.
    bool isNewcomer = false;
    int cardsPlayed = 0;
    int skips = 0;

private:
    bool AnswerPopup();
    void TakeOffer();
    void ChooseMove();
    void AwaitRest();

    TestEngine& game_;
};

}  // namespace vorak
