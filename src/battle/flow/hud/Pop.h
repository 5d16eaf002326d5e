// The beat with which a label says that its number has changed.
#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"

namespace vorak {

inline void Pop(Node* node, float peak) {
    Tweens::Kill(node);
    node->SetScale(1);
    Tweens::Sequence(node).Append(Tweens::Scale(node, peak, 0.2f)).Append(Tweens::Scale(node, 1, 0.3f));
}

}  // namespace vorak
