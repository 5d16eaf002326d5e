/*
 * Writes three stats into a row of texts, with an optional signed figure in brackets behind each.
 * The public Show methods differ in the figures and the gain colour that they pass on, and all end
 * in Write. Texts and Values list the stats in the same order, so one index pairs a label with its
 * number.
 */
#include "roster/StatTexts.h"

#include "engine/templates/Templates.h"
#include "engine/widgets/Text.h"
#include "foundation/SubUtil.h"
#include "roster/CharacterLooks.h"
#include "tables/text/LanguageCsv.h"
#include "ui/effects/MoveTextManager.h"

namespace vorak {
namespace {

constexpr int kFloatFontSize = 25;
constexpr float kFloatRise = 30;

}  // namespace

Status StatOf(const CharacterData& character) {
    return {character.hp, character.atk, character.def};
}

Status operator-(const Status& after, const Status& before) {
    // A part is negative where the stat fell, and the sign later chooses the colour.
    return {after.hp - before.hp, after.atk - before.atk, after.def - before.def};
}

VORAK_COMPONENT(StatTexts);

void StatTexts::Awake() {
    tx_Hp = Bind<Text>("Hp/Label");
    tx_Atk = Bind<Text>("Atk/Label");
    tx_Def = Bind<Text>("Def/Label");
}

void StatTexts::Show(const Status& stat) {
    // An empty change leaves each difference at 0, so no brackets appear.
    ShowChange(stat, {});
}

void StatTexts::ShowSquad(const Status& stat, int hpBonus, Text& bonusLine) {
    Show(stat);
    // The stats must already contain the bonus, because it is taken off here: 500 with a bonus of
    // 80 reads as 420 and 80.
    bonusLine.SetText(
        LanguageCsv::GetString("BONUS_HP_DESC", Colored("FFFFFF", std::to_string(stat.hp - hpBonus)), hpBonus));
}

void StatTexts::ShowChange(const Status& stat, const Status& change) {
    Write(stat, change, RosterColor::kGain);
}

void StatTexts::ShowBonus(const Status& stat, const Status& bonus) {
    Write(stat, bonus, RosterColor::kProfileBonus);
}

void StatTexts::Write(const Status& stat, const Status& bracketed, const char* gainColor) {
    for (std::size_t i = 0; i < Texts().size(); ++i) {
        std::string text = std::to_string(Values(stat)[i]);
        // 120 with an extra of 5 reads "120(+5)" in the gain colour, and with -5 "120(-5)". A loss
        // is red whichever gain colour was passed.
        if (const int extra = Values(bracketed)[i]; extra != 0)
            text += Colored(extra > 0 ? gainColor : RosterColor::kLoss, fmt::format("({:+})", extra));
        Texts()[i]->SetText(std::move(text));
    }
}

void StatTexts::FloatChange(const Status& change) const {
    for (std::size_t i = 0; i < Texts().size(); ++i) FloatChange(*Texts()[i], Values(change)[i]);
}

void StatTexts::FloatChange(const Text& at, int change) {
    if (change == 0) return;
    const Color color = SubUtil::GetHexColor(change > 0 ? RosterColor::kGain : RosterColor::kLoss);
    // The start is the label's world position at this moment, so the row should already stand in
    // its place.
    MoveTextManager::Instance().ShowUpText(nullptr, at.GetNode()->WorldPosition(), color, fmt::format("{:+}", change),
                                           kFloatFontSize, kFloatRise);
}

}  // namespace vorak
