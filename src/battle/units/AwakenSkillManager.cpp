/*
 * Goes through the squad at a given trigger and plays the awakening skills that match it. Each
 * skill passes two gates, the trigger check and then a chance roll, before its banner and effects
 * are shown. Every effect is awaited, so skills play one after another in squad order, and the
 * first slot may add a leader skill after its own.
 */
#include "battle/units/AwakenSkillManager.h"

#include "battle/effects/SkillEffectUI.h"
#include "battle/units/Battle.h"
#include "battle/units/PlayerUnit.h"
#include "battle/units/views/BattleScreen.h"
#include "platform/Log.h"
#include "ui/character/PlayerCharacter.h"

namespace vorak {
namespace {

// Models without data are skipped; the result is null when none belongs to the character.
PlayerCharacter* ModelOf(const PlayerUnit& unit, int characterId) {
    for (PlayerCharacter* model : unit.li_Model) {
        if (model->data && model->data->characterId == characterId) return model;
    }
    return nullptr;
}

}  // namespace

Routine AwakenSkillManager::UseAwakenSkill(AwakenUseType useType, Ref<PlayerUnit> playerUnit, int cardId) {
    // A copy, because the effects awaited in the loop could change the unit's own list while it is
    // being walked.
    const CharacterList squad = playerUnit->li_Character;
    for (std::size_t slot = 0; slot < squad.size(); ++slot) {
        const CharacterPtr& character = squad[slot];
        // This also skips the leader skill: a first-slot character at awakening level 0 uses
        // neither.
        if (!character->HaveAwaken() || character->awakenLevel <= 0) continue;
        if (CheckUseType(useType, character->tableData_Awaken, *playerUnit, cardId)) {
            co_await UseAwakenSkill_CheckChance(false, character->tableData_Awaken, playerUnit, character);
        }
        if (slot != 0 || !character->HaveLeaderSkill()) continue;
        const AwakeningCsv::Data& leaderSkill = AwakeningCsv::GetData(character->tableData_Awaken.leaderSkillId);
        if (CheckUseType(useType, leaderSkill, *playerUnit, cardId)) {
            co_await UseAwakenSkill_CheckChance(true, leaderSkill, playerUnit, character);
        }
    }
}

// cardId counts only for CardPlayed, where it must equal the row's value. LowHp hands that value
// to IsHpAtMost as its limit, and FirstTurn needs nothing more.
bool AwakenSkillManager::CheckUseType(AwakenUseType useType, const AwakeningCsv::Data& tableData,
                                      const PlayerUnit& playerUnit, int cardId) {
    if (static_cast<int>(useType) != tableData.useType) return false;
    switch (useType) {
        case AwakenUseType::CardPlayed: return cardId == tableData.useTypeValue;
        case AwakenUseType::FirstTurn: return true;
        case AwakenUseType::LowHp: return playerUnit.IsHpAtMost(tableData.useTypeValue);
    }
    return false;
}

// The row and the character are taken by value, so the coroutine keeps its own copies while it is
// suspended.
Routine AwakenSkillManager::UseAwakenSkill_CheckChance(bool isLeader, AwakeningCsv::Data tableData,
                                                       Ref<PlayerUnit> playerUnit, CharacterPtr charData) {
    Battle& battle = Battle::Current();
    // Chances of 0 and 100 draw too.
    const int roll = battle.RandomRange(0, 100);
    // A chance of 30 passes on rolls 0 to 29 and fails from 30 up. The roll is drawn before the
    // cheat is looked at, so the cheat does not change how many random numbers are used.
    if (roll >= tableData.activeChance.at(charData->awakenLevel) && !battle.cheatAwakenChance) co_return;

    Log::Info(fmt::format("각성 스킬 발동! : 리더스킬 {0} , 캐릭터 ID {1}", isLeader, charData->characterId));
    SkillPieceData piece(tableData.skill_value, charData->awakenLevel);
    piece.isAwakenSkill = true;
    battle.GetScreen().ShowAwakenBanner(charData, isLeader);
    co_await battle.skillEffectUI->ShowSkillPiece(piece, playerUnit, nullptr,
                                                  ModelOf(*playerUnit, charData->characterId));
}

}  // namespace vorak
