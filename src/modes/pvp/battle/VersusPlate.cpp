/*
 * Shows one player's name in one of two layouts, rank with trophies or a win-streak line. ShowRank
 * and ShowStreak both go through ShowName, which switches the whole layout, and then fill in the
 * parts it has made visible.
 */
#include "modes/pvp/battle/VersusPlate.h"

#include "engine/templates/Templates.h"
#include "engine/widgets/Text.h"
#include "modes/pvp/PvPRankIcon.h"

namespace vorak {
namespace {

constexpr Vec2 kNameBesideRank{-65, 0};
constexpr Vec2 kNameAlone{-135, 0};

}  // namespace

VORAK_COMPONENT(VersusPlate);

void VersusPlate::Awake() {
    tx_Name = Bind<Text>("tx_Name");
    tx_Trophy = Bind<Text>("tx_Trophy");
    tx_WiningStreak = Bind<Text>("tx_WiningStreak");
    rankIcon = Bind<PvPRankIcon>("rankIcon");
}

void VersusPlate::ShowRank(const std::string& name, int trophy) {
    ShowName(name, true);
    rankIcon->SetRank(trophy);
    tx_Trophy->SetText(std::to_string(trophy));
}

void VersusPlate::ShowStreak(const std::string& name, std::string line) {
    ShowName(name, false);
    tx_WiningStreak->SetText(std::move(line));
}

void VersusPlate::ShowName(const std::string& name, bool withRank) {
    tx_Name->SetLiteral(name);
    tx_Name->GetNode()->SetAnchoredPosition(withRank ? kNameBesideRank : kNameAlone);
    rankIcon->SetActive(withRank);
    // Switches the parent, so that whatever else sits beside the trophy number goes with it.
    tx_Trophy->GetNode()->Parent()->SetActive(withRank);
    tx_WiningStreak->SetActive(!withRank);
}

}  // namespace vorak
