/*
 * Builds the monsters of a wave, runs their turns one after another and answers questions about
 * those that are left. WaveMonsterCreate clears the last wave, fills li_Enemy and then brings the
 * monsters in one by one. The turn routines walk a copy from GetEnemy(), in which a monster may
 * die while they wait, so MonsterAttack, for one, checks IsLiving again before it acts. Fallen
 * monsters stay in li_Enemy until DeleteAllMonster, which lets the damage total and the id lists
 * cover the whole wave.
 */
#include "battle/units/MonsterUnitManager.h"

#include "battle/effects/SkillEffectUI.h"
#include "battle/units/Battle.h"
#include "battle/units/PlayerUnit.h"
#include "battle/units/views/BattleScreen.h"
#include "battle/units/views/UnitPanel.h"
#include "engine/templates/Templates.h"
#include "foundation/SubUtil.h"
#include "player/PvPManager.h"
#include "tables/monsters/MonsterSetCsv.h"

namespace vorak {
namespace {

constexpr int kMaxMonsters = 3;
// Before and after a monster's skill.
constexpr float kActionPause = 0.5f;
constexpr float kIntentionGap = 0.3f;

}  // namespace

VORAK_COMPONENT(MonsterUnitManager);

// GetPos relies on this order: "1" lands at index 0, the pair at 1 and 2, the three at 3 to 5.
MonsterUnitManager::MonsterPos::MonsterPos(Node* group) : go_Main(group) {
    for (const char* name : {"1", "2_1", "2_2", "3_1", "3_2", "3_3"}) FindAdd(name);
}

// A name without a node adds nothing, so the list can be shorter than six; GetPos checks its
// length.
void MonsterUnitManager::MonsterPos::FindAdd(std::string_view name) {
    if (Node* slot = go_Main->FindChild(name)) li_MonsterPos.push_back(slot);
}

// For two monsters `first` is 2 * 1 / 2 = 1, giving entries 1 and 2; for three it is 3, giving 3
// to 5, so six entries are needed. A count outside 1 to 3, or too few slots, gives an empty list.
std::vector<Node*> MonsterUnitManager::MonsterPos::GetPos(int monsterCount) const {
    if (monsterCount < 1 || monsterCount > kMaxMonsters) return {};
    // The slots of the smaller waves come first.
    const int first = monsterCount * (monsterCount - 1) / 2;
    if (std::ssize(li_MonsterPos) < first + monsterCount) {
        SubUtil::LogError(fmt::format("몬스터 위치값이 없습니다 : 몬스터 갯수 {0} , 몬스터 위치저장 값 : {1}",
                                      monsterCount, li_MonsterPos.size()));
        return {};
    }
    return {li_MonsterPos.begin() + first, li_MonsterPos.begin() + first + monsterCount};
}

// The order of the children matters: PlaceMonsters finds the group for size n at index n - 1.
void MonsterUnitManager::Awake() {
    for (Node* group : GetNode()->Children()) li_MonsterPos.emplace_back(group);
}

// The wave and the target are taken by value because the routine goes on after its caller's
// arguments may be gone.
Routine MonsterUnitManager::WaveMonsterCreate(WaveSetCsv::Data wave, Ref<BaseUnit> firstTarget) {
    Battle& battle = Battle::Current();
    const int setId =
        Battle::IsVersusMode() ? PvPManager::pvpMonsterSetId : battle.GetTwoArrayRandomValue(wave.mainEventValue);
    if (wave.isBoss) co_await battle.GetScreen().ShowBossWarning();

    DeleteAllMonster();
    PlaceMonsters(wave, setId);
    SetMonsterTarget(firstTarget);
    // Walks a copy, since li_Enemy may change during the waits. Each monster appears, plays its
    // start skills and shows its intention before the next one is summoned; until its turn comes
    // it is still Dead and missing from GetEnemy().
    for (const Ref<MonsterUnit>& monster : MonsterList(li_Enemy)) {
        monster->SummonAnimation();
        co_await WaitSeconds(monster->summonTime);
        monster->monsterUI->SetHpBarShown(true);
        co_await monster->UseStartSkillCondition();
        monster->IntentionShow();
    }
}

// Sorted from large to small, with equals in table order, so the first row decides the group.
// Sizes 1, 3, 1 become 3, 1, 1 and use the group at index 2. An empty set, a size without a group
// or too few slots makes one of the at() calls throw.
void MonsterUnitManager::PlaceMonsters(const WaveSetCsv::Data& wave, int monsterSetId) {
    std::vector<MonsterCsv::Data> rows;
    for (const int id : MonsterSetCsv::GetData(monsterSetId).monsterSet) rows.push_back(MonsterCsv::GetData(id));
    std::ranges::stable_sort(rows, std::greater{}, &MonsterCsv::Data::monsterSize);

    MonsterPos& group = li_MonsterPos.at(rows.at(0).monsterSize - 1);
    for (MonsterPos& other : li_MonsterPos) other.SetActive(&other == &group);
    const std::vector<Node*> slots = group.GetPos(static_cast<int>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        MonsterUnit* monster = CreateMonster(rows[i], slots.at(i));
        monster->GetNode()->SetLocalPosition({});
        monster->GetNode()->SetScale(1);
        monster->SetMonster(wave, rows[i], this);
        li_Enemy.emplace_back(monster);
    }
}

// "wolf_02" asks for "Monster/wolf". A name without "_" is used whole, as find then returns npos
// and substr takes everything.
MonsterUnit* MonsterUnitManager::CreateMonster(const MonsterCsv::Data& monster, Node* slot) {
    const std::string family = "Monster/" + monster.resName.substr(0, monster.resName.find('_'));
    return Templates::Instantiate<MonsterUnit>(Templates::Exists(family) ? family : "Monster/Default", slot);
}

void MonsterUnitManager::DeleteAllMonster() {
    // The nodes last until the end of the frame, and until then nobody may aim at them.
    const Battle& battle = Battle::Current();
    for (PlayerUnit* player : {battle.playerUnit, battle.GetEnemyPlayerUnit()}) {
        if (!player) continue;
        player->currentTarget = nullptr;
        player->targetUI_Monster = nullptr;
    }
    // The list is emptied before the first node is destroyed, so nothing that runs meanwhile finds
    // the old monsters through it.
    for (MonsterUnit* monster : std::exchange(li_Enemy, {})) {
        if (monster) monster->GetNode()->Destroy();
    }
}

// A monster whose target is missing or has fallen is passed over, so once the target is down the
// rest of the wave does not act.
Routine MonsterUnitManager::MonsterAttack() {
    for (const Ref<MonsterUnit>& monster : GetEnemy()) {
        if (!monster->IsLiving() || !monster->currentTarget || !monster->currentTarget->IsAlive()) continue;
        monster->IntentionHide();
        co_await WaitSeconds(kActionPause);
        // The debug panel can kill it meanwhile.
        if (!monster->IsLiving()) continue;
        monster->AttackAnimation();
        // Comes before the skill, so that a shield the skill itself gives is not taken away again.
        monster->ResetShield();
        // The pattern rules count these entries. A monster that was passed over adds none, and its
        // count of uses stands still.
        monster->AddHistory();
        co_await Battle::Current().skillEffectUI->ShowEnemySkill(monster->currentSkill, monster);
        co_await WaitSeconds(kActionPause);
    }
}

// SkillSetting may change a monster's pattern by the number still living, so this belongs after
// the deaths of the turn.
Routine MonsterUnitManager::MonsterSkillSetting() {
    for (const Ref<MonsterUnit>& monster : GetEnemy()) {
        monster->SkillSetting();
        monster->IntentionShow();
        co_await WaitSeconds(kIntentionGap);
    }
}

Routine MonsterUnitManager::ReduceConditionDuration(ConditionCheckType type) {
    for (const Ref<MonsterUnit>& monster : GetEnemy()) {
        if (!monster->IsLiving()) continue;
        co_await monster->ReduceConditionDuration(type);
        // Handles a monster that ran out of hit points while its state was not yet Dead. Testing
        // the state as well keeps one that has already fallen from being counted as a second kill.
        if (!monster->IsAlive() && monster->IsLiving()) monster->Dead();
    }
}

Routine MonsterUnitManager::UseSkill_All(SkillPieceData piece) {
    for (const Ref<MonsterUnit>& monster : GetEnemy()) {
        if (monster->IsLiving()) co_await Battle::Current().skillEffectUI->ShowSkillPiece(piece, monster);
    }
}

// Frenzy answers every card, SeeThrough only a Tactic card; a monster with both can gain AtkUp
// twice from one card.
Routine MonsterUnitManager::CheckCondition_PlayerUseReaction(SkillPtr card) {
    for (const Ref<MonsterUnit>& monster : GetEnemy()) {
        if (!monster->IsLiving()) continue;
        co_await monster->GiveWithCondition(ConditionId::Frenzy, ConditionId::AtkUp);
        if (card->type == CardType::Tactic)
            co_await monster->GiveWithCondition(ConditionId::SeeThrough, ConditionId::AtkUp);
    }
}

// Goes over li_Enemy rather than GetEnemy(), because WaveMonsterCreate calls it before the
// monsters are summoned, when they are all still Dead.
void MonsterUnitManager::SetMonsterTarget(BaseUnit* target) {
    for (const auto& monster : li_Enemy) monster->currentTarget = target;
}

void MonsterUnitManager::SetMonsterTouch(bool touch) {
    for (const auto& monster : li_Enemy) monster->isCanTouch = touch;
}

void MonsterUnitManager::AcitveReduceCheckCondition() {
    for (const auto& monster : GetEnemy()) monster->AcitveConditionReduceCheck();
}

void MonsterUnitManager::RefreshIntention() {
    for (const auto& monster : GetEnemy()) monster->RefreshIntention();
}

void MonsterUnitManager::HideMonsterTargetUI() {
    for (const auto& monster : GetEnemy()) monster->HideTargetUI();
}

// Returns a new list in slot order, so callers may wait or let monsters die while they walk it.
// Empty references are dropped.
MonsterList MonsterUnitManager::GetEnemy() const {
    MonsterList living;
    std::ranges::copy_if(li_Enemy, std::back_inserter(living),
                         [](const MonsterUnit* monster) { return monster && monster->IsLiving(); });
    return living;
}

MonsterUnit* MonsterUnitManager::GetLastMonster() const {
    const MonsterList living = GetEnemy();
    return living.empty() ? nullptr : living.back().Get();
}

// If several monsters have the condition, the first in slot order is returned.
MonsterUnit* MonsterUnitManager::CheckMonsterCondition(ConditionId condiID) const {
    for (MonsterUnit* monster : GetEnemy()) {
        if (monster->HasCondition(condiID)) return monster;
    }
    return nullptr;
}

// Includes the fallen, whose damage would be lost if this used GetEnemy().
int MonsterUnitManager::GetMonsterDamgedValue() const {
    int total = 0;
    for (const auto& monster : li_Enemy) total = WrapAdd(total, monster->takeDamageValue);
    return total;
}

std::string MonsterUnitManager::GetMonsterNames() const {
    std::vector<int> ids;
    for (const auto& monster : li_Enemy) ids.push_back(monster->tableData.monsterId);
    return fmt::to_string(fmt::join(ids, ","));
}

// One bracket for each monster, in slot order: skills 5 and 6 for the first and none for the
// second give "[5,6],[]".
std::string MonsterUnitManager::GetMonsterStartSkill() const {
    std::vector<std::string> lists;
    for (const auto& monster : li_Enemy)
        lists.push_back(fmt::format("[{}]", fmt::join(monster->tableData.startSkillCondition, ",")));
    return fmt::to_string(fmt::join(lists, ","));
}

}  // namespace vorak
