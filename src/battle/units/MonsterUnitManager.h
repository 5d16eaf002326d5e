// The monsters of the current wave and everything they do together.
//
// Its node's children are the slot groups, one for each size that a wave's largest monster may have, from 1 up. A group
// holds the slots "1", "2_1", "2_2", "3_1", "3_2" and "3_3" for waves of one, two and three monsters.
#pragma once

#include <string>
#include <vector>

#include "battle/units/MonsterUnit.h"
#include "battle/units/SkillPieceData.h"

namespace vorak {

using MonsterList = std::vector<Ref<MonsterUnit>>;

class MonsterUnitManager : public Component {
public:
    Routine WaveMonsterCreate(WaveSetCsv::Data wave, Ref<BaseUnit> firstTarget);
    void DeleteAllMonster();

    Routine MonsterAttack();
    Routine MonsterSkillSetting();
    Routine ReduceConditionDuration(ConditionCheckType type);
    Routine UseSkill_All(SkillPieceData piece);
    Routine CheckCondition_PlayerUseReaction(SkillPtr card);

    void SetMonsterTarget(BaseUnit* target);
    void SetMonsterTouch(bool touch);
    void AcitveReduceCheckCondition();
    void RefreshIntention();
    void HideMonsterTargetUI();

    // These see only the living monsters.
    MonsterList GetEnemy() const;
    bool CheckRemainMonster() const { return GetLastMonster() != nullptr; }
    MonsterUnit* GetLastMonster() const;
    MonsterUnit* CheckMonsterCondition(ConditionId condiID) const;
    MonsterUnit* CheckProvocationMonster() const { return CheckMonsterCondition(ConditionId::Provocation); }

    int GetMonsterDamgedValue() const;
    std::string GetMonsterNames() const;
    std::string GetMonsterStartSkill() const;

    // In slot order. The dead stay until the next wave is built.
    MonsterList li_Enemy;

protected:
    void Awake() override;
    // From "Monster/<family>", the part of `resName` before its first "_", or from "Monster/Default" for a family
    // without a template of its own.
    virtual MonsterUnit* CreateMonster(const MonsterCsv::Data& monster, Node* slot);

private:
    class MonsterPos {
    public:
        explicit MonsterPos(Node* group);

        void SetActive(bool isActive) { go_Main->SetActive(isActive); }
        std::vector<Node*> GetPos(int monsterCount) const;

    private:
        void FindAdd(std::string_view name);

        Node* go_Main;
        std::vector<Node*> li_MonsterPos;
    };

    void PlaceMonsters(const WaveSetCsv::Data& wave, int monsterSetId);

    std::vector<MonsterPos> li_MonsterPos;
};

}  // namespace vorak
