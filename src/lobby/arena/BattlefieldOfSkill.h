// The battlefield's panel on the arena page. Survival trophies unlock it.
#pragma once

#include "lobby/arena/ArenaPanel.h"

namespace vorak {

class PvPRankIcon;

class BattlefieldOfSkill : public ArenaPanel {
public:
    void Refresh() override;
    void RefreshTimer() override;
    void RefreshPoint();

protected:
    void Awake() override;
    bool IsLocked() const override;
    void ShowRules(bool isError) override;
    void Open() override;

private:
    Text* tx_Point = nullptr;
    PvPRankIcon* rankIcon = nullptr;
};

}  // namespace vorak
