/*
 * Takes a stage from start to end and serves the rankings and region rewards built on it.
 * StartStage charges stamina and opens a run that remembers stage and difficulty; EndStage closes
 * it, checks the client's report against the run and the tables, and then pays. The account's
 * latestStage holds the first uncleared stage of each difficulty: it decides what is open, moves
 * on in Clear, and is turned into stars for the region rewards.
 */
#include "server/endpoints/Endpoints.h"
#include "server/rules/Goals.h"
#include "server/rules/Tracks.h"
#include "server/rules/Wallet.h"
#include "server/store/Store.h"
#include "server/wire/Records.h"
#include "tables/Formulas.h"
#include "tables/Tables.h"

namespace vorak::server {
namespace {

constexpr int kStageBoardRows = 5;

int NamedDifficulty(const Params& params) {
    return params.Int("difficulty", Difficulty::Normal, Difficulty::VeryHard);
}

const RegionCsv::Data& NamedStage(const Params& params, const char* key) {
    // An id inside the range may still have no row in the table, which is why the result is
    // checked as well.
    const auto* stage = RegionCsv::Find(params.Int(key, 1, RegionCsv::kExploreIdLimit - 1));
    Require(stage != nullptr, ErrorCode::BadRequest);
    return *stage;
}

bool IsOpen(const Account& account, const RegionCsv::Data& stage, int difficulty) {
    // Normal progress must have reached the stage that opens this difficulty, and the stage may
    // not lie beyond the first uncleared one there. Stage 7 with a hardOpen of 20 needs at least
    // 20 on normal and 7 on hard. The array is indexed by difficulty, so its order has to follow
    // the Difficulty values.
    const std::array opensAt{stage.id, stage.hardOpen, stage.veryHardOpen};
    return opensAt.at(difficulty) <= account.latestStage[Difficulty::Normal] &&
           stage.id <= account.latestStage.at(difficulty);
}

// Each wave with an event offers at most its own box, so the boxes of a run are some of these, in this order.
bool CanGive(const RegionCsv::Data& stage, int difficulty, const std::vector<int>& boxes) {
    auto box = boxes.begin();
    for (int waveId : stage.wave) {
        const auto& wave = WaveSetCsv::At(waveId);
        const bool offersBox = !wave.GetSubEvent(difficulty).empty() && !wave.rewardEventValue.empty();
        // Taking the earliest matching wave is enough, as it leaves the most waves for the
        // remaining boxes. If the waves offer 5, 8, 5, then {8, 5} and {5, 5} pass, but {8, 8}
        // leaves its second 8 unmatched. An empty list passes too.
        if (offersBox && box != boxes.end() && *box == wave.rewardEventValue.front()) ++box;
    }
    return box == boxes.end();
}

void GrantFirstClear(Visit& visit, int stageId) {
    Account& account = visit.account;
    const std::vector<int> stages = GlobalCsv::GetIntList("STAGE_CLEAR_REWARD_CONDITION");
    const auto found = std::ranges::find(stages, stageId);
    // The insert succeeds once per stage, which keeps the reward from being paid again. The two
    // settings are parallel lists: the stage's position in the first picks the box from the
    // second.
    if (found != stages.end() && account.stageClearRewards.insert(stageId).second) {
        OpenBox(visit, GlobalCsv::GetIntList("STAGE_CLEAR_REWARD").at(found - stages.begin()));
    }
    const Shop& shop = visit.catalogue.shop;
    if (stageId == shop.newUserOfferStage)
        account.newUserPackageEndTs = visit.now + shop.newUserOfferDays * kSecondsPerDay;
}

void Clear(Visit& visit, int stageId, int difficulty, int milliseconds, int deckIndex) {
    int& latest = visit.account.latestStage.at(difficulty);
    // Clearing stage 6 while latest is 6 moves it to 7; replaying an earlier stage leaves progress
    // alone. The scores below are offered to the boards in both cases.
    if (stageId == latest) {
        ++latest;
        if (difficulty == Difficulty::Normal) GrantFirstClear(visit, stageId);
    }
    const Score score{.merit = StageMerit(stageId, milliseconds),
                      .reached = stageId,
                      .milliseconds = milliseconds,
                      .squad = SquadOf(visit.account, deckIndex)};
    KeepBest(visit, ProgressBoard(difficulty), score);
    KeepBest(visit, StageBoard(stageId, difficulty), score);
}

Json StartStage(Visit& visit, const Params& params) {
    const auto& stage = NamedStage(params, "regionCsvId");
    const int difficulty = NamedDifficulty(params);
    Require(IsOpen(visit.account, stage, difficulty), ErrorCode::Locked);
    Spend(visit, Goods::Stamina, stage.needStamina);
    BeginRun(visit, {.kind = RunKind::Stage, .stage = stage.id, .difficulty = difficulty});
    return {};
}

Json EndStage(Visit& visit, const Params& params) {
    Account& account = visit.account;
    const auto& stage = NamedStage(params, "regionCsvId");
    const int difficulty = NamedDifficulty(params);
    const bool cleared = params.Bool("isClear");
    const std::vector<int> boxes = params.Ints("reward");
    EndRun(visit, RunKind::Stage);
    // EndRun has compared only the kind. Stage and difficulty are still in the closed run and have
    // to match the report too.
    Require(account.run.stage == stage.id && account.run.difficulty == difficulty, ErrorCode::NoRunStarted);
    Require(CanGive(stage, difficulty, boxes), ErrorCode::ImpossibleResult);

    // The points are worked out here; the client's number only has to be one that a run can give.
    Require(params.Int("point") <= GlobalCsv::GetInt("REWARD_POINT_WIN"), ErrorCode::ImpossibleResult);
    // Has to come before Clear, which may raise latestStage; the formulas would then get the
    // progress after this run instead of before it.
    Grant(visit, Goods::Point,
          (cleared ? StageClearPoint : StageLosePoint)(account.latestStage.at(difficulty), stage.id));

    if (cleared) Clear(visit, stage.id, difficulty, params.Int("duration"), DeckIndex(visit, params));
    // Opened for a lost run as well as for a cleared one.
    for (int box : boxes) OpenBox(visit, box);
    ReportMissions(visit, params);
    return {{"nuPackageTime", account.newUserPackageEndTs}, {"stageClearReward", account.stageClearRewards}};
}

Json ProgressRanking(Visit& visit, const Params& params) {
    const int difficulty = NamedDifficulty(params);
    const std::string board = ProgressBoard(difficulty);
    return {{"difficulty", difficulty},
            {"board", wire::Array(visit.store.Top(board, wire::kBoardRows), wire::StageRow)},
            {"myRank", wire::StageRow(wire::OwnStanding(visit, board))}};
}

Json StageRanking(Visit& visit, const Params& params) {
    const int difficulty = NamedDifficulty(params);
    const int stage = NamedStage(params, "stage").id;
    return {{"difficulty", difficulty},
            {"stage", stage},
            {"board", wire::Array(visit.store.Top(StageBoard(stage, difficulty), kStageBoardRows), wire::StageRow)}};
}

Json ClaimRegionReward(Visit& visit, const Params& params) {
    Account& account = visit.account;
    const int region = params.Int("regionType");
    Require(RegionRewardCsv::Exist(region), ErrorCode::BadRequest);
    int stars = 0;
    for (const auto& stage : RegionCsv::GetRegion(region)) {
        // One star for each difficulty on which the stage is cleared. Stage 4 with latest stages
        // of 6, 4 and 1 earns one star, as 4 is below 6 but not below 4 or 1.
        for (int latest : account.latestStage) stars += stage.id < latest ? 1 : 0;
    }
    Track::RegionStars(region).Claim(visit, account.nextRegionReward[region], stars);
    Record(account, Deed::ClaimRegionReward);
    return {{"regionReward", wire::RegionRewards(account)}};
}

}  // namespace

Endpoints StageEndpoints() {
    return {{"play/game/start", StartStage},
            {"play/game/end", EndStage},
            {"play/game/rank", ProgressRanking},
            {"play/game/stageRank", StageRanking},
            {"play/region/reward", ClaimRegionReward}};
}

}  // namespace vorak::server
