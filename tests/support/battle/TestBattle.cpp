/*
 * Sets up a battle on fixture tables and then lets a test drive it one routine at a time. The
 * constructor goes from tables to stage and monster slots, then to players, the first wave, and
 * last the shields and conditions. Almost every action, from a single piece to a whole wave, ends
 * in Play, which starts a routine on the monster manager and steps the engine until it is over.
 * The tables, the mode and the random generator are global, so each new battle sets them again.
 */
#include "support/battle/TestBattle.h"

#include "engine/core/Time.h"
#include "player/DungeonManager.h"
#include "player/PvPManager.h"
#include "support/battle/BattleTables.h"
#include "tables/monsters/MonsterSetCsv.h"
#include "ui/character/PlayerCharacter.h"

namespace vorak {
namespace {

constexpr const char* kSilentMonster = R"(
    <Node component="SilentMonsterView SilentMonsterPanel MonsterUnit"><Node name="ConditionPoint"/></Node>)";
constexpr const char* kSilentStage = R"(<Node component="SilentStage SkillEffectUI"/>)";
// The repeat yields Size1, Size2 and Size3, each with the same six slots.
constexpr const char* kSlots = R"(
    <Node name="Monsters">
      <Repeat count="3" from="1">
        <Node name="Size{i}">
          <Node name="1"/><Node name="2_1"/><Node name="2_2"/><Node name="3_1"/><Node name="3_2"/><Node name="3_3"/>
        </Node>
      </Repeat>
    </Node>)";
constexpr const char* kPlayer = R"(
    <Node component="SilentPlayerPanel PlayerUnit">
      <Node name="HitPoint"/><Node name="ConditionPoint"/><Use template="Character/PlayerCharacter"/>
    </Node>)";

// Replaces only the making of a monster. The table row is ignored at that point, and the template
// must carry a MonsterUnit.
class FixtureMonsters : public MonsterUnitManager {
public:
    explicit FixtureMonsters(std::string monsterTemplate) : template_(std::move(monsterTemplate)) {}

private:
    MonsterUnit* CreateMonster(const MonsterCsv::Data&, Node* slot) override {
        return Templates::InstantiateText(template_, slot)->As<MonsterUnit>();
    }

    std::string template_;
};

// Gives ids 1 to count the same row: a count of 3 makes the set {1, 2, 3}. Monster rows are added
// to the table as it stands, so it has to be empty beforehand.
void DefineMonsters(const UnitSetup& stats, int count) {
    constexpr int kSkill = TestBattle::kBiteSkill;
    MonsterSkillCsv::SetRows({{.id = kSkill, .skill_value = {{AtTarget(PieceKind::NormalAttack), 10, 0}}}});
    MonsterPatternCsv::SetRows({{.patternId = TestBattle::kPattern, .cycleType = 1, .pattern = {{kSkill}}}});
    MonsterSetCsv::Data set{.id = TestBattle::kMonsterSet};
    for (int id = 1; id <= count; ++id) {
        MonsterCsv::data[id] = {.monsterId = id,
                                .hp = static_cast<float>(stats.hp),
                                .atk = static_cast<float>(stats.atk),
                                .def = static_cast<float>(stats.def),
                                .resName = "blob_mossling",
                                .patternId = TestBattle::kPattern,
                                .monsterSize = 1};
        set.monsterSet.push_back(id);
    }
    MonsterSetCsv::SetRows({set});
    // Points the versus modes at the same set, so that they find these monsters too.
    PvPManager::pvpMonsterSetId = set.id;
}

}  // namespace

// The template texts above name these four as components.
VORAK_COMPONENT(SilentPlayerPanel);
VORAK_COMPONENT(SilentMonsterPanel);
VORAK_COMPONENT(SilentMonsterView);
VORAK_COMPONENT(SilentStage);

// GoogleTest finds this function by its name and uses it to print a Held in failure messages, for
// example "condition 4 x 2".
void PrintTo(const Held& held, std::ostream* out) {
    *out << "condition " << static_cast<int>(held.id) << " x " << held.count;
}

TestBattle::TestBattle(BattleSetup setup) {
    Time::scale = 1;
    // Has to precede the two definitions below, because it empties the card and monster tables.
    // The strike card is then the first row and gets id 1, which is kStrikeCard.
    LoadBattleTables();
    DefineCard({{{AtTarget(PieceKind::NormalAttack), 10, 0}}});
    DefineMonsters(setup.monster, setup.monsterCount);
    DungeonManager::mode = setup.mode;
    turn = 1;
    maxActionPoint = 3;

    skillEffectUI = Templates::InstantiateText(setup.stageTemplate.empty() ? kSilentStage : setup.stageTemplate)
                        ->As<SkillEffectUI>();
    monsterUnitManager = Templates::InstantiateText(kSlots)->Add<FixtureMonsters>(
        setup.monsterTemplate.empty() ? kSilentMonster : setup.monsterTemplate);
    // A fixed seed makes the setup itself repeatable. The second seeding at the end makes the
    // numbers a test sees independent of how many the setup drew.
    SetRandomSeed(1);
    playerUnit = MakePlayer(setup.player, true);
    if (IsVersusMode()) opponent_ = MakePlayer(setup.player, false);
    SummonWave();

    // Comes after the wave because conditions are given by running pieces, which needs the stage
    // and the manager, and because the monsters exist only now. Without a versus mode opponent_ is
    // null and is passed over.
    for (PlayerUnit* player : {playerUnit, opponent_}) {
        if (player) Equip(*player, setup.player);
    }
    for (const auto& monster : monsterUnitManager->li_Enemy) Equip(*monster, setup.monster);
    SetRandomSeed(42);
}

CharacterPtr TestBattle::MakeCharacter(int id) {
    auto character = std::make_shared<CharacterData>();
    character->characterId = id;
    character->tableData = {.id = id,
                            .skinName = "rowan",
                            .skinNameAwaken = "rowan",
                            .attackAnimName = "attack_slash",
                            .hitTypeName = "Slash"};
    return character;
}

PlayerUnit* TestBattle::MakePlayer(const UnitSetup& setup, bool isMine) {
    const CharacterPtr hero = MakeCharacter(1);
    hero->hp = setup.hp;
    hero->atk = setup.atk;
    hero->def = setup.def;
    // Fills the deck with eight copies of one card id, so whatever is drawn is a strike.
    hero->tableData.skillId.assign(kDeckSize, kStrikeCard);

    Node* node = Templates::InstantiateText(kPlayer);
    auto* unit = node->As<PlayerUnit>();
    unit->playerUI = node->As<SilentPlayerPanel>();
    unit->Init(isMine, 0, {hero});
    unit->RefreshDeck();
    unit->RefillSelectCount();
    return unit;
}

// The shield is assigned outright, without a piece. Conditions are cast one after another in the
// order listed, so each may take frames.
void TestBattle::Equip(BaseUnit& unit, const UnitSetup& setup) {
    unit.shield = setup.shield;
    for (const Held& held : setup.conditions) Give(unit, held.id, held.count);
}

// Needs playerUnit to exist. The difficulty factors are 1.
void TestBattle::SummonWave(bool isBoss) {
    const WaveSetCsv::Data wave{
        .isBoss = isBoss, .mainEventValue = {{kMonsterSet, 1}}, .difficultyAtk = {1}, .difficultyHp = {1}};
    Play(monsterUnitManager->WaveMonsterCreate(wave, playerUnit));
    // The monsters aimed at before may be gone, so each player checks the target again.
    playerUnit->CheckPlayerTarget();
    if (opponent_) opponent_->CheckPlayerTarget();
}

// The condition is tested before the first step, so a routine that is already over gives 0 frames.
// One that outlasts RunUntil's time limit throws instead of hanging the test.
int TestBattle::Play(Routine routine) {
    const auto firstFrame = Time::Frame();
    const RoutineHandle handle = monsterUnitManager->StartRoutine(std::move(routine));
    if (!RunUntil([&handle] { return !handle.IsRunning(); })) throw std::runtime_error("the routine does not end");
    return static_cast<int>(Time::Frame() - firstFrame);
}

int TestBattle::Cast(BaseUnit& user, const SkillPieceData& piece, SkillPtr card) {
    return Play(skillEffectUI->ShowSkillPiece(piece, &user, std::move(card)));
}

int TestBattle::PlayCard(const SkillPtr& card) {
    return Play(UseSkill(card));
}

// The monsters' reactions come first, then the user's own conditions, then the card's effect.
// lastUsedSkill changes only afterwards, so while the card runs it still names the card before.
// The card is taken by value so that it lives across the waits.
Routine TestBattle::UseSkill(SkillPtr card) {
    const Ref<PlayerUnit> user = card->user;
    user->CheckUseSkill(card);
    co_await monsterUnitManager->CheckCondition_PlayerUseReaction(card);
    co_await user->CheckCondition_UseSkill(card);
    co_await skillEffectUI->ShowPlayerSkill(user, card);
    user->lastUsedSkill = card;
}

// The unit is both user and target of the piece, so count passes through the interpreter like that
// of any other piece.
void TestBattle::Give(BaseUnit& unit, ConditionId id, int count) {
    Cast(unit, {AtSelf(id), count, 0});
}

void TestBattle::Tick(BaseUnit& unit, ConditionCheckType type) {
    unit.AcitveConditionReduceCheck();
    Play(unit.ReduceConditionDuration(type));
}

// Keeps the order of the unit's list, so comparing two results with == is sensitive to order.
std::vector<Held> TestBattle::ConditionsOf(const BaseUnit& unit) {
    std::vector<Held> held;
    for (const ConditionPtr& condition : unit.li_Condition) held.push_back({condition->id, condition->count});
    return held;
}

// The id is the number of rows plus one: with only the strike card present, the next is 2. This
// needs ids without gaps, since with rows 1 and 3 the new card would take id 3 and replace that
// row.
int TestBattle::DefineCard(const CardSetup& card) {
    PlayerSkillCsv::Data row{.id = static_cast<int>(PlayerSkillCsv::data.size()) + 1,
                             .value = card.pieces,
                             .type = static_cast<int>(card.type),
                             .cost = card.cost};
    for (const SkillSubValueType property : card.properties) row.subValue.push_back(static_cast<int>(property));
    PlayerSkillCsv::data[row.id] = row;
    return row.id;
}

// Each call also adds a row to the card table. The card goes straight into the hand without a
// draw, so no hand limit is applied here.
SkillPtr TestBattle::AddToHand(const CardSetup& card) {
    return playerUnit->li_Hand.emplace_back(std::make_shared<SkillData>(DefineCard(card), playerUnit->GetNextCardSrl(),
                                                                        playerUnit, playerUnit->li_Model.at(0)));
}

// Cards of the same id can only be told apart by serial, as with the eight strikes of the deck.
std::vector<int> TestBattle::SerialsOf(const SkillList& pile) {
    std::vector<int> serials;
    for (const SkillPtr& card : pile) serials.push_back(card->srl);
    return serials;
}

}  // namespace vorak
