// The notice, on first reaching a stage, that a Vorak waits there or further along the road.
#pragma once

#include <string>

#include "ui/popups/Popup.h"

namespace vorak {

class Image;
class Text;

class PopupVorakWarning : public PopupOf<PopupVorakWarning> {
public:
    // Whether this player has closed the notice of that stage.
    static bool WasSeen(int stageId);

    void Show(int stageId);
    void Hide() override;

protected:
    void Awake() override;

private:
    using Popup::Show;

    static std::string SeenKey(int stageId);

    Image* sp_BG = nullptr;
    Image* sp_MonsterBG = nullptr;
    Text* tx_Desc = nullptr;
    int stageId_ = 0;
};

}  // namespace vorak
