/*
 * Announces newly opened content and keeps a seen flag for each notice in Preferences. The Show_
 * methods hand their type and texts to Open, which resets the widgets that the notices share;
 * Show_Stage then fills in the harder difficulties. Hide uses the type set by Open to choose the
 * flag. Showing does not look at the flag, so a caller that wants a notice just once asks WasShown
 * first.
 */
#include "ui/popups/PopupContentOpen.h"

#include <fmt/format.h>

#include "engine/templates/Templates.h"
#include "engine/widgets/Text.h"
#include "foundation/GameTypes.h"
#include "platform/Preferences.h"
#include "player/PlayerManager.h"
#include "tables/skills/ConditionCsv.h"
#include "tables/text/LanguageCsv.h"
#include "tables/world/RegionCsv.h"

namespace vorak {
namespace {

constexpr int kEnrageCondition = 57;

std::string FlagOf(PopupContentOpen::Type notice) {
    using enum PopupContentOpen::Type;
    const PlayerData& player = PlayerManager::playerData;
    switch (notice) {
        // The id is part of the key, so a new latest stage starts unseen: closing at 120 sets
        // "OpenStageCheck_120" and says nothing about 121.
        case Stage: return fmt::format("OpenStageCheck_{}", player.GetLatestStageId(Difficulty::Normal));
        case Survival: return "OpenPvPCheck";
        case Tower: return "OpenTowerCheck";
        case Enrage: return "OpenEnrageCheck";
        case Battlefield: return "OpenBattlefieldCheck";
        case CounterAttack: return fmt::format("OpenCounterAttackCheck_{}", player.srl);
    }
    // Each enumerator has returned above; this is for a value outside the enum.
    return {};
}

// Shows the first and last id of the list as a range, so its order matters and a single stage
// appears as both ends. An empty list hides the block and returns before front() and back(), which
// need an element.
void ShowOpenedStages(Node& block, int stageId, int difficulty) {
    const auto stages = RegionCsv::GetRegionOpen(stageId, difficulty);
    block.SetActive(!stages.empty());
    if (stages.empty()) return;
    block.Require<Text>("tx_Min")->SetText(std::to_string(stages.front().id));
    block.Require<Text>("tx_Max")->SetText(std::to_string(stages.back().id));
}

}  // namespace

VORAK_COMPONENT(PopupContentOpen);

bool PopupContentOpen::WasShown(Type notice) {
    return Preferences::GetInt(FlagOf(notice), 0) != 0;
}

void PopupContentOpen::SetShown(Type notice, bool isShown) {
    Preferences::SetInt(FlagOf(notice), isShown ? 1 : 0);
}

void PopupContentOpen::Awake() {
    go_Deco_Skull = Bind("go_Deco_Skull");
    go_Deco_Enrage = Bind("go_Deco_Enrage");
    tx_Title = Bind<Text>("Title");
    tx_Desc = Bind<Text>("tx_Desc");
    go_Hard = Bind("go_Hard");
    go_VeryHard = Bind("go_VeryHard");
}

void PopupContentOpen::Open(Type notice, const std::string& titleKey, const std::string& desc) {
    Popup::Show();
    type = notice;
    go_Deco_Skull->SetActive(type != Type::Enrage);
    go_Deco_Enrage->SetActive(type == Type::Enrage);
    tx_Title->SetText(LanguageCsv::GetString(titleKey));
    tx_Desc->SetActive(type != Type::Stage);
    tx_Desc->SetText(desc);
    // The same popup serves each notice, so ranges from an earlier stage notice have to go.
    // Show_Stage switches them on again after Open.
    go_Hard->SetActive(false);
    go_VeryHard->SetActive(false);
}

void PopupContentOpen::Show_Stage(int stageId) {
    Open(Type::Stage, "CHALLENGE_OPEN_TITLE", {});
    ShowOpenedStages(*go_Hard, stageId, Difficulty::Hard);
    ShowOpenedStages(*go_VeryHard, stageId, Difficulty::VeryHard);
}

void PopupContentOpen::Show_Survival() {
    Open(Type::Survival, "PVP_OPEN", LanguageCsv::GetString("PVP_OPEN_DESC"));
}

void PopupContentOpen::Show_Tower() {
    Open(Type::Tower, "TOWER_OPEN", LanguageCsv::GetString("TOWER_OPEN_DESC"));
}

void PopupContentOpen::Show_Enrage() {
    const std::string value =
        fmt::format("<color=#FFFFFF>{}</color>", ConditionCsv::GetData(kEnrageCondition).value.at(0));
    Open(Type::Enrage, "ENRAGE_START", LanguageCsv::GetString("ENRAGE_OPEN_DESC", value));
}

void PopupContentOpen::Show_Battlefield() {
    Open(Type::Battlefield, "BATTLEFIELD_OPEN", LanguageCsv::GetString("BATTLEFIELD_OPEN_DESC"));
}

void PopupContentOpen::Show_CounterAttack(const std::string& desc) {
    Open(Type::CounterAttack, "WARNING", LanguageCsv::GetString("COUNTERATTACK_WARNING") + "\n\n" + desc);
}

// Only a real close marks the notice as seen. Being put out of sight by a show-only popup, or
// destroyed in a scene change, does not pass through here.
void PopupContentOpen::Hide() {
    Popup::Hide();
    SetShown(type, true);
}

}  // namespace vorak
