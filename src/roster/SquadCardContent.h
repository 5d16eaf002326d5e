// A skill card as the menus show it. A tap opens its details. It fits any size in the proportion of its 108 x 140.
#pragma once

#include <span>

#include "battle/units/SkillData.h"
#include "engine/scene/Component.h"
#include "player/Status.h"

namespace vorak {

class Image;
class Text;

class SquadCardContent : public Component {
public:
    static constexpr const char* kTemplate = "Content/SquadCardContent";

    // The details work out the card's numbers with `newStat`.
    void SetData(SkillPtr card, const Status& newStat = {});
    void Refresh();
    void Hide();
    void OnClick_Content();

    // One character's cards on a fixed row of cells; spare cells are hidden.
    static void ShowCardsOf(const CharacterData& character, std::span<SquadCardContent* const> cells,
                            const Status& stat);

    SkillPtr data;
    Status stat;

protected:
    void Awake() override;

private:
    Image* sp_BG = nullptr;
    Image* sp_Icon = nullptr;
    Text* tx_Mana = nullptr;
    Text* tx_Count = nullptr;
    Text* tx_SubValueText = nullptr;
    Text* tx_Name = nullptr;
};

}  // namespace vorak
