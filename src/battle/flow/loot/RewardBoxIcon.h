// The count of the reward boxes won in this run. A tap on the player's turn lists them.
#pragma once

#include "engine/scene/Component.h"

namespace vorak {

class Image;
class Text;

class RewardBoxIcon : public Component {
public:
    // The entrance of one more box.
    Routine Show();
    void Hide();
    void OnClick_Content();

protected:
    void Awake() override;

private:
    Image* sp_RewardBox = nullptr;
    Image* sp_AnimIcon = nullptr;
    Text* tx_RewardBox = nullptr;
    Button* btn = nullptr;
};

}  // namespace vorak
