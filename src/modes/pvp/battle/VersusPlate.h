// One player on the versus card or the result, "PvP/VersusPlate": the name, with the rank or with a win-streak line.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace vorak {

class PvPRankIcon;
class Text;

class VersusPlate : public Component {
public:
    void ShowRank(const std::string& name, int trophy);
    void ShowStreak(const std::string& name, std::string line);

protected:
    void Awake() override;

private:
    void ShowName(const std::string& name, bool withRank);

    Text* tx_Name = nullptr;
    Text* tx_Trophy = nullptr;
    Text* tx_WiningStreak = nullptr;
    PvPRankIcon* rankIcon = nullptr;
};

}  // namespace vorak
