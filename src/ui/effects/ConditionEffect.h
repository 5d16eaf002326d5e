// The pop-up of a condition's icon and name. Children: "sp_icon", "tx_Name".
#pragma once

#include "engine/scene/Component.h"

namespace vorak {

class Image;
class Text;

class ConditionEffect : public Component {
public:
    // For the piece that gives the condition. The two differ only by their templates.
    void ShowBuffEffect(int pieceId) { Show(pieceId); }
    void ShowDebuffEffect(int pieceId) { Show(pieceId); }

protected:
    void Awake() override;

private:
    void Show(int pieceId);

    Image* sp_icon = nullptr;
    Text* tx_Name = nullptr;
};

}  // namespace vorak
