// The body of SYNC_USE_SKILL: which player played which card.
#pragma once

#include <optional>
#include <string>

namespace vorak {

struct CardUse {
    // Nothing for a malformed body.
    static std::optional<CardUse> Read(const std::string& text);
    std::string ToText() const;

    int srl = 0;
    int useCardSrl = 0;
};

}  // namespace vorak
