// Reward tracks: ladders of boxes that are claimed in order. The client offers only the step that the server
// names as next, so a step without a box is never named.
#pragma once

#include <vector>

#include "server/rules/Visit.h"

namespace vorak::server {

class Track {
public:
    struct Step {
        int id = 0;
        int need = 0;  // the progress from which it is reached
        int box = 0;
    };

    static Track RubiesSpent();
    static Track RubiesBought();
    static Track HallDamage();
    static Track Trophies();
    static Track RegionStars(int regionType);
    static Track LevelPass(bool premium);
    static Track Pass(const SeasonPass& pass, bool premium);

    // The first step from `from` on that has a box; one past the last when there is none.
    int Next(int from) const;
    // Opens the next step's box and moves `next` past it. Refuses when `progress` has not reached it.
    void Claim(Visit& visit, int& next, int progress) const;

private:
    template <class Table>
    static Track OfTiers();
    const Step* Find(int from) const;

    std::vector<Step> steps_;
};

void Advance(TierProgress& progress, int amount);

// The index of the bonus chest, which follows the pass's steps.
int LastPassStep(const SeasonPass& pass);
// The points that finish the current step, or that buy one bonus chest.
int PassStepPoints(const SeasonPass& pass);
int PassBonusBox(const SeasonPass& pass);
void GainPassPoints(SeasonPass& pass, int points);

}  // namespace vorak::server
