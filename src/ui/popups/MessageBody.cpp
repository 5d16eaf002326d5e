/*
 * Fills the title ribbon, the warning sign and the text of a dialog in one call.
 */
#include "ui/popups/MessageBody.h"

#include "engine/templates/Templates.h"
#include "engine/widgets/Text.h"

namespace vorak {

VORAK_COMPONENT(MessageBody);

void MessageBody::Awake() {
    gap = Bind("gap");
    warningIcon = Bind("warningIcon");
    lb_title = Bind<Text>("Title");
    lb_desc = Bind<Text>("lb_desc");
}

void MessageBody::Set(const std::optional<std::string>& title, const std::string& desc, bool isShowWarning) {
    warningIcon->SetActive(isShowWarning);
    gap->SetActive(!title);
    // The title's parent is switched, ribbon included; an empty string still counts as a title and
    // shows it.
    lb_title->GetNode()->Parent()->SetActive(title.has_value());
    lb_title->SetText(title.value_or(""));
    lb_desc->SetText(desc);
}

}  // namespace vorak
