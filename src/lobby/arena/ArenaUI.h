// The lobby's arena page: one panel to a mode.
#pragma once

#include <vector>

#include "lobby/LobbyPage.h"

namespace vorak {

class ArenaPanel;

class ArenaUI : public LobbyPage {
public:
    void Init() override;
    void Refresh();
    void RefreshTimer() override;

protected:
    void Awake() override;

private:
    // The tower, the cave, the hall and the battlefield.
    std::vector<ArenaPanel*> panels_;
};

}  // namespace vorak
