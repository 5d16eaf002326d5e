// The base of a page of the lobby. It stands on the root of the template "Lobby/<class>", which fills the room between
// the two bars: 720 x 1060 on the reference canvas. A page hears the signals of the stores and endpoints by itself.
#pragma once

#include "engine/scene/Component.h"

namespace vorak {

class LobbyPage : public Component {
public:
    // The first drawing, once for each visit to the lobby.
    virtual void Init() {}
    // Every second, whichever page is in view.
    virtual void RefreshTimer() {}
    // The pager has set out for this page.
    virtual void OnPageShown() {}
    // Scrolls a page that has sections to one of them.
    virtual void MoveScroll(int /*section*/) {}
};

}  // namespace vorak
