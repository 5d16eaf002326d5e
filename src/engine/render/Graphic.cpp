/*
 * Lets a drawing component claim its node and reads the paint settings that such components share.
 */
#include "engine/render/Graphic.h"

#include <stdexcept>

#include "engine/templates/Attributes.h"

namespace vorak {

void Graphic::OnAttach() {
    // Checked before the claim, so the first component keeps its place when this throws.
    if (GetNode()->traits.graphic) throw std::logic_error(GetNode()->Path() + " has two components that draw");
    GetNode()->traits.graphic = this;
}

void Graphic::Configure(const Attributes& attributes) {
    paint_.color = attributes.GetColor("color", paint_.color);
    paint_.grey = attributes.GetBool("grey", paint_.grey);
    paint_.blend = attributes.GetEnum("blend", {"normal", "additive"}, paint_.blend);
}

}  // namespace vorak
