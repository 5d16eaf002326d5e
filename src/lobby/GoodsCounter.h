// An amount in the lobby's top bar, in the Text "Label". It is red while the goods are at their cap. Attribute: goods.
#pragma once

#include "engine/scene/Component.h"

namespace vorak {

class Text;

class GoodsCounter : public Component {
public:
    void Refresh();
    // Runs from `before` to the amount held.
    void CountFrom(int before);
    // An earlier amount, while the rest is still on its way.
    void ShowAmount(int amount);

protected:
    void Configure(const Attributes& attributes) override;
    void Awake() override;

private:
    Routine Count(int from, int to);

    int goodsId_ = 0;
    Text* label_ = nullptr;
    RoutineHandle count_;
};

}  // namespace vorak
