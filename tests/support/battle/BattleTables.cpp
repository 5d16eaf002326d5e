/*
 * Fills the static tables that a battle reads with small fixture rows. Each table is emptied
 * before it gets rows, so nothing that an earlier test added to it stays behind. Conditions come
 * first, then one row per piece id, then two global settings. The card and monster tables end up
 * empty, and a fixture adds its own rows after this call, since a later call would wipe them.
 */
#include "support/battle/BattleTables.h"

#include "battle/units/PieceKind.h"
#include "support/tables/TestTables.h"
#include "tables/Tables.h"

namespace vorak {
namespace {

// Works in two passes: a plain row for every condition id, then the listed rows over them. A
// condition missing from the list therefore still has a row.
void LoadConditions() {
    using enum ConditionId;
    using enum SkillTargetType;
    constexpr int kTurns = ConditionStackType::AddTurn;
    constexpr int kChange = ConditionStackType::Change;
    constexpr int kStack = ConditionStackType::Stack;
    constexpr int kForever = ConditionStackType::Unlimited;
    constexpr int kDebuff = ConditionType::Debuff;
    constexpr int kSpecial = ConditionType::Special;
    // Some conditions carry a piece id and a number for it in their value: CounterAttack holds
    // this id and 7.
    constexpr int kHit = PieceId(PieceKind::NormalAttack, CurrentTarget);
    // The defaults let a turn-counted buff be written with id and value alone, as Vigor is.
    struct Row {
        ConditionId id;
        std::vector<int> value;
        int stackType = kTurns;
        int type = ConditionType::Buff;
    };
    const Row rows[] = {
        {Wound, {50}, kTurns, kDebuff},
        {Suppression, {20}, kTurns, kDebuff},
        {Vigor, {1}},
        {AtkUp, {10}, kStack},
        {AtkDown, {10}, kStack, kDebuff},
        {Exhaustion, {PieceId(AtkDown, Self), 3}, kTurns, kDebuff},
        {DefUp, {10}, kStack},
        {DefDown, {10}, kStack, kDebuff},
        {Corrosion, {PieceId(DefDown, Self), 2}, kTurns, kDebuff},
        {DefenceStance, {25}, kForever},
        {CounterAttack, {kHit, 7}},
        {CounterDefence, {kHit, 6}},
        {SkillAttack, {kHit, 5}},
        {SkillDefence, {10}},
        {Minimization, {1}},
        {Debt, {2}, kTurns, kDebuff},
        {MindFocus, {1}},
        {Madness, {PieceId(AtkUp, Self), 1}, kForever},
        {Rage, {PieceId(AtkUp, Self), 2}},
        {Indomitable, {PieceId(DefUp, Self), 2}},
        {Reinforcement, {25}},
        {Fear, {25}, kTurns, kDebuff},
        {Ecdysis, {50}},
        {Metastasis, {50}, kStack, kSpecial},
        {Death, {0}, kTurns, kDebuff},
        {BloodDrain, {50}},
        {Holding, {PieceId(Suppression, CurrentTarget), 1}, kForever, kSpecial},
        {Scar, {PieceId(Wound, CurrentTarget), 2}, kForever, kSpecial},
        {Explosion, {kHit, 40}},
        {Burn, {10}, kTurns, kDebuff},
        {Resurrection, {25}},
        {Disease, {5}, kTurns, kDebuff},
        {Dizzy, {1}, kTurns, kDebuff},
        {Restriction, {0}, kChange, kDebuff},
        {DoubleDefence, {100}},
        {SeeThrough, {PieceId(AtkUp, Self), 2}},
        {AirStrike, {kHit, 9}},
        {Frenzy, {PieceId(AtkUp, Self), 1}},
        {Atrophy, {0}, kStack, kSpecial},
        {ClearMind, {2}},
        {Blitz, {kHit, 3}},
        {Struggle, {30}, kStack},
        {Adaptation, {20}},
        {Fortification, {2}, kStack},
        {Petrification, {50}},
        {Collect, {50}, kStack},
        {Enrage, {10}, kStack, kSpecial},
        {Drunken, {kHit, 4}},
        {Weakness, {5}, kTurns, kDebuff},
        {Gloomy, {5}, kTurns, kDebuff},
        {Poison, {50}, kStack, kDebuff},
        {Oil, {0}, kStack},
        {DefenceMarker, {25}, kTurns, kDebuff},
    };

    ConditionCsv::data.clear();
    for (int id = 0; id < kConditionCount; ++id) ConditionCsv::data[id] = {id, {0}, kTurns, ConditionType::Buff};
    // A listed row replaces the plain one whole: Wound goes from value 0 and buff to value 50 and
    // debuff. If an id were listed twice, the later row would win.
    for (const Row& row : rows) {
        const int id = static_cast<int>(row.id);
        ConditionCsv::data[id] = {id, row.value, row.stackType, row.type};
    }
}

// Relies on ten consecutive ids per kind, the first of them being the one for Self. One kind gives
// the ten ids from firstId to firstId + 9, and 61 kinds give 610.
void AddPieces(PieceKind first, int kinds, int intentionType) {
    const int firstId = PieceId(first, SkillTargetType::Self);
    for (int id = firstId; id < firstId + kinds * 10; ++id) {
        SkillPieceCsv::data[id] = {.id = id, .intentionType = intentionType, .showCondition = -1};
    }
}

}  // namespace

void LoadBattleTables() {
    LoadConditions();
    SkillPieceCsv::data.clear();
    // Where the id ranges of two calls overlap, the later call sets the intention type.
    AddPieces(PieceKind::NormalAttack, 61, IntentionType::Attack);
    AddPieces(PieceKind::ShieldUp, 1, IntentionType::Defence);
    AddPieces(PieceKind::FirstCondition, kConditionCount, IntentionType::Tactic);
    AddPieces(PieceKind::Misfortune, 5, IntentionType::Tactic);
    SetGlobals({{"MAX_CARD", "3"}, {"ADD_MANA_SKIP", "1"}});

    // DefineCard numbers cards by the size of this table, so the first card after this gets id 1.
    PlayerSkillCsv::data.clear();
    MonsterSkillCsv::data.clear();
    MonsterPatternCsv::data.clear();
    MonsterCsv::data.clear();
    MonsterSetCsv::data.clear();
}

}  // namespace vorak
