// How a result popup presents itself: its rows pop in one after the other, and only then can it be confirmed.
//
// It sits beside the popup on the root, which holds the confirm Button "Close" and may hold a "Result/Banner".
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

namespace vorak {

class Button;

class ResultReveal : public Component {
public:
    static constexpr float kPauseSeconds = 0.15f;

    // The banner's colours, and the text of `key` on it.
    void SetOutcome(bool won, const std::string& key);
    // Shrinks the rows and the confirm button to nothing, and locks that button and the back key.
    void Conceal(const std::vector<Node*>& rows);
    // Lets the confirm button pop in, and then unlocks it and the back key.
    void OfferConfirm();
    // Unlocks the confirm button and the back key now, while the button pops in.
    void OfferConfirmAtOnce();

    // With the sound.
    static Tween PopIn(Node* row);
    // PopIn, and the pause before the next row.
    static Routine Reveal(Node* row);
    // Calls `show` in every frame, and with exactly `total` at the end. A total of 0 or less takes no time.
    static Routine CountUp(int total, float seconds, std::function<void(int)> show);

protected:
    void Awake() override;

private:
    void SetConfirmable(bool confirmable);

    Button* btn_ConfirmButton = nullptr;
};

}  // namespace vorak
