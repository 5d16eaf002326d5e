// The entry to exploration: a pager of themes over a pager of the shown theme's regions, and that region's star
// rewards.
//
// The road leads upward, so the region pager runs against the table: its page 0 is the theme's last region.
#pragma once

#include <vector>

#include "tables/world/ThemeCsv.h"
#include "ui/popups/Popup.h"

namespace vorak {

class RegionContent;
class RegionRewardContent;
class ScrollRectSnap;
class Text;
class ThemeSelectContent;
class UISlider;

class PopupWorldMap : public PopupOf<PopupWorldMap> {
public:
    void Init() override;
    // At the region where the player will play next.
    void Show() override;
    // At the region of that stage.
    void Show(int stageId);

    // A stage's button, by the region's place in its theme and the stage's place in its region.
    Node* GetStageContent(int regionIndex, int stageIndex) const;

protected:
    void Awake() override;

private:
    void Open(int regionType);
    Routine DelayRefresh();
    Routine ShowBossStage();
    void RefreshTheme(int theme);
    void RefreshThemeContent();
    void SetRegionType(int pageIndex);
    void RefreshReward();
    int GetScrollIndex(int regionType) const;
    int RegionCount() const { return static_cast<int>(currentTheme.regionTypes.size()); }

    ScrollRectSnap* sc_Main = nullptr;
    ScrollRectSnap* sc_Theme = nullptr;
    // In table order.
    std::vector<RegionContent*> li_Content;
    std::vector<ThemeSelectContent*> li_ThemeSelectContent;
    std::vector<RegionRewardContent*> li_RewardContent;
    Node* go_ThemePrevButton = nullptr;
    Node* go_ThemeNextButton = nullptr;
    Node* go_RoadOnButton = nullptr;
    Node* go_RoadBackButton = nullptr;
    Node* go_Block = nullptr;
    Text* tx_Lock = nullptr;
    Text* tx_StarCnt = nullptr;
    UISlider* sl_Star = nullptr;

    ThemeCsv::Data currentTheme;
    int currentRegionType = 0;
    int MAX_TOTAL_STAR = 0;
};

}  // namespace vorak
