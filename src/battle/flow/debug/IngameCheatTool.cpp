/*
 * Wires a panel of battle cheats to buttons and two dropdowns. Without debug mode, Awake switches
 * the node off and returns before it binds anything, so the pointers stay null and no handler is
 * connected. Some buttons act at once on the battle held by IngameManager, and two flip a flag.
 * The dropdowns only store a choice, which the apply button later turns into a skill piece.
 */
#include "battle/flow/debug/IngameCheatTool.h"

#include "battle/effects/SkillEffectUI.h"
#include "battle/flow/IngameManager.h"
#include "battle/flow/hand/SkillSelectUI.h"
#include "battle/units/MonsterUnitManager.h"
#include "battle/units/PlayerUnit.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Image.h"
#include "foundation/BuildSetting.h"
#include "platform/Log.h"
#include "tables/text/LanguageCsv.h"

namespace vorak {
namespace {

constexpr int kLethalDamage = 99999999;
constexpr int kFirstConditionPiece = 200000;

// Taking the flag by reference lets one helper serve both a static flag of this class and a flag
// of IngameManager. Red stands for on.
void Flip(bool& isOn, Image* look) {
    isOn = !isOn;
    look->SetSprite(isOn ? "btn_red" : "btn_green");
}

}  // namespace

VORAK_COMPONENT(IngameCheatTool);

void IngameCheatTool::Awake() {
    // The flag is static and outlives the scene, so it is cleared here, ahead of the debug check,
    // to start each scene with it off.
    cheatEnemyTurnSkip = false;
    SetActive(BuildSetting::isUseDebugMode);
    if (!BuildSetting::isUseDebugMode) return;

    go_UI = Bind("Tools");
    sp_enemyTurnSkip = Bind<Image>("TurnSkip/Main");
    sp_awakenChance = Bind<Image>("Awaken/Main");
    OnClick("ShowButton", &IngameCheatTool::OnClick_Show);
    OnClick("AllKill", &IngameCheatTool::OnClick_AllKill);
    OnClick("AddMana", &IngameCheatTool::OnClick_AddMana);
    OnClick("TurnSkip/Main", &IngameCheatTool::OnClick_EnemyTurnSkip);
    OnClick("Awaken/Main", &IngameCheatTool::OnClick_AwakenChance);
    OnClick("Conditioner/Apply", &IngameCheatTool::OnClick_ApplyCondition);
    OnClick("Test", &IngameCheatTool::OnClick_Test);
    FillDropdowns();
}

void IngameCheatTool::FillDropdowns() {
    std::vector<std::string> names;
    for (const auto& [id, row] : ConditionCsv::data) {
        // The ID is used twice: 3 gives "3.<sprite name=icon_condition_3>" followed by the
        // translated name.
        names.push_back(Format("{0}.<sprite name=icon_condition_{0}>{1}", id,
                               LanguageCsv::GetString(Format("SKILL_CONDITION_NAME_{0}", id))));
    }
    auto* conditions = Bind<Dropdown>("Conditioner/Dropdown_Condition");
    conditions->SetOptions(std::move(names));
    Listen(conditions->changed, [this](int option) { ChangeApplyCondition(option); });

    auto* targets = Bind<Dropdown>("Conditioner/Dropdown_Target");
    // The order is part of the encoding: the position, 0 for Self to 4 for RandomAlliance, becomes
    // the last digit of the piece ID.
    targets->SetOptions({"Self", "CurrentTarget", "All", "RandomTarget", "RandomAlliance"});
    Listen(targets->changed, [this](int option) { ChangeApplyConditionTarget(option); });
}

void IngameCheatTool::OnClick_Show() {
    go_UI->SetActive(!go_UI->IsActive());
}

void IngameCheatTool::OnClick_AllKill() {
    const IngameManager& battle = IngameManager::Instance();
    // Outside the player's turn the button does nothing, so the hand is not pushed to TurnEnd
    // then.
    if (!battle.isMyTurn()) return;
    for (MonsterUnit* monster : battle.monsterUnitManager->GetEnemy())
        monster->TakeDamage(DamageType::Pierce | DamageType::IgnoreAllCondition, kLethalDamage, battle.playerUnit);
    battle.skillSelectUI->SetState(SkillSelectUI::State::TurnEnd);
}

void IngameCheatTool::OnClick_AddMana() {
    IngameManager::Instance().playerUnit->AddMana(1);
}

void IngameCheatTool::OnClick_EnemyTurnSkip() {
    Flip(cheatEnemyTurnSkip, sp_enemyTurnSkip);
}

void IngameCheatTool::OnClick_AwakenChance() {
    Flip(IngameManager::Instance().cheatAwakenChance, sp_awakenChance);
}

void IngameCheatTool::OnClick_ApplyCondition() {
    // Condition 12 on target 3 gives 200000 + 120 + 3 = 200123. The factor 10 leaves one digit for
    // the target, enough for the five options.
    const int pieceId = kFirstConditionPiece + cheatCondiID * 10 + cheatCondiTarget;
    Log::Info(Format("치트 컨디션 적용! ID : {0} 대상 {1} 컨디션ID. {2}", pieceId, cheatCondiTarget, cheatCondiID));
    const IngameManager& battle = IngameManager::Instance();
    StartRoutine(battle.skillEffectUI->ShowSkillPiece(SkillPieceData(pieceId, 1, 0), battle.playerUnit));
}

void IngameCheatTool::OnClick_Test() {
    IngameManager::Instance().skillSelectUI->OnClick_ReDraw();
}

}  // namespace vorak
