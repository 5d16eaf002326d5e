/*
 * Checks the tables that make up the world: stages and their waves, the arena, the tutorial, the
 * level ladders and the reward boxes. Most tests follow ids from one table into the next, from a
 * region to its waves, monster sets and monsters, or from a box to its reward pieces. The tutorial
 * test goes further and plays the scripted cards against the first monster with the real numbers.
 * A change of balance in a hero, card or monster can therefore fail here although each table is
 * sound by itself.
 */
#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "ContentTest.h"
#include "foundation/Arithmetic.h"
#include "foundation/GameTypes.h"

namespace vorak {
namespace {

using testing::Contains;
using testing::Each;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// An offer id divided by 10000 gives 2 for 20000 to 29999. Such an offer needs no row in
// StageSkillSetCsv, while other offers do.
constexpr int kCharacterOffer = 2;
constexpr int kTutorialHero = 200012;

class WorldContent : public ContentTest {
protected:
    template <class Csv>
    static void ExpectIdsFrom(int first) {
        // The parameter itself counts along and does not catch up after a gap: ids 0, 1, 3, 4 fail
        // at 3 and again at 4.
        for (const auto& row : Rows<Csv>()) EXPECT_EQ(row.id, first++) << Csv::Name();
    }
};

TEST_F(WorldContent, TheMapFitsItsPages) {
    int id = 1;
    for (const auto& stage : Stages()) {
        EXPECT_EQ(stage.id, id++);
        EXPECT_TRUE(StageSkillCsv::Exist(stage.hardStageSkill)) << stage.id;
        EXPECT_TRUE(StageSkillCsv::Exist(stage.veryHardStageSkill)) << stage.id;
        EXPECT_GT(stage.hardOpen, stage.id);
        EXPECT_GE(stage.veryHardOpen, stage.hardOpen);
        // Stage ids run from 1 without a gap, so one past their number is the first id beyond the
        // map: with 60 stages a mode opens at 61 at the latest.
        EXPECT_LE(stage.veryHardOpen, std::ssize(Stages()) + 1);
    }
    // Counts on across the themes without starting again, so the region types form one unbroken
    // run in the order of the rows. The first theme sets the largest number of regions a theme may
    // have.
    int regionType = ThemeCsv::At(0).regionTypes.at(0);
    for (const auto& theme : Rows<ThemeCsv>()) {
        EXPECT_LE(theme.regionTypes.size(), ThemeCsv::At(0).regionTypes.size());
        for (int region : theme.regionTypes) {
            EXPECT_EQ(region, regionType++);
            EXPECT_THAT(RegionCsv::GetRegion(region), SizeIs(10));
            EXPECT_THAT(RegionRewardCsv::At(region).rewardId, SizeIs(3));
        }
    }
    EXPECT_EQ(GlobalCsv::GetIntList("STAGE_CLEAR_REWARD_CONDITION"), (std::vector{10, 20, 25}));
    for (int box : GlobalCsv::GetIntList("STAGE_CLEAR_REWARD")) {
        // Goes from the box to its first slot, from there to the reward piece, and takes the type
        // of that piece as a hero id.
        EXPECT_TRUE(CharacterCsv::Exist(RewardPieceCsv::At(RewardGachaCsv::At(box).gachaValue.At(0, 0)).type));
    }
}

TEST_F(WorldContent, WavesFitTheBattleAndItsOffers) {
    for (const auto& set : Rows<MonsterSetCsv>()) {
        EXPECT_THAT(set.monsterSet, SizeIs(testing::AnyOf(1, 2, 3))) << set.id;
    }
    for (const auto& region : Rows<RegionCsv>()) {
        for (int id : region.wave) {
            SCOPED_TRACE(id);
            const auto& wave = WaveSetCsv::At(id);
            EXPECT_THAT(wave.difficultyAtk, SizeIs(3));
            EXPECT_THAT(wave.difficultyHp, SizeIs(3));
            for (int difficulty : {Difficulty::Normal, Difficulty::Hard, Difficulty::VeryHard}) {
                const std::vector<int> offers = wave.GetSubEvent(difficulty);
                EXPECT_THAT(offers, SizeIs(testing::AnyOf(0, 3)));
                for (int offer : offers) {
                    EXPECT_TRUE(offer / 10000 == kCharacterOffer || StageSkillSetCsv::Exist(offer));
                }
            }
            if (wave.rewardEventValue.empty()) continue;

            // The client rolls these boxes itself, so the server can only agree with it on fixed amounts.
            EXPECT_LT(region.id, kPvPRegion);
            // Stage skills hold the ids from 7000 to 8999, as checked below, so a box id under
            // 7000 cannot be taken for one.
            EXPECT_LT(wave.rewardEventValue.at(0), 7000);
            const IntGrid& slots = RewardGachaCsv::At(wave.rewardEventValue.at(0)).gachaValue;
            // An amount is fixed when min equals max: 100 to 100 passes, 100 to 200 fails.
            EXPECT_THAT(slots.Column(1), Each(0));
            for (int piece : slots.Column(0)) EXPECT_EQ(RewardPieceCsv::At(piece).min, RewardPieceCsv::At(piece).max);
        }
    }
    for (const auto& skill : Rows<StageSkillCsv>()) {
        EXPECT_TRUE(skill.id >= 7000 && skill.id < 9000) << skill.id;
        EXPECT_FALSE(PlayerSkillCsv::Exist(skill.id)) << "cards and stage skills share their name keys";
    }
}

// A region is a journey: each stage opens on its own line-up, new foes come in its second half, and the scenery
// moves on (stages 1, 4 and 7 stand in different places of the land). A foe is told by its figure: two rows on one
// picture look alike to a player.
TEST_F(WorldContent, EachRegionMovesOnThroughNewPlacesAndFoes) {
    // Counted by position in the region: indices 0 to 4 are the first half, 5 to 9 the second.
    constexpr int kFirstHalf = 5;
    for (const auto& theme : Rows<ThemeCsv>()) {
        for (int region : theme.regionTypes) {
            SCOPED_TRACE(testing::Message() << "region " << region);
            const auto stages = RegionCsv::GetRegion(region);
            // Has to stop the test, since stages 0, 3 and 6 are indexed without a check further
            // down.
            ASSERT_THAT(stages, SizeIs(10));
            std::set<std::vector<int>> openings;
            std::set<std::string> figures;
            std::set<std::string> early;
            std::set<std::string> late;
            std::set<std::string> places;
            for (std::size_t index = 0; index < stages.size(); ++index) {
                const auto& stage = stages[index];
                for (int set : WaveSetCsv::At(stage.wave.at(0)).mainEventValue.Column(0)) {
                    std::vector<int> lineUp = MonsterSetCsv::At(set).monsterSet;
                    // Sorted so that order does not matter: monsters 3, 1 and monsters 1, 3 are
                    // one line-up. Each set of the first wave counts as an opening, so two equal
                    // sets within one stage fail as well.
                    std::ranges::sort(lineUp);
                    EXPECT_TRUE(openings.insert(lineUp).second) << "stage " << stage.id << " opens like an earlier one";
                }
                for (int id : stage.wave) {
                    const auto& wave = WaveSetCsv::At(id);
                    EXPECT_EQ(wave.bgName, stage.bgName) << "wave " << id;
                    for (const auto& monster : MonstersOf(id)) {
                        figures.insert(monster.resName);
                        // Foes of a boss wave count among the figures of the region but in neither
                        // half, so a new boss alone does not make the second half new.
                        if (!wave.isBoss) (index < kFirstHalf ? early : late).insert(monster.resName);
                    }
                }
                places.insert(stage.bgName);
            }
            EXPECT_GE(figures.size(), 7u);
            // One figure that the first half lacks is enough. In a region of stages 11 to 20 the
            // message names stage 11 + 5 - 1 = 15.
            EXPECT_THAT(late, testing::Contains(
                                  testing::Truly([&](const std::string& figure) { return !early.contains(figure); })))
                << "nothing new after stage " << stages.front().id + kFirstHalf - 1;
            EXPECT_GE(places.size(), 3u);
            const std::set<std::string> milestones = {stages[0].bgName, stages[3].bgName, stages[6].bgName};
            EXPECT_THAT(milestones, SizeIs(3)) << "stages 1, 4 and 7 of the region look alike";
        }
    }
}

TEST_F(WorldContent, TheArenaMonsterStandsAloneNeverDiesAndGrows) {
    constexpr int kGainEnrage = 200570;
    ASSERT_EQ(RegionCsv::At(kPvPRegion).wave, std::vector{10000});
    const auto& wave = WaveSetCsv::At(10000);
    for (int set : wave.mainEventValue.Column(0)) EXPECT_THAT(MonsterSetCsv::At(set).monsterSet, SizeIs(1));
    for (const auto& monster : MonstersOf(wave.id)) {
        EXPECT_GT(monster.hp * wave.difficultyAtk.at(0), 1e6);
        EXPECT_THAT(PiecesOf(monster), Contains(kGainEnrage));
    }
    // Burn and Death take a share of any monster's life, however large.
    for (const auto& card : Rows<PlayerSkillCsv>()) {
        // The ban holds for the whole card table, whatever the aim of the piece, because KindOf
        // drops the last digit.
        for (int piece : card.value.Column(0)) EXPECT_THAT(KindOf(piece), Not(testing::AnyOf(20026, 20031)));
    }
}

TEST_F(WorldContent, TheTutorialScriptWorksOut) {
    // Whole piece ids, aim digit included, so a hit of the same kind with another aim does not
    // pass for kHit.
    constexpr int kHit = 100001;
    constexpr int kShield = 100150;
    constexpr int kWound = 200001;
    const auto starters = GlobalCsv::GetIntList("START_CHARATER");
    ASSERT_THAT(starters, SizeIs(5));
    EXPECT_THAT(starters, Not(Contains(kTutorialHero)));
    EXPECT_EQ(GlobalCsv::GetInt("MAX_CARD"), 3);
    EXPECT_EQ(GlobalCsv::GetInt("ACTION_POINT_MAX"), 4);

    // Finds a card by the starter's place in START_CHARATER and the card's place in skillId.
    // Changing the order of either list changes which cards are played below.
    const auto card = [&](int starter, int index) {
        return PlayerSkillCsv::At(CharacterCsv::At(starters.at(starter)).skillId.at(index));
    };
    const std::vector played = {card(0, 1), card(0, 2), card(2, 0), card(2, 1), card(4, 1)};
    EXPECT_EQ(played[0].cost, 0);
    EXPECT_GT(played[1].cost, 0);

    const auto& stage = RegionCsv::At(1);
    const auto& firstWave = WaveSetCsv::At(stage.wave.at(0));
    ASSERT_THAT(MonstersOf(firstWave.id), SizeIs(1));
    const auto monster = MonstersOf(firstWave.id).front();
    EXPECT_EQ(PiecesOf(monster), std::set{kHit});

    int attack = 0;
    for (int starter : starters) attack += CharacterStatCsv::At(CharacterCsv::At(starter).statId).atk;
    int mana = GlobalCsv::GetInt("ADD_MANA_SKIP");
    long hp = std::lround(monster.hp * firstWave.difficultyAtk.at(0));
    int wound = 0;
    // Plays the cards in the order of the script. The monster must still live before each one and
    // be dead after the fifth, so attack that is too high fails as surely as attack that is too
    // low.
    for (const auto& next : played) {
        EXPECT_GT(hp, 0) << "dead before " << next.name;
        EXPECT_THAT(next.subValue, IsEmpty());
        mana -= next.cost;
        for (int row = 0; row < next.value.Rows(); ++row) {
            const int piece = next.value.At(row, 0);
            EXPECT_THAT(piece, testing::AnyOf(kHit, kShield, kWound));
            // The wound is set, not added up, and raises only the hits in later rows and cards.
            if (piece == kWound) wound = ConditionCsv::At(0).value.at(0);
            if (piece != kHit) continue;
            const int damage = PercentOf(next.value.At(row, 1), attack);
            // With a team attack of 50, a hit of 120 percent does 60; under a wound of 50 it takes
            // off 60 + 30 = 90.
            hp -= damage + PercentOf(wound, damage);
        }
    }
    // Looked at once at the end, which covers the steps between as long as no cost is negative.
    EXPECT_GE(mana, 0);
    EXPECT_LE(hp, 0);

    EXPECT_NE(firstWave.subEventValue.at(1) / 10000, kCharacterOffer);
    for (int set : WaveSetCsv::At(stage.wave.at(1)).mainEventValue.Column(0)) {
        EXPECT_GE(MonsterSetCsv::At(set).monsterSet.size(), 2u);
    }
    // Each of these would put a notice or a refusal in the script's way.
    EXPECT_THAT(stage.vorakWarning, IsEmpty());
    EXPECT_FALSE(RegionCsv::CheckOpenStage(1));
    for (int wave : stage.wave) {
        EXPECT_THAT(WaveSetCsv::At(wave).turnEvent, IsEmpty());
        for (const auto& each : MonstersOf(wave)) EXPECT_THAT(PiecesOf(each), Each(testing::AnyOf(kHit, kShield)));
    }
    const int heroLevel = CharacterLevelCsv::GetStartLevelFromGrade(CharacterCsv::At(kTutorialHero).grade);
    // The experience from one upgrade of the tutorial hero at its starting level must stay below
    // what player level 1 needs, so that this upgrade alone does not raise the player's level.
    EXPECT_LT(CharacterLevelCsv::At(heroLevel).upgradeGetExp, PlayerLevelCsv::At(1).nextExp);
}

TEST_F(WorldContent, NoLevelUpJumpsOverAModesOpeningLevel) {
    for (const char* key : {"CAVE_OPEN_LEVEL", "TOWER_OPEN_LEVEL", "HALL_OPEN_LEVEL"}) {
        for (const auto& level : Rows<CharacterLevelCsv>()) {
            // One upgrade may give no more than the opening level itself takes. If that level
            // needs 100 and the player is one point short of it, a gain of 100 leaves 99 and stops
            // there, while 101 would pass straight through.
            EXPECT_LE(level.upgradeGetExp, PlayerLevelCsv::At(GlobalCsv::GetInt(key)).nextExp) << key;
        }
    }
}

TEST_F(WorldContent, LaddersAreNumberedWithoutGapsAndEndOpen) {
    ExpectIdsFrom<ThemeCsv>(0);
    ExpectIdsFrom<AINameCsv>(0);
    ExpectIdsFrom<PvPRankCsv>(1);
    ExpectIdsFrom<EventRubyConsumeCsv>(0);
    ExpectIdsFrom<EventRubyChargeCsv>(0);
    ExpectIdsFrom<HallMissionRewardCsv>(0);
    // -1 as the upper bound of the last row means that there is none, so a value beyond the row
    // before it still finds a place.
    EXPECT_THAT(
        (std::vector{PlayerLevelCsv::Last().nextExp, PvPRankCsv::Last().maxTrophy, EventRubyConsumeCsv::Last().max,
                     EventRubyChargeCsv::Last().max, HallMissionRewardCsv::Last().max, TowerRewardCsv::Last().rankMax,
                     HallRewardCsv::Last().rankMax}),
        Each(-1));
    for (const auto& season : Rows<SeasonPassCsv>()) EXPECT_THAT(season.rewardInfo.Column(2), Each(testing::Gt(0)));
    for (const auto& mission : Rows<MissionCsv>()) EXPECT_THAT(mission.id / 1000, testing::AnyOf(1, 2));
    EXPECT_TRUE(AICsv::FindFirst([](const auto& deck) { return deck.minLevel <= 5; }));
}

TEST_F(WorldContent, BoxesGiveThingsThatExistAndEveryPortraitIsInOne) {
    EXPECT_EQ(RewardGachaCsv::At(1).spineBoxName, "normal");
    std::set<int> rewards;
    for (const auto& box : Rows<RewardGachaCsv>()) {
        EXPECT_EQ(RewardTypeOf(box.id), RewardType::Package);
        for (int id : box.gachaValue.Column(0)) {
            const auto& piece = RewardPieceCsv::At(id);
            rewards.insert(piece.type);
            if (RewardTypeOf(piece.type) == RewardType::Character) EXPECT_TRUE(CharacterCsv::Exist(piece.type));
            if (RewardTypeOf(piece.type) != RewardType::Package) continue;
            // The last digit of a package's type is the grade of the heroes it gives.
            const auto heroes = CharacterCsv::FindAll([&](const auto& hero) { return hero.grade == piece.type % 10; });
            EXPECT_GE(piece.charMin, 1) << id;
            // The smaller number is the limit: with a min of 10 and four heroes of the grade,
            // charMax may be 4 at most.
            EXPECT_LE(piece.charMax, std::min<int>(piece.min, std::ssize(heroes))) << id;
        }
    }
    // Has to wait until all boxes are gathered, as a portrait may lie in any one of them. The set
    // holds the types of the reward pieces, not their ids.
    for (const auto& profile : Rows<CharacterProfileCsv>()) EXPECT_THAT(rewards, Contains(profile.id));
}

}  // namespace
}  // namespace vorak
