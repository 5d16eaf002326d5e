// The lobby's home page: the squad at its campfire, the ways into battle, and what is waiting to be claimed.
#pragma once

#include <vector>

#include "lobby/LobbyPage.h"

namespace vorak {

class MainUI : public LobbyPage {
public:
    void RefreshSeasonPass() {}
    void ShowSeasonPassBefore() {}
    void RefreshSeasonPassProgress_Anim() {}

    void OnClick_SeasonPass();
    void OnClick_Mission();
    void OnClick_Survival();

    Node* go_PointEffect = nullptr;
    Node* tr_Dungeon = nullptr;
};

}  // namespace vorak
