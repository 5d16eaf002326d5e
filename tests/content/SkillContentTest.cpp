/*
 * Checks that the skill tables are used in full and keep rules that span several of them. A piece
 * id is read from column 0 of a skill grid, and KindOf drops its last digit, the aim, to give the
 * kind that most checks compare. One walk goes from the heroes and regions to the pieces a player
 * can meet; the other tests go through a table row by row. Kinds and condition ids are listed by
 * hand, so a new one is covered only once it is entered here.
 */
#include <algorithm>
#include <map>

#include "ContentTest.h"

namespace vorak {
namespace {

using testing::AnyOf;

// Lengths of three unbroken runs of kinds, each counted up from its first kind. A kind added at
// the end of a run stays untested until its count is raised; kConditions must also equal the
// number of rows in ConditionCsv.
constexpr int kActionKinds = 61;
constexpr int kConditions = 66;
constexpr int kPassiveKinds = 5;
constexpr int kAddCardKind = 10030;

// The kind that each conditional kind plays, aimed as it is itself.
const std::map<int, int> kInnerKind = {{10033, 10007}, {10034, 10007}, {10035, 10010}, {10036, 10010},
                                       {10037, 20000}, {10038, 20001}, {10039, 10000}, {10047, 10010},
                                       {10052, 20063}, {10057, 20003}, {10058, 20001}, {10060, 10010}};

class SkillContent : public ContentTest {
protected:
    // Walks from the heroes and the regions, so that a row which nothing names does not count.
    static std::set<int> PiecesAPlayerCanMeet() {
        std::set<int> pieces;
        std::set<int> cards;
        std::set<int> stageSkills;
        // Takes the piece from column 0 of each row. Column 1 is read as a card id only for
        // kAddCardKind; such cards are set aside and opened after the walk.
        const auto add = [&](const IntGrid& skill) {
            for (int row = 0; row < skill.Rows(); ++row) {
                pieces.insert(skill.At(row, 0));
                if (KindOf(skill.At(row, 0)) == kAddCardKind) cards.insert(skill.At(row, 1));
            }
        };

        for (const auto& hero : Rows<CharacterCsv>()) {
            for (int card : hero.skillId) add(PlayerSkillCsv::At(card).value);
            for (int id = hero.awakeningId; id != 0; id = AwakeningCsv::At(id).leaderSkillId) {
                add(AwakeningCsv::At(id).skill_value);
            }
        }
        for (const auto& region : Rows<RegionCsv>()) {
            stageSkills.insert({region.hardStageSkill, region.veryHardStageSkill, region.towerStageSkill});
            for (int id : region.wave) {
                const auto& wave = WaveSetCsv::At(id);
                if (!wave.turnEvent.empty()) pieces.insert(wave.turnEvent.at(1));
                for (int offer : wave.subEventValue) {
                    if (const auto* set = StageSkillSetCsv::Find(offer)) {
                        for (int skill : set->skillSet.Column(0)) stageSkills.insert(skill);
                    }
                }
                for (const auto& monster : MonstersOf(id)) {
                    for (int skill : SkillsOf(monster)) add(MonsterSkillCsv::At(skill).skill_value);
                }
            }
        }
        // 0 stands for no stage skill and has to go before the lookup, which expects a row for
        // each id.
        stageSkills.erase(0);
        for (int skill : stageSkills) add(StageSkillCsv::At(skill).skill_value);
        // Loops over a copy because add can insert into cards meanwhile. The copy also fixes the
        // depth at one step: a card that an added card adds is noted but not opened.
        for (int card : std::set(cards)) add(PlayerSkillCsv::At(card).value);
        // Adds the piece that a conditional one plays. Piece 100332 is of kind 10033, whose inner
        // kind is 10007, so 10007 * 10 + 2 gives 100072. One pass is enough, since no inner kind
        // in the map is itself conditional.
        for (int piece : std::set(pieces)) {
            if (kInnerKind.contains(KindOf(piece))) pieces.insert(kInnerKind.at(KindOf(piece)) * 10 + piece % 10);
        }
        return pieces;
    }
};

TEST_F(SkillContent, EveryActionConditionAndPassiveCanBeMet) {
    std::set<int> kinds;
    for (int piece : PiecesAPlayerCanMeet()) {
        EXPECT_TRUE(SkillPieceCsv::Exist(piece)) << piece;
        kinds.insert(KindOf(piece));
    }
    for (const auto& [first, count] : {std::pair{kFirstActionKind, kActionKinds},
                                       {kFirstConditionKind, kConditions},
                                       {kFirstPassiveKind, kPassiveKinds}}) {
        for (int kind = first; kind < first + count; ++kind) EXPECT_TRUE(kinds.contains(kind)) << kind;
    }
}

TEST_F(SkillContent, EveryMonsterVariantIsUsedByAMonster) {
    std::set<int> kinds;
    for (const auto& monster : Rows<MonsterCsv>()) {
        for (int piece : PiecesOf(monster)) kinds.insert(KindOf(piece));
    }
    EXPECT_THAT(kinds, testing::IsSupersetOf({10000, 10001, 10002, 10005, 10006, 10009, 10015, 10016, 10017, 10020}));
}

TEST_F(SkillContent, TurnStartPassivesStayInTheHandUntilThen) {
    constexpr int kEvaporation = 3;
    for (const auto& card : Rows<PlayerSkillCsv>()) {
        if (std::ranges::count(card.subValue, kEvaporation) == 0) continue;
        for (int piece : card.value.Column(0)) {
            EXPECT_THAT(KindOf(piece), testing::Not(AnyOf(30000, 30001, 30002, 30003))) << card.name;
        }
    }
}

TEST_F(SkillContent, ConditionsStackAsTheirRulesNeed) {
    constexpr int kAddTurn = 0;
    constexpr int kChange = 1;
    constexpr int kStack = 2;
    const auto conditions = Rows<ConditionCsv>();
    // Stops on a wrong count, since the loops below index the rows by condition id without a
    // bounds check.
    ASSERT_EQ(std::ssize(conditions), kConditions);
    for (int id = 0; id < kConditions; ++id) EXPECT_EQ(conditions[id].id, id);

    for (int firesOnExpiry : {5, 8, 26, 30, 38}) {
        EXPECT_THAT(conditions[firesOnExpiry].stackType, AnyOf(kAddTurn, kChange)) << firesOnExpiry;
    }
    // No id may stand both here and in the list above, as the two ask for different stack types.
    for (int accumulates : {3, 4, 6, 7, 25, 45, 51, 52, 54, 56, 57, 63, 64}) {
        EXPECT_EQ(conditions[accumulates].stackType, kStack) << accumulates;
    }
    for (int runsAPiece : {5, 8, 10, 11, 12, 19, 20, 21, 28, 29, 30, 40, 41, 42, 49, 59}) {
        EXPECT_GE(conditions[runsAPiece].value.size(), 2u) << runsAPiece;
    }
}

TEST_F(SkillContent, PatternsAlwaysHaveAMoveAndSwitchToAnother) {
    for (const auto& pattern : Rows<MonsterPatternCsv>()) {
        SCOPED_TRACE(pattern.patternId);
        EXPECT_THAT(pattern.pattern.Column(1), testing::Contains(0));
        if (pattern.switchType == 0) continue;
        EXPECT_NE(pattern.switchId, pattern.patternId);
        EXPECT_TRUE(MonsterPatternCsv::Exist(pattern.switchId));
    }
}

// Five such cards are more than a hand holds, so a turn ends as long as no free card clears them away.
TEST_F(SkillContent, NoDeckCyclesOnFreeCardsForEver) {
    constexpr int kOblivion = 1;
    constexpr int kHaste = 5;
    constexpr int kPowerCard = 3;
    const auto has = [](const PlayerSkillCsv::Data& card, int property) {
        return std::ranges::count(card.subValue, property) > 0;
    };
    const auto plays = [](const PlayerSkillCsv::Data& card, std::set<int> kinds) {
        return std::ranges::any_of(card.value.Column(0), [&](int piece) { return kinds.contains(KindOf(piece)); });
    };
    // Besides kHaste, these are kind 10010 and the four conditional kinds that play it in
    // kInnerKind. Another conditional kind with that inner kind belongs in this list too.
    const auto canBeFree = [&](const auto& card) {
        return has(card, kHaste) || plays(card, {10010, 10035, 10036, 10047, 10060});
    };

    for (const auto& card : Rows<PlayerSkillCsv>()) {
        EXPECT_FALSE(canBeFree(card) && plays(card, {10004, 10011, 10012, 10023, 10051})) << card.name;
    }
    for (const auto& hero : Rows<CharacterCsv>()) {
        // A card counts only if it meets all three terms: it cannot be free, lacks kOblivion and
        // is not a power card. Each hero has to bring one, so five heroes bring five.
        EXPECT_TRUE(std::ranges::any_of(hero.skillId, [&](int id) {
            const auto& card = PlayerSkillCsv::At(id);
            return !canBeFree(card) && !has(card, kOblivion) && card.type != kPowerCard;
        })) << hero.name;
    }
}

TEST_F(SkillContent, HeroesAreComplete) {
    for (const auto& hero : Rows<CharacterCsv>()) {
        SCOPED_TRACE(hero.name);
        EXPECT_EQ(hero.id / 100000, 2);
        EXPECT_EQ(hero.skillId.size(), 3u);
        EXPECT_TRUE(CharacterProfileCsv::Exist(hero.id + 100000));
        EXPECT_GT(CharacterLevelCsv::GetStartLevelFromGrade(hero.grade), 0);
        for (int id = hero.awakeningId; id != 0; id = AwakeningCsv::At(id).leaderSkillId) {
            const auto& awakening = AwakeningCsv::At(id);
            // openLevel sets the number of levels, its closing -1 included, and the other columns
            // must match it. Five entries need five chances, five skill rows and row 4 of
            // AwakeningLevelCsv, and leave the battlefield constant at 4 or less.
            const int levels = std::ssize(awakening.openLevel);
            EXPECT_EQ(awakening.openLevel.back(), -1);
            EXPECT_EQ(std::ssize(awakening.activeChance), levels);
            EXPECT_EQ(awakening.skill_value.Rows(), levels);
            EXPECT_TRUE(AwakeningLevelCsv::Exist(levels - 1));
            EXPECT_LT(GlobalCsv::GetInt("BATTLEFIELD_CHARACTER_AWAKEN"), levels);
            if (awakening.useType == 1) EXPECT_THAT(hero.skillId, testing::Contains(awakening.useTypeValue));
        }
    }
    // The debug panel names this one.
    EXPECT_NE(CharacterCsv::At(200035).awakeningId, 0);
}

}  // namespace
}  // namespace vorak
