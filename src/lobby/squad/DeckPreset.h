// The row of buttons that choose among the squad presets.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vorak {

class Image;

class DeckPreset : public Component {
public:
    void Refresh();
    void OnClick_Deck(int index);

protected:
    void Awake() override;

private:
    std::vector<Image*> li_Icon;
};

}  // namespace vorak
