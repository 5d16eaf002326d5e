// The number over a unit that shows the damage its Metastasis has stored. Child: "tx_Value".
#pragma once

#include "engine/scene/Component.h"

namespace vorak {

class Text;

class MetastasisIcon : public Component {
public:
    // Where the number stands, and where the stored damage flies when it is released.
    void SetPosition(Node* startPos, Node* endPos);
    // 0 hides it.
    void SetValue(int value);

    Ref<Node> tr_startPos;
    Ref<Node> tr_endPos;

protected:
    void Awake() override;

private:
    Text* tx_Value = nullptr;
    bool isAnimation = false;
};

}  // namespace vorak
