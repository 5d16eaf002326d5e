/*
 * Shows the error text on a canvas with its own order and runs the callback after closing.
 */
#include "ui/popups/PopupError.h"

#include "engine/scene/Canvas.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Text.h"
#include "ui/Layers.h"

namespace vorak {

VORAK_COMPONENT(PopupError);

void PopupError::Awake() {
    // With an order of its own, the box does not depend on its place among the other popups.
    GetNode()->As<Canvas>()->order = Layers::kErrorBox;
    lb_desc = Bind<Text>("lb_desc");
}

void PopupError::Show(const std::string& desc, Del_Void del) {
    Popup::Show();
    lb_desc->SetLiteral(desc);
    del_ = std::move(del);
}

void PopupError::Hide() {
    HideThen(del_);
}

}  // namespace vorak
