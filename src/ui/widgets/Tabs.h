// A bar of which one child is selected. Each child is a Button that shows its child "On" while it is, and "Off"
// otherwise.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vorak {

class Tabs : public Component {
public:
    // Only changes the look.
    void Select(int index);
    int Selected() const { return selected_; }

    // The player tapped a tab, which is selected by then. The listener plays the sound, and may select another.
    Signal<int> tapped;

protected:
    void Awake() override;

private:
    std::vector<Node*> tabs_;
    int selected_ = 0;
};

}  // namespace vorak
