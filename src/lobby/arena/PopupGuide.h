// The pages that introduce a feature the first time a player opens it.
#pragma once

#include <vector>

#include "ui/popups/Popup.h"

namespace vorak {

class Image;
class Text;

class PopupGuide : public PopupOf<PopupGuide> {
public:
    enum class Type { Tower, PvP, Cave, Hall, Rune };

    // Whether this player has read that guide to its last page on this device.
    static bool WasRead(Type type);

    // `onRead` runs when the last page has been closed; the home page opens the feature with it.
    void Show(Type newType, Del_Void onRead = {});
    void OnClick_Next();

protected:
    void Awake() override;

private:
    using Popup::Show;

    void Refresh();

    Type type = Type::Tower;
    // From 1.
    int guideStep = 1;
    Del_Void del_Read;
    Text* tx_Title = nullptr;
    Text* tx_Next = nullptr;
    Image* sp_Main = nullptr;
    // One overlay to a page, of all guides together.
    std::vector<Node*> li_Guide;
    std::vector<Image*> li_Dot;
};

}  // namespace vorak
