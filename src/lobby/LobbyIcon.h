// One page's icon in the lobby's bottom bar. Attributes: tweenTime, tweenScale.
#pragma once

#include "engine/scene/Component.h"

namespace vorak {

class Image;

class LobbyIcon : public Component {
public:
    void Select() { SetSelected(true); }
    void Deselect() { SetSelected(false); }

protected:
    void Configure(const Attributes& attributes) override;
    void Awake() override;

private:
    void SetSelected(bool isSelected);

    Image* sp_Icon = nullptr;
    Node* go_Name = nullptr;
    Node* go_Selected = nullptr;
    float tweenTime = 1;
    float tweenScale = 1.2f;
};

}  // namespace vorak
