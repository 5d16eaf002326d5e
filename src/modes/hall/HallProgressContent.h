// One tier of the hall's reward track, which counts the season's total damage: "Arena/HallProgress".
#pragma once

#include "modes/shared/ProgressContent.h"

namespace vorak {

class HallProgressContent : public ProgressContent {
private:
    std::string AmountText(int amount) const override { return std::to_string(amount); }
    const char* UnreachedKey() const override { return "HALL_ERROR_NEED_DAMAGE"; }
    void Claim(Node* parent, Vec2 start) const override;
};

}  // namespace vorak
