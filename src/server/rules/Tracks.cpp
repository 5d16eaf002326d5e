/*
 * Builds reward tracks from the tables and claims their boxes. Each factory turns its rows into
 * steps of id, need and box; Find then picks the next step with a box, for both Next and Claim.
 * The track holds no progress: the caller keeps the position and hands it in. The pass functions
 * below read the same grid as the pass track, whose last row is the bonus chest.
 */
#include "server/rules/Tracks.h"

#include "server/rules/Wallet.h"
#include "tables/Tables.h"

namespace vorak::server {
namespace {

const IntGrid& GridOf(const SeasonPass& pass) {
    return SeasonPassCsv::At(Calendar::PassTableId(pass.number)).rewardInfo;
}

}  // namespace

template <class Table>
Track Track::OfTiers() {
    Track track;
    for (const auto& [id, row] : Table::data) track.steps_.push_back({id, row.min, row.gachaId});
    return track;
}

Track Track::RubiesSpent() {
    return OfTiers<EventRubyConsumeCsv>();
}

Track Track::RubiesBought() {
    return OfTiers<EventRubyChargeCsv>();
}

Track Track::HallDamage() {
    return OfTiers<HallMissionRewardCsv>();
}

Track Track::Trophies() {
    Track track;
    for (const auto& [id, row] : PvPRankCsv::data) track.steps_.push_back({id, row.minTrophy, row.gachaId});
    return track;
}

Track Track::RegionStars(int regionType) {
    const int gap = GlobalCsv::GetInt("REGION_REWARD_GAP");
    Track track;
    for (int index = 0; int box : RegionRewardCsv::At(regionType).rewardId) {
        // With a gap of 10, the boxes need 10, 20 and 30 stars.
        track.steps_.push_back({index, gap * (index + 1), box});
        ++index;
    }
    return track;
}

Track Track::LevelPass(bool premium) {
    Track track;
    for (const auto& [level, row] : EventLevelUpCsv::data) {
        track.steps_.push_back({level, level, premium ? row.premiumGachaId : row.normalGachaId});
    }
    return track;
}

Track Track::Pass(const SeasonPass& pass, bool premium) {
    const IntGrid& grid = GridOf(pass);
    const int column = premium ? SeasonPassCsv::kPremiumBox : SeasonPassCsv::kNormalBox;
    Track track;
    // Leaves out the last row, which PassBonusBox reads. Step 0 needs no progress.
    for (int step = 0; step < grid.Rows() - 1; ++step) track.steps_.push_back({step, step, grid.At(step, column)});
    return track;
}

const Track::Step* Track::Find(int from) const {
    // Relies on the steps being in ascending order of id.
    const auto found =
        std::ranges::find_if(steps_, [from](const Step& step) { return step.id >= from && step.box != 0; });
    return found == steps_.end() ? nullptr : &*found;
}

int Track::Next(int from) const {
    if (const Step* step = Find(from)) return step->id;
    // With steps 0 to 4 and boxes only at 0 and 2, Next(1) gives 2 and Next(3) gives 5.
    return steps_.empty() ? from : steps_.back().id + 1;
}

void Track::Claim(Visit& visit, int& next, int progress) const {
    const Step* step = Find(next);
    Require(step && progress >= step->need, ErrorCode::NothingToClaim);
    // Moves on from the step found, not from the old position, so steps without a box are passed
    // over too.
    next = step->id + 1;
    OpenBox(visit, step->box);
}

void Advance(TierProgress& progress, int amount) {
    progress.amount = AddCapped(progress.amount, amount);
}

int LastPassStep(const SeasonPass& pass) {
    return GridOf(pass).Rows() - 1;
}

int PassStepPoints(const SeasonPass& pass) {
    // The step must lie within the grid, which is why CatchUp trims it when a table has become
    // shorter.
    return GridOf(pass).At(pass.step, SeasonPassCsv::kPoints);
}

int PassBonusBox(const SeasonPass& pass) {
    return GridOf(pass).At(LastPassStep(pass), SeasonPassCsv::kNormalBox);
}

void GainPassPoints(SeasonPass& pass, int points) {
    pass.points = AddCapped(pass.points, points);
    // The cost is read again for each step. From step 0 with costs of 100 and 150, 260 points lead
    // to step 2 with 10 left. At the last step points simply gather, to pay for bonus chests.
    while (pass.step < LastPassStep(pass) && pass.points >= PassStepPoints(pass)) {
        pass.points -= PassStepPoints(pass);
        ++pass.step;
    }
}

}  // namespace vorak::server
