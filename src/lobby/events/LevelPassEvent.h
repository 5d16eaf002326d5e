// The page of the event popup with a normal and a premium reward for the player's levels.
#pragma once

#include "lobby/pass/PassContent.h"
#include "ui/widgets/CellList.h"

namespace vorak {

class ScrollView;
class UISlider;

class LevelPassEvent : public Component {
public:
    void Refresh();

    // The next redraw scrolls to the player's level.
    bool isRefreshScroll = true;

protected:
    void Awake() override;

private:
    void RefreshLevel();
    // Once the rows are laid out.
    Routine PlaceMarker();

    Text* tx_NextLevel = nullptr;
    UISlider* sl_Level = nullptr;
    Node* go_GoShop = nullptr;
    Node* go_ActivePass = nullptr;
    ScrollView* sc_View = nullptr;
    Node* tr_ContentParent = nullptr;
    CellList<PassContent> li_Content;
    // The rows take turns carrying them.
    Node* go_PremiumGetEffect = nullptr;
    Node* go_NormalGetEffect = nullptr;
    Node* go_LastLine = nullptr;
    // The level of the last row.
    int maxEventLevel = 0;
};

}  // namespace vorak
