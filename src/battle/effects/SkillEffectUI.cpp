// The dispatch and what all pieces share.
#include "battle/effects/SkillEffectUI.h"

#include "battle/effects/SkillStage.h"
#include "battle/units/Battle.h"
#include "battle/units/MonsterUnitManager.h"
#include "battle/units/PlayerUnit.h"
#include "battle/units/SkillManager.h"
#include "battle/units/views/FindView.h"
#include "engine/templates/Templates.h"
#include "player/DungeonManager.h"
#include "player/PvPManager.h"
#include "ui/character/PlayerCharacter.h"

namespace vorak {
namespace {

// Drops null and dead units and keeps the order of the rest, so callers can pass a current target
// without testing it first.
UnitList AliveOf(std::initializer_list<BaseUnit*> units) {
    UnitList alive;
    for (BaseUnit* unit : units) {
        if (unit && unit->IsAlive()) alive.emplace_back(unit);
    }
    return alive;
}

UnitList LivingMonsters() {
    // Held in a local so that both iterators below come from the same list; two calls could return
    // two different ones.
    const MonsterList monsters = Battle::Current().monsterUnitManager->GetEnemy();
    return {monsters.begin(), monsters.end()};
}

UnitList OneOf(const UnitList& units) {
    // An empty list must stop here, since there is no valid index to draw. A single unit still
    // uses up a draw from the battle's generator.
    if (units.empty()) return {};
    return {units.at(Battle::Current().RandomRange(0, static_cast<int>(units.size())))};
}

// Two clients must hit the units in the same order, so the host's comes first on both. The host attacks first.
UnitList BothPlayers() {
    const Battle& battle = Battle::Current();
    // Say A hosts and B is the guest. On A's client the own player comes first, giving A, B. On
    // B's client the opponent comes first, giving A, B again. Survival_AI never counts as guest,
    // so there the own player leads.
    const bool isGuest = DungeonManager::mode != GameMode::Survival_AI && !PvPManager::isFirstAttack;
    return isGuest ? AliveOf({battle.GetEnemyPlayerUnit(), battle.playerUnit})
                   : AliveOf({battle.playerUnit, battle.GetEnemyPlayerUnit()});
}

// A monster on its own is its own ally.
UnitList RandomAllyOf(BaseUnit& monster) {
    UnitList allies = LivingMonsters();
    if (allies.size() == 1) return {&monster};
    // Takes the monster itself out before the draw: among three monsters, one of the other two is
    // chosen. A lone monster has returned by now, without a draw.
    std::erase_if(allies, [&monster](const BaseUnit* ally) { return ally == &monster; });
    return OneOf(allies);
}

// Null without a card or without a character behind it, which makes the callers below fall back on
// their defaults. The pointer leads into the character's own data, so it must not outlive the
// character.
const CharacterCsv::Data* CharacterOf(const SkillData* card) {
    return card && card->parentCharacter ? &card->parentCharacter->tableData : nullptr;
}

}  // namespace

VORAK_COMPONENT(SkillEffectUI);

void SkillEffectUI::Awake() {
    // The hit flash, the camera shake and AddSkill use the stage without testing it, so it has to
    // be found before any piece plays.
    stage_ = FindView<SkillStage>(GetNode());
}

// Null means that the kind is no action, and ShowSkillPiece then tries the piece as a condition.
const SkillEffectUI::ActionRoutines* SkillEffectUI::FindAction(PieceKind kind) {
    using UI = SkillEffectUI;
    // A new action needs a row here, or it is never dispatched as one. A row with one routine
    // serves both sides, which is why Protection and FirstAid work for players through their E
    // routines. Waiting names only a monster's routine, so a player's piece of that kind does
    // nothing. Keep one row per kind, as the search stops at the first match.
    static constexpr ActionRoutines kActions[] = {
        {PieceKind::NormalAttack, &UI::NormalAttack, &UI::ENormalAttack},
        {PieceKind::MultiAttack, &UI::MultiAttack, &UI::EMultiAttack},
        {PieceKind::ShieldAttack, &UI::ShieldAttack, &UI::EShieldAttack},
        {PieceKind::MindBlast, &UI::MindBlast},
        {PieceKind::FocusDefence, &UI::FocusDefence},
        {PieceKind::Hardening, &UI::Hardening, &UI::EHardening},
        {PieceKind::Protection, &UI::EProtection},
        {PieceKind::ManaCharge, &UI::ManaCharge},
        {PieceKind::Heal, &UI::Heal},
        {PieceKind::FirstAid, &UI::EFirstAid},
        {PieceKind::Vitality, &UI::Vitality},
        {PieceKind::DropRandomSkill, &UI::DropRandomSkill},
        {PieceKind::QuickHand, &UI::QuickHand},
        {PieceKind::Lucky, &UI::Lucky},
        {PieceKind::Bleeding, &UI::Bleeding},
        {PieceKind::ShieldUp, &UI::ShieldUp, &UI::EShieldUp},
        {PieceKind::Waiting, nullptr, &UI::EWaiting},
        {PieceKind::MultiAttack_Turn, &UI::MultiAttack_Turn, &UI::EMultiAttack_Turn},
        {PieceKind::ChainAttack, &UI::ChainAttack},
        {PieceKind::ChainTactic, &UI::ChainTactic},
        {PieceKind::PierceAttack, &UI::PierceAttack, &UI::EPierceAttack},
        {PieceKind::Practice, &UI::Practice},
        {PieceKind::Hunting, &UI::Hunting},
        {PieceKind::Greed, &UI::Greed},
        {PieceKind::RemoveCondition, &UI::RemoveCondition},
        {PieceKind::Disturbance, &UI::Disturbance},
        {PieceKind::SelfBuffAttack, &UI::SelfBuffAttack},
        {PieceKind::OpponentConditionAttack, &UI::OpponentConditionAttack},
        {PieceKind::ShuffleAttack, &UI::ShuffleAttack},
        {PieceKind::WeakPointAttack, &UI::WeakPointAttack},
        {PieceKind::AddSkill, &UI::AddSkill},
        {PieceKind::ManaSword, &UI::ManaSword},
        {PieceKind::MindCollapse, &UI::MindCollapse},
        {PieceKind::Self_CondiCheck_ManaBonus, &UI::Self_CondiCheck_ManaBonus},
        {PieceKind::Opponent_CondiCheck_ManaBonus, &UI::Opponent_CondiCheck_ManaBonus},
        {PieceKind::Self_CondiCheck_ActionPointBonus, &UI::Self_CondiCheck_ActionPointBonus},
        {PieceKind::Opponent_CondiCheck_ActionPointBonus, &UI::Opponent_CondiCheck_ActionPointBonus},
        {PieceKind::Self_CondiCheck_Wound, &UI::Self_CondiCheck_Wound},
        {PieceKind::Self_CondiCheck_Suppression, &UI::Self_CondiCheck_Suppression},
        {PieceKind::Self_CondiCheck_Damage, &UI::Self_CondiCheck_Damage},
        {PieceKind::Scabbard, &UI::Scabbard},
        {PieceKind::CompoundInterest, &UI::CompoundInterest},
        {PieceKind::AllOutAttack, &UI::AllOutAttack},
        {PieceKind::AllOutAttack_Requirements, &UI::AllOutAttack_Requirements},
        {PieceKind::RageAttack, &UI::RageAttack},
        {PieceKind::MindDefence, &UI::MindDefence},
        {PieceKind::AddSkillAttack, &UI::AddSkillAttack},
        {PieceKind::FreeAction, &UI::FreeAction},
        {PieceKind::ChargeAttack, &UI::ChargeAttack},
        {PieceKind::CollectAttack, &UI::CollectAttack},
        {PieceKind::CollectDefence, &UI::CollectDefence},
        {PieceKind::Greed_Mana, &UI::Greed_Mana},
        {PieceKind::PoisonAttack, &UI::PoisonAttack},
        {PieceKind::ConditionMultiply, &UI::ConditionMultiply},
        {PieceKind::ConditionDefence, &UI::ConditionDefence},
        {PieceKind::ConditionExplosion, &UI::ConditionExplosion},
        {PieceKind::FlameThrow, &UI::FlameThrow},
        {PieceKind::TurnUseCardCountCheck_AtkUp, &UI::TurnUseCardCountCheck_AtkUp},
        {PieceKind::TurnUseCardCountCheck_Suppression, &UI::TurnUseCardCountCheck_Suppression},
        {PieceKind::TurnUseCardCount_Attack, &UI::TurnUseCardCount_Attack},
        {PieceKind::TurnUseCardCountCheck_ActionPointBonus, &UI::TurnUseCardCountCheck_ActionPointBonus},
    };
    const auto* found = std::ranges::find(kActions, kind, &ActionRoutines::kind);
    return found == std::end(kActions) ? nullptr : found;
}

Routine SkillEffectUI::ShowSkillPiece(SkillPieceData data, Ref<BaseUnit> user, SkillPtr card,
                                      Ref<PlayerCharacter> useCharacter) {
    // Has to come before the next line, which moves the data away.
    pieceStarted.Emit(data);
    const PieceUse use{std::move(data), user, std::move(card), useCharacter};
    const ConditionId condition = SkillManager::GetConditionID(use.data.id);
    if (const ActionRoutines* action = FindAction(use.data.Kind())) {
        // A monster takes its own variant if there is one, otherwise the player's: with
        // NormalAttack it plays ENormalAttack, with ManaCharge the shared ManaCharge.
        const PieceRoutine routine = !user->isPlayer && action->monster ? action->monster : action->player;
        // The id must also lie below kConditionCount, so that ConditionPiece is never given a
        // value beyond the known conditions.
        if (routine) co_await (this->*routine)(use);
    } else if (SkillManager::isCondition(use.data.id) && static_cast<int>(condition) < kConditionCount) {
        co_await ConditionPiece(condition, use);
    } else {
        // A piece that is neither an action nor a known condition still takes a frame and does
        // nothing else.
        co_await NextFrame();
    }
}

// Makes one piece from each row of the grid, in the order of the rows.
std::vector<SkillPieceData> SkillEffectUI::GetSkillPiece(const IntGrid& value) {
    std::vector<SkillPieceData> pieces;
    pieces.reserve(static_cast<std::size_t>(value.Rows()));
    for (int row = 0; row < value.Rows(); ++row) pieces.emplace_back(value, row);
    return pieces;
}

// Reads the types from the user's side, so one type can mean different units for a player and a
// monster. The result may be empty.
UnitList SkillEffectUI::GetTarget(SkillTargetType type, BaseUnit& user) {
    switch (type) {
        case SkillTargetType::Self: return AliveOf({&user});
        case SkillTargetType::CurrentTarget: return AliveOf({user.currentTarget});
        case SkillTargetType::All:
            // A player's area piece takes the monsters, in versus mode too, and never the opposing
            // player. A monster's takes both players in versus mode and otherwise only its current
            // target.
            if (user.isPlayer) return LivingMonsters();
            return Battle::IsVersusMode() ? BothPlayers() : AliveOf({user.currentTarget});
        case SkillTargetType::RandomTarget:
            // Only a player's piece draws here; a monster stays with its current target.
            return user.isPlayer ? OneOf(LivingMonsters()) : AliveOf({user.currentTarget});
        // A player has no allies to choose from and gets itself.
        case SkillTargetType::RandomAlliance: return user.isPlayer ? AliveOf({&user}) : RandomAllyOf(user);
    }
    // Reached only by a value outside the cases above; the piece then has no targets.
    return {};
}

// Adds flags to the origin and keeps what it already has. An awaken skill that pierces all enemies
// ends up with Pierce, AreaAttack and AwakenSkill together.
DamageType SkillEffectUI::GetTargetDamageType(const SkillPieceData& data, DamageType origin) {
    if (data.targetType == SkillTargetType::All) origin = origin | DamageType::AreaAttack;
    return data.isAwakenSkill ? origin | DamageType::AwakenSkill : origin;
}

// The name is put together from the character's hit type, so every hit type in the table needs an
// effect named to match. Without a character the slash is used.
std::string SkillEffectUI::GetEffectName(const SkillData* card) {
    const CharacterCsv::Data* character = CharacterOf(card);
    return character ? "Effect_Normal_" + character->hitTypeName : "Effect_Normal_Slash";
}

// Unlike the effect, the sound's name stands complete in the character's data. The default is the
// same sound that the monsters' attacks use.
std::string SkillEffectUI::GetSoundName(const SkillData* card) {
    const CharacterCsv::Data* character = CharacterOf(card);
    return character ? character->hitSoundName : "snd_chr_normal_atk";
}

void SkillEffectUI::ShowHitEffect() {
    stage_->FlashHit();
}

void SkillEffectUI::ShakeCamera() {
    stage_->ShakeCamera(10, 0.2f);
}

}  // namespace vorak
