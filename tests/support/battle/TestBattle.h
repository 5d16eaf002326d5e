// The units and the interpreter on fixture tables and silent views, with the first wave summoned and the hand dealt. A
// fatal report that the test has not taken fails it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "battle/effects/SkillEffectUI.h"
#include "battle/units/Battle.h"
#include "battle/units/PlayerUnit.h"
#include "foundation/GameTypes.h"
#include "support/battle/SilentViews.h"
#include "support/engine/TestEngine.h"
#include "support/foundation/FatalReports.h"

namespace vorak {

struct Held {
    ConditionId id;
    int count = 1;

    bool operator==(const Held&) const = default;
};
void PrintTo(const Held& held, std::ostream* out);

struct UnitSetup {
    int hp = 100;
    int atk = 100;
    int def = 20;
    int shield = 0;
    std::vector<Held> conditions;
};

struct BattleSetup {
    UnitSetup player;
    // All monsters are alike, and the player aims at the last.
    UnitSetup monster;
    int monsterCount = 1;
    // A versus mode adds an opponent like the player.
    GameMode mode = GameMode::Explore;
    // Template texts, for tests of the real views.
    std::string monsterTemplate;
    std::string stageTemplate;
};

struct CardSetup {
    IntGrid pieces;
    CardType type = CardType::Attack;
    int cost = 0;
    std::vector<SkillSubValueType> properties;
};

// Piece ids by whom they aim at. `Kind` is a PieceKind or a ConditionId.
template <class Kind>
constexpr int AtSelf(Kind kind) {
    return PieceId(kind, SkillTargetType::Self);
}
template <class Kind>
constexpr int AtTarget(Kind kind) {
    return PieceId(kind, SkillTargetType::CurrentTarget);
}
template <class Kind>
constexpr int AtAll(Kind kind) {
    return PieceId(kind, SkillTargetType::All);
}
template <class Kind>
constexpr int AtRandom(Kind kind) {
    return PieceId(kind, SkillTargetType::RandomTarget);
}

class TestBattle : public Battle, public TestEngine {
public:
    // The squad is one character with eight of this free attack card, which deals 10.
    static constexpr int kStrikeCard = 1;
    static constexpr int kDeckSize = 8;
    // Every monster repeats this skill, which deals 10, in this pattern. Monsters have the ids from 1 up.
    static constexpr int kBiteSkill = 1;
    static constexpr int kPattern = 1;
    static constexpr int kMonsterSet = 1;

    // The generator is then seeded with 42, and has not been drawn from.
    explicit TestBattle(BattleSetup setup = {});

    PlayerUnit& Player() const { return *playerUnit; }
    PlayerUnit& Opponent() const { return *opponent_; }
    MonsterUnit& Monster(int index = 0) const { return *monsterUnitManager->li_Enemy.at(index); }
    SkillEffectUI& Interpreter() const { return *skillEffectUI; }
    const SilentPlayerPanel& Panel() const { return *playerUnit->GetNode()->As<SilentPlayerPanel>(); }
    SilentStage& Stage() const { return *skillEffectUI->GetNode()->As<SilentStage>(); }

    // Runs a routine to its end and gives the frames that it took.
    int Play(Routine routine);
    int Cast(BaseUnit& user, const SkillPieceData& piece, SkillPtr card = nullptr);
    // As a mode plays a card from the hand.
    int PlayCard(const SkillPtr& card);
    // Replaces the monsters with the set kMonsterSet, as the tables now have it.
    void SummonWave(bool isBoss = false);

    int HitMonster(int damage, DamageType type = DamageType::Normal) {
        return Monster().TakeDamage(type, damage, playerUnit);
    }
    int HitPlayer(int damage, DamageType type = DamageType::Normal) {
        return Player().TakeDamage(type, damage, &Monster());
    }
    // Through the condition's own piece.
    void Give(BaseUnit& unit, ConditionId id, int count = 1);
    // Arms the unit's conditions first.
    void Tick(BaseUnit& unit, ConditionCheckType type = ConditionCheckType::TurnEnd);
    static std::vector<Held> ConditionsOf(const BaseUnit& unit);

    // Adds a row to the card table and gives its id.
    static int DefineCard(const CardSetup& card);
    // A new card of the squad's character, at the end of the hand.
    SkillPtr AddToHand(const CardSetup& card);
    static std::vector<int> SerialsOf(const SkillList& pile);
    // A member of a squad, without stats or cards.
    static CharacterPtr MakeCharacter(int id);

    PlayerUnit* GetEnemyPlayerUnit() const override { return opponent_; }
    void OnClick_Monster(MonsterUnit* monster) override { playerUnit->SetPlayerTarget(monster); }
    HandBar& GetHandBar() override { return screen; }
    BattleScreen& GetScreen() override { return screen; }

    SilentScreen screen;
    FatalReports fatalReports;

private:
    PlayerUnit* MakePlayer(const UnitSetup& setup, bool isMine);
    void Equip(BaseUnit& unit, const UnitSetup& setup);
    Routine UseSkill(SkillPtr card);

    PlayerUnit* opponent_ = nullptr;
};

}  // namespace vorak
