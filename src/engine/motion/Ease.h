// The standard easing curves.
#pragma once

#include <optional>
#include <string_view>

namespace vorak {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// Maps a progress from 0 to 1 to the eased progress.
float Evaluate(Ease ease, float t);
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace vorak
