/*
 * Shows one shared panel next to whichever node asks for it. A press looks up both texts by their
 * keys and hands them over with the side and the spacing; the panel then puts its pivot on the
 * target and shifts by that spacing.
 */
#include "ui/widgets/Tooltip.h"

#include "engine/scene/Canvas.h"
#include "engine/templates/Attributes.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Text.h"
#include "tables/text/LanguageCsv.h"
#include "ui/Layers.h"

namespace vorak {

void Tooltip::Awake() {
    GetNode()->Add<Canvas>()->order = Layers::kFloatingTexts;
    rt_Main = Templates::Instantiate("UI/Tooltip", GetNode());
    tx_Title = Bind<Text>("tx_Title");
    tx_Desc = Bind<Text>("tx_Desc");
    Hide();
}

void Tooltip::Show(const Node* target, Anchor anchor, Vec2 distance, const std::string& title,
                   const std::string& desc) {
    rt_Main->SetActive(true);
    tx_Title->SetText(title);
    tx_Desc->SetText(desc);

    // The pivot is the panel's corner or edge that faces the target.
    const auto [row, column] = std::div(static_cast<int>(anchor), 3);
    rt_Main->SetPivot({1 - static_cast<float>(column) / 2, static_cast<float>(row) / 2});
    rt_Main->SetWorldPosition(target->WorldPosition());
    // Added to the local position, so the distance is in the units of the panel's parent.
    rt_Main->SetLocalPosition(rt_Main->LocalPosition() + distance);
}

VORAK_COMPONENT(TooltipContent);

void TooltipContent::Configure(const Attributes& attributes) {
    localizeTitle = attributes.GetString("localizeTitle");
    localizeDesc = attributes.GetString("localizeDesc");
    anchor = attributes.GetEnum(
        "side", {"top-left", "top", "top-right", "left", "center", "right", "bottom-left", "bottom", "bottom-right"},
        anchor);
    spacing = attributes.GetVec2("spacing", spacing);
}

void TooltipContent::OnPointerDown(const PointerEvent& /*event*/) {
    Tooltip::Instance().Show(GetNode(), anchor, spacing, LanguageCsv::GetString(localizeTitle),
                             LanguageCsv::GetString(localizeDesc));
}

}  // namespace vorak
