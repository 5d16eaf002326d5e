// A stage's boss column: which Vorak it names, and whether that one stands there or is only a shadow of things to come.
#pragma once

#include <optional>
#include <string>

#include "platform/Color.h"
#include "tables/world/RegionCsv.h"

namespace vorak {

struct VorakBoss {
    // The tint of one that has not been met.
    static constexpr Color kShadow = Color::Rgb(0x4B4B4B);

    static std::optional<VorakBoss> Of(const RegionCsv::Data& stage) {
        const std::string& column = stage.vorakWarning;
        if (column.empty()) return std::nullopt;
        return VorakBoss{column.substr(0, column.find(',')), column.ends_with(",Show")};
    }

    std::string picture;
    bool isPresent = false;
};

}  // namespace vorak
