/*
 * Collects the children once, in Awake, and selects the first without emitting tapped; a child
 * added later gets no listener.
 */
#include "ui/widgets/Tabs.h"

#include "engine/templates/Templates.h"
#include "engine/widgets/Button.h"

namespace vorak {

VORAK_COMPONENT(Tabs);

void Tabs::Awake() {
    tabs_ = GetNode()->Children();
    for (Node* tab : tabs_) {
        Listen(tab->As<Button>()->clicked, [this, index = tab->SiblingIndex()] {
            Select(index);
            tapped.Emit(index);
        });
    }
    Select(0);
}

void Tabs::Select(int index) {
    // An index without a tab is kept as well, and turns every tab to "Off".
    selected_ = index;
    for (int i = 0; Node * tab : tabs_) {
        const bool isSelected = i++ == index;
        tab->Require("On")->SetActive(isSelected);
        tab->Require("Off")->SetActive(!isSelected);
    }
}

}  // namespace vorak
