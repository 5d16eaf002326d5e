// A component that draws. A node has at most one. Attributes: color, grey, blend="normal|additive".
#pragma once

#include "engine/render/Painter.h"
#include "engine/scene/Component.h"

namespace vorak {

class Graphic : public Component {
public:
    Color GetColor() const { return paint_.color; }
    void SetColor(Color color) { paint_.color = color; }
    void SetAlpha(float alpha) { paint_.color.a = alpha; }
    void SetGrey(bool grey) { paint_.grey = grey; }

    virtual void Draw(Painter& painter) = 0;

protected:
    void OnAttach() override;
    void Configure(const Attributes& attributes) override;

    Paint paint_;
};

}  // namespace vorak
