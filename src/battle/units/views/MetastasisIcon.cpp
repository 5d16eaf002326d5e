/*
 * Shows a stored number at its start node and makes it hop when a nonzero value is set.
 * SetPosition has to come before SetValue, which reads the start node at once.
 */
#include "battle/units/views/MetastasisIcon.h"

#include "engine/motion/Tween.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Text.h"

namespace vorak {

VORAK_COMPONENT(MetastasisIcon);

void MetastasisIcon::Awake() {
    tx_Value = Bind<Text>("tx_Value");
}

void MetastasisIcon::SetPosition(Node* startPos, Node* endPos) {
    tr_startPos = startPos;
    tr_endPos = endPos;
}

void MetastasisIcon::SetValue(int value) {
    Node* node = GetNode();
    node->SetWorldPosition(tr_startPos->WorldPosition());
    tx_Value->SetText(std::to_string(value));
    SetActive(value != 0);
    // A value that arrives during a hop updates the text without starting a second one.
    if (value == 0 || isAnimation) return;

    isAnimation = true;
    // Read after the move to the start node, so the hop ends at the resting height.
    const float y = node->LocalPosition().y;
    Tweens::Sequence(node)
        .Append(Tweens::LocalMoveY(node, y + 40, 0.25f).SetEase(Ease::OutBack))
        .Join(Tweens::Scale(node, 1.2f, 0.25f).SetEase(Ease::OutBack))
        .Append(Tweens::LocalMoveY(node, y, 0.25f))
        .Join(Tweens::Scale(node, 1.f, 0.25f))
        .OnComplete([this] { isAnimation = false; });
}

}  // namespace vorak
