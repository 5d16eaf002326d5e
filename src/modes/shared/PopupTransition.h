// The cover that slides over a battle at its start and between its waves. It leaves by itself, or at a tap.
#pragma once

#include <vector>

#include "modes/shared/TransitionContent.h"
#include "ui/popups/Popup.h"
#include "ui/widgets/CellList.h"

namespace vorak {

class ScrollView;

class PopupTransition : public PopupOf<PopupTransition> {
public:
    // Explore shows the stage's wave map, the others their mode's banner.
    enum class Type { Explore, PVP, Tower, Cave, Hall, Battlefield };

    // `onCovered` runs when the cover is in place and `onGone` when it has left. The first one does not slide in.
    void Show(Type newType, int newWave, bool first, Del_Void onCovered, Del_Void onGone);
    void OnClick_Next() { isNext = true; }

protected:
    void Configure(const Attributes& attributes) override;
    void Awake() override;

private:
    using Popup::Show;

    void SetMiniMap();
    void ScrollToWave();
    Routine TransitionStart();

    Node* rt_BlackBG = nullptr;
    // Shown while a tap on the cover sends it away.
    Node* btn_Next = nullptr;
    Text* tx_Title = nullptr;
    ScrollView* sc_Main = nullptr;
    CellList<TransitionContent> li_MinimapContent;
    // By Type.
    std::vector<Node*> faces_;
    float transitionTime = 0.5f;

    Type type = Type::Explore;
    int wave = 0;
    bool isFirst = false;
    bool isNext = false;
    Del_Void del_FadeInEnd;
    Del_Void del_FadeOutEnd;
};

}  // namespace vorak
