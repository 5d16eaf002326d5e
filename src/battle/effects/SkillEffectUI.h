// The interpreter: plays a skill piece by piece. Its node is the layer of the battle's effects and floating texts, so
// it must draw above the panels. It also holds the SkillStage.
//
// The routines of the pieces are spread over the source files named after their families.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/effects/PieceUse.h"
#include "tables/skills/MonsterSkillCsv.h"
#include "tables/world/StageSkillCsv.h"

namespace vorak {

class SkillStage;

class SkillEffectUI : public Component {
public:
    // The pause between the pieces of a run.
    static constexpr float conditionDelay = 0.5f;

    // Runs: one whole skill each, with its pacing. Only one is under way at a time.
    Routine ShowPlayerSkill(Ref<PlayerUnit> user, SkillPtr card);
    Routine ShowEnemySkill(MonsterSkillCsv::Data skill, Ref<MonsterUnit> user);
    Routine ShowStageSkill(StageSkillCsv::Data skill);
    // The passives of the hand, at the start of its holder's turn.
    Routine ShowPassiveSkill(Ref<PlayerUnit> user);
    void CheckTraining(SkillData& drawn, PlayerUnit& user);

    Routine ShowSkillPiece(SkillPieceData data, Ref<BaseUnit> user, SkillPtr card = nullptr,
                           Ref<PlayerCharacter> useCharacter = nullptr);

    // The routines that conditions trigger.
    Routine NormalAttack(PieceUse use);
    Routine ENormalAttack(PieceUse use);
    Routine ExplosionAttack(PieceUse use);
    // Gives the piece's condition to its targets, with the check type and the side effects of `routine`.
    Routine ConditionPiece(ConditionId routine, PieceUse use);

    void AddCondition(const SkillPieceData& data, BaseUnit& target, ConditionCheckType type);
    // The pop-up of the condition that the piece gives.
    void ShowEffect(const SkillPieceData& data, const BaseUnit& target);
    void ShowHitEffect();

    static std::vector<SkillPieceData> GetSkillPiece(const IntGrid& value);
    static UnitList GetTarget(SkillTargetType type, BaseUnit& user);
    static DamageType GetTargetDamageType(const SkillPieceData& data, DamageType origin);
    static std::string GetEffectName(const SkillData* card);
    static std::string GetSoundName(const SkillData* card);

    // Every piece that is dispatched, passives of the hand included.
    Signal<const SkillPieceData&> pieceStarted;

protected:
    void Awake() override;

private:
    static constexpr float kVolleyGap = 0.1f;

    using PieceRoutine = Routine (SkillEffectUI::*)(PieceUse);
    struct ActionRoutines {
        PieceKind kind;
        PieceRoutine player;
        // Null when monsters use the same. A kind with no routine for a player ends at once for one.
        PieceRoutine monster = nullptr;
    };
    static const ActionRoutines* FindAction(PieceKind kind);

    Routine PlayInCloseUp(Ref<PlayerUnit> user, SkillPtr card, std::vector<SkillPieceData> pieces);
    void ShowPlayerAttack(bool isAllTarget, PlayerUnit& user, const SkillData& card);
    Routine PlayPaced(std::vector<SkillPieceData> pieces, Ref<BaseUnit> user);
    void ShakeCamera();

    // Passives.
    Routine CheckPassivePiece_StartPlayerTurn(PieceUse use);
    Routine Passive_Misfortune(PieceUse use);
    Routine Passive_Strategy(PieceUse use);
    Routine Passive_Deceit(PieceUse use);
    Routine Passive_Burden(PieceUse use);

    // Conditions.
    UnitList TurnEndCheckCondition(const PieceUse& use);
    void TurnStartCheckCondition(const PieceUse& use);
    void CountCondition(const PieceUse& use);

    // Attacks. Without an amount, each hit takes the piece's result anew.
    struct Blow {
        std::optional<int> amount;
        DamageType base = DamageType::Normal;
    };
    void HitEach(const PieceUse& use, const UnitList& targets, std::string_view effect, Blow blow);
    void StrikeWithCard(const PieceUse& use, const UnitList& targets, Blow blow);
    Routine StrikeIf(bool gate, PieceUse use, Blow blow);
    // A multiple of the result; without a factor, nothing.
    Routine StrikeTimes(PieceUse use, std::optional<int> factor);
    Routine Volleys(PieceUse use, UnitList targets);
    Routine Chain(PieceUse use, CardType previous);
    Routine MultiAttack(PieceUse use);
    Routine ShieldAttack(PieceUse use);
    Routine MindBlast(PieceUse use);
    Routine Bleeding(PieceUse use);
    Routine MultiAttack_Turn(PieceUse use);
    Routine ChainAttack(PieceUse use);
    Routine ChainTactic(PieceUse use);
    Routine PierceAttack(PieceUse use);
    Routine Disturbance(PieceUse use);
    Routine SelfBuffAttack(PieceUse use);
    Routine OpponentConditionAttack(PieceUse use);
    Routine ShuffleAttack(PieceUse use);
    Routine ManaSword(PieceUse use);
    Routine AllOutAttack(PieceUse use);
    Routine AllOutAttack_Requirements(PieceUse use);
    Routine RageAttack(PieceUse use);
    Routine AddSkillAttack(PieceUse use);
    Routine ChargeAttack(PieceUse use);
    Routine CollectAttack(PieceUse use);
    Routine ConditionExplosion(PieceUse use);
    Routine FlameThrow(PieceUse use);
    Routine TurnUseCardCount_Attack(PieceUse use);

    // Defence, healing and the handling of conditions.
    Routine ShieldEach(PieceUse use, UnitList targets, std::optional<int> amount = std::nullopt);
    Routine ShieldUp(PieceUse use);
    Routine Hardening(PieceUse use);
    Routine FocusDefence(PieceUse use);
    Routine MindDefence(PieceUse use);
    Routine Hunting(PieceUse use);
    Routine Scabbard(PieceUse use);
    Routine CollectDefence(PieceUse use);
    Routine ConditionDefence(PieceUse use);
    Routine WeakPointAttack(PieceUse use);
    Routine Heal(PieceUse use);
    Routine RemoveCondition(PieceUse use);
    Routine ConditionMultiply(PieceUse use);

    // Cards, mana and action points.
    Routine SkipEach(UnitList targets, int times);
    Routine ManaCharge(PieceUse use);
    Routine Vitality(PieceUse use);
    Routine DropRandomSkill(PieceUse use);
    Routine QuickHand(PieceUse use);
    Routine Lucky(PieceUse use);
    Routine Practice(PieceUse use);
    Routine Greed(PieceUse use);
    Routine Greed_Mana(PieceUse use);
    Routine AddSkill(PieceUse use);
    Routine MindCollapse(PieceUse use);
    Routine CompoundInterest(PieceUse use);

    // Wrappers, which play another piece when their test holds.
    Routine PlayInnerIf(bool test, PieceKind inner, PieceUse wrapper);
    Routine GiveConditionIf(bool test, ConditionId inner, PieceUse wrapper);
    Routine Self_CondiCheck_ManaBonus(PieceUse use);
    Routine Opponent_CondiCheck_ManaBonus(PieceUse use);
    Routine Self_CondiCheck_ActionPointBonus(PieceUse use);
    Routine Opponent_CondiCheck_ActionPointBonus(PieceUse use);
    Routine Self_CondiCheck_Wound(PieceUse use);
    Routine Self_CondiCheck_Suppression(PieceUse use);
    Routine Self_CondiCheck_Damage(PieceUse use);
    Routine FreeAction(PieceUse use);
    Routine PoisonAttack(PieceUse use);
    Routine TurnUseCardCountCheck_AtkUp(PieceUse use);
    Routine TurnUseCardCountCheck_Suppression(PieceUse use);
    Routine TurnUseCardCountCheck_ActionPointBonus(PieceUse use);

    // The monsters' variants.
    Routine MonsterHit(PieceUse use, DamageType base);
    Routine EMultiAttack(PieceUse use);
    Routine EMultiAttack_Turn(PieceUse use);
    Routine EShieldAttack(PieceUse use);
    Routine EPierceAttack(PieceUse use);
    Routine EHardening(PieceUse use);
    Routine EShieldUp(PieceUse use);
    Routine EProtection(PieceUse use);
    Routine EFirstAid(PieceUse use);
    Routine EWaiting(PieceUse use);

    SkillStage* stage_ = nullptr;
    // Whom the attack card in progress has aimed at so far, the dead included.
    UnitList li_SelectedTarget;
    // The close-up has reached its hit, and its end.
    bool isEffect = false;
    bool isEnd = false;
};

}  // namespace vorak
