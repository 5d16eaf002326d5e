/*
 * Works out an account by clearing stages one after another against the tables. Reach and After
 * each build a Campaign, send stages through Clear in order and then read the state that has built
 * up. Clear opens boxes with Open, which adds gold and cards, and ends in LevelUp, which spends
 * them and may open more. The draws share one Dice, so a change in the order of steps changes what
 * a seed gives.
 */
#include "soak/Campaign.h"

#include <algorithm>

#include "platform/Files.h"
#include "platform/Paths.h"
#include "player/CharacterData.h"
#include "tables/Formulas.h"
#include "tables/Tables.h"
#include "tables/rewards/RewardRoll.h"

namespace vorak {
namespace {

constexpr int kClearsADay = 20;
constexpr int kClearsAMission = 2;
constexpr int kDailyMission = 1001;
constexpr int kClearStageTask = 1;
constexpr int kPass = 1;
constexpr int kCertain = 10000;

}  // namespace

// Clears whole legs of kRoute until one has the wanted difficulty and reaches the stage, then
// stops just short of it. Stage 15 at Hard clears 1-10 and 11-20 at Normal, 1-10 at Hard, 21-30 at
// Normal, then 11-14 at Hard.
BattleSetup Campaign::Reach(int stage, int difficulty, int seed) {
    Campaign play(seed);
    for (const Leg& leg : kRoute) {
        const bool isLast = leg.difficulty == difficulty && stage <= leg.LastStage();
        for (int id = leg.FirstStage(); id <= (isLast ? stage - 1 : leg.LastStage()); ++id)
            play.Clear(id, leg.difficulty);
        if (isLast) break;
    }

    BattleSetup setup{.stage = stage,
                      .difficulty = difficulty,
                      .squad = play.StrongestFirst(),
                      .playerLevel = play.playerLevel_,
                      .seed = seed};
    setup.squad.resize(kSquadSize);
    for (const auto& [id, hero] : play.heroes_) setup.levels[id] = hero.level;
    return setup;
}

Campaign::Purse Campaign::After(int stage, int seed) {
    Campaign play(seed);
    for (int id = 1; id <= stage; ++id) play.Clear(id, Difficulty::Normal);
    Purse purse{.goldEarned = play.goldEarned_, .goldOfRuns = play.goldOfRuns_};
    std::vector<int> squad = play.StrongestFirst();
    // A plain resize to five would pad a shorter list with zeros, and the loop would then look up
    // hero 0.
    squad.resize(std::min<std::size_t>(squad.size(), kSquadSize));
    for (const int id : squad) purse.levels.push_back(play.heroes_.at(id).level);
    return purse;
}

Campaign::Campaign(int seed)
    : dice_(seed), economy_(Json::parse(Files::Read(Paths::Assets() / "server/economy.json").value())) {
    gold_ = goldEarned_ = economy_.at("startGold");
    for (const int id : GetStarterIds()) heroes_[id] = {.level = 1};
}

void Campaign::Clear(int stage, int difficulty) {
    if (++clears_ == 1) Open(economy_.at("firstMailBox"));
    // The first day is the one on which the account was made: its attendance gift comes before any stage is cleared.
    if (clears_ % kClearsADay == 1) BeginDay();
    // A box is taken whenever a wave offers one.
    for (const int waveId : RegionCsv::At(stage).wave) {
        const auto& wave = WaveSetCsv::At(waveId);
        if (wave.GetSubEvent(difficulty).empty() || wave.rewardEventValue.empty()) continue;
        if (dice_.Between(0, kCertain - 1) >= wave.rewardEventValue.at(1)) continue;
        // Measured around Open, so that only the gold of wave boxes counts as gold of runs.
        const int before = goldEarned_;
        Open(wave.rewardEventValue.at(0));
        goldOfRuns_ += goldEarned_ - before;
    }
    GainPoints(StageClearPoint(stage, stage));
    OpenDailyChests();
    if (stage % kStagesOfARegion == 0)
        Open(RegionRewardCsv::At(RegionCsv::At(stage).regionType).rewardId.at(difficulty));

    if (difficulty == Difficulty::Normal) {
        const std::vector<int> gifts = GlobalCsv::GetIntList("STAGE_CLEAR_REWARD_CONDITION");
        if (const auto gift = std::ranges::find(gifts, stage); gift != gifts.end())
            Open(GlobalCsv::GetIntList("STAGE_CLEAR_REWARD").at(gift - gifts.begin()));

        // A chapter counts as done with its stage.
        const auto* task = QuestCsv::FindFirst(
            [stage](const auto& row) { return row.subType == kClearStageTask && row.value == stage; });
        for (const auto& [id, quest] : QuestCsv::data) {
            if (task && quest.type == task->type) Open(quest.gachaId);
        }
    }
    LevelUp();
}

void Campaign::BeginDay() {
    // Attendance rows count from 1 and wrap round: with seven rows, day_ 6 takes row 7 and day_ 7
    // takes row 1.
    Open(EventAttendanceCsv::At(day_++ % static_cast<int>(EventAttendanceCsv::data.size()) + 1).gachaId);
    GainPoints(economy_.at("dailyMissions").get<int>() * MissionCsv::At(kDailyMission).rewardCount);
}

// The day's missions are done one every few clears, and a chest opens with its share of them.
void Campaign::OpenDailyChests() {
    const int clearsToday = (clears_ - 1) % kClearsADay + 1;
    const std::vector<int> needs = GlobalCsv::GetIntList("DAILY_REWARD_CONDITION");
    for (std::size_t slot = 0; slot < needs.size(); ++slot) {
        // Equality opens a chest once a day. A need of 3 is met at the day's clear 6, and a need
        // of 0 at its first.
        if (clearsToday == std::max(1, needs.at(slot) * kClearsAMission)) Open(economy_.at("dailyChests").at(slot));
    }
}

// The last row is the bonus chest, which repeats.
void Campaign::GainPoints(int points) {
    const IntGrid& steps = SeasonPassCsv::At(kPass).rewardInfo;
    // One gain may pay for several steps: 250 points at 100 a step open two boxes and leave 50.
    // The last row must cost more than zero, or the loop would not end.
    for (passPoints_ += points; passPoints_ >= steps.At(passStep_, SeasonPassCsv::kPoints);) {
        passPoints_ -= steps.At(passStep_, SeasonPassCsv::kPoints);
        Open(steps.At(passStep_, SeasonPassCsv::kNormalBox));
        passStep_ = std::min(passStep_ + 1, steps.Rows() - 1);
    }
}

void Campaign::Open(int box) {
    // The roller's upper bound is exclusive and that of Between inclusive, hence the minus one.
    for (const RewardData& reward :
         RollRewardBox(box, 0, [this](int min, int max) { return dice_.Between(min, max - 1); })) {
        if (reward.id == Goods::Gold) {
            gold_ += reward.value;
            goldEarned_ += reward.value;
        }
        if (RewardTypeOf(reward.id) != RewardType::Character) continue;
        // The first card is the hero itself.
        const Hero fresh{.level = CharacterData::Make(reward.id)->level, .cards = -1};
        // An owned hero keeps its level and just gains cards, as try_emplace leaves it alone. Five
        // cards of a new hero count as 4, of an owned one as 5.
        heroes_.try_emplace(reward.id, fresh).first->second.cards += reward.value;
    }
}

void Campaign::LevelUp() {
    // The list is a copy, so heroes that Open adds below do not disturb the loop and wait for the
    // next clear. Map references survive insertion, so hero stays valid too.
    for (const int id : StrongestFirst()) {
        for (Hero& hero = heroes_.at(id); hero.level < CharacterLevelCsv::MAX_LEVEL; ++hero.level) {
            const auto& step = CharacterLevelCsv::At(hero.level);
            const int cards = CharacterLevelCsv::GetNextExp(CharacterCsv::At(id).grade, hero.level);
            if (hero.cards < cards || gold_ < step.upgradeCost) break;
            hero.cards -= cards;
            gold_ -= step.upgradeCost;

            const int before = playerLevel_;
            int nextExp = PlayerLevelCsv::At(playerLevel_).nextExp;
            PlayerLevelCsv::GetExpResult(step.upgradeGetExp, playerLevel_, playerExp_, nextExp);
            if (playerLevel_ > before && EventLevelUpCsv::Exist(playerLevel_))
                Open(EventLevelUpCsv::At(playerLevel_).normalGachaId);
        }
    }
}

// A multimap keeps heroes of equal strength, which a map would drop. With 700 hp, 50 atk and 30
// def the strength is 700 + 7 * 80 = 1260.
std::vector<int> Campaign::StrongestFirst() const {
    constexpr int kHpOfABlow = 7;
    std::multimap<int, int, std::greater<>> byStrength;
    for (const auto& [id, hero] : heroes_) {
        const CharacterPtr stats = CharacterData::Make(id, hero.level);
        byStrength.emplace(stats->hp + kHpOfABlow * (stats->atk + stats->def), id);
    }
    std::vector<int> ids;
    for (const auto& [strength, id] : byStrength) ids.push_back(id);
    return ids;
}

}  // namespace vorak
