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
    CellList<PassContent> li_Content;
    Node* go_LastLine = nullptr;
};

}  // namespace vorak
