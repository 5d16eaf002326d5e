// The lobby's arena page, "Lobby/ArenaUI": one panel to a mode. The panels hear of answers and rollovers themselves.
#pragma once

#include "engine/scene/Component.h"

namespace vorak {

class BattlefieldOfSkill;
class CaveOfMystery;
class HallOfValor;
class TowerOfCompetition;

class ArenaUI : public Component {
public:
    void Init();
    // Redraws all four panels, as a level-up needs.
    void Refresh();
    void RefreshTimer();

    TowerOfCompetition* tower = nullptr;
    CaveOfMystery* cave = nullptr;
    HallOfValor* hall = nullptr;
    BattlefieldOfSkill* battlefield = nullptr;

protected:
    void Awake() override;
};

}  // namespace vorak
