// The drawing orders of the canvases, from back to front.
#pragma once

namespace vorak {

struct Layers {
    static constexpr int kScene = 0;
    static constexpr int kEffects = 100;
    static constexpr int kPopups = 200;
    static constexpr int kFloatingTexts = 300;
    static constexpr int kTutorial = 400;
    static constexpr int kErrorBox = 500;
};

}  // namespace vorak
