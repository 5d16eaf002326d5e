// What play has given by each stage, worked out from the reward tables. Its player clears each stage once, claims
// what that earns, levels every hero that it can and fields the five strongest. It buys nothing and awakens nobody.
#pragma once

#include <map>
#include <vector>

#include "soak/Dice.h"
#include "support/app/BattleScene.h"

namespace vorak {

class Campaign {
public:
    static constexpr int kStagesOfARegion = 10;
    static constexpr int kSquadSize = 5;

    struct Leg {
        int region;
        int difficulty;

        int FirstStage() const { return LastStage() - kStagesOfARegion + 1; }
        int LastStage() const { return region * kStagesOfARegion; }
    };
    // The order in which the chapter quests lead through the regions.
    static constexpr Leg kRoute[]{{1, Difficulty::Normal}, {2, Difficulty::Normal},   {1, Difficulty::Hard},
                                  {3, Difficulty::Normal}, {2, Difficulty::Hard},     {1, Difficulty::VeryHard},
                                  {4, Difficulty::Normal}, {3, Difficulty::Hard},     {2, Difficulty::VeryHard},
                                  {4, Difficulty::Hard},   {3, Difficulty::VeryHard}, {4, Difficulty::VeryHard}};

    // The first try at that stage. The seed decides the luck of the boxes and of the battle.
    static BattleSetup Reach(int stage, int difficulty, int seed);

    // What the player holds once the normal stages up to that one are cleared.
    struct Purse {
        // All the gold that play has given, spent or not.
        int goldEarned = 0;
        // Of that, what the stages' own boxes gave.
        int goldOfRuns = 0;
        // Of the squad, the strongest first.
        std::vector<int> levels;
    };
    static Purse After(int stage, int seed);

private:
    struct Hero {
        int level = 0;
        int cards = 0;
    };

    explicit Campaign(int seed);

    void Clear(int stage, int difficulty);
    void BeginDay();
    void OpenDailyChests();
    void GainPoints(int points);
    void Open(int box);
    void LevelUp();
    std::vector<int> StrongestFirst() const;

    Dice dice_;
    Json economy_;
    std::map<int, Hero> heroes_;
    int gold_ = 0;
    int goldEarned_ = 0;
    int goldOfRuns_ = 0;
    int playerLevel_ = 1;
    int playerExp_ = 0;
    int clears_ = 0;
    int day_ = 0;
    int passStep_ = 0;
    int passPoints_ = 0;
};

}  // namespace vorak
