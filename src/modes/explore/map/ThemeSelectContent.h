// One theme in the world map's header.
#pragma once

#include "engine/scene/Component.h"
#include "tables/world/ThemeCsv.h"

namespace vorak {

class Image;

class ThemeSelectContent : public Component {
public:
    void SetData(const ThemeCsv::Data& row);
    void Refresh(int currentThemeId);

    bool isSelect = false;
    bool isOpen = false;
    // The stage to clear before it opens.
    int openStage = 0;

protected:
    void Awake() override;

private:
    int themeId_ = 0;
    Image* bg = nullptr;
    Node* go_Selected = nullptr;
    Node* go_Lock = nullptr;
};

}  // namespace vorak
