/*
 * Builds one header cell per theme and a pool of region pages, then refills that pool for
 * whichever theme is shown. Both Show overloads lead to Open, which sets the current theme, fills
 * the pages and scrolls both pagers. When a pager stops, its event comes back to RefreshTheme or
 * SetRegionType, which bring the buttons and star rewards into line. Nearly everything here reads
 * currentTheme, so it has to be set before pages are filled or page numbers worked out. After
 * opening, a routine shows the pending notices one at a time.
 */
#include "modes/explore/PopupWorldMap.h"

#include <algorithm>

#include "engine/motion/Tween.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Text.h"
#include "modes/explore/map/PopupVorakWarning.h"
#include "modes/explore/map/RegionContent.h"
#include "modes/explore/map/RegionRewardContent.h"
#include "modes/explore/map/ThemeSelectContent.h"
#include "net/endpoints/ClaimEndpoints.h"
#include "player/DungeonManager.h"
#include "player/PlayerManager.h"
#include "tables/text/LanguageCsv.h"
#include "tables/world/RegionRewardCsv.h"
#include "tables/world/WaveSetCsv.h"
#include "ui/SoundManager.h"
#include "ui/popups/PopupContentOpen.h"
#include "ui/widgets/Gauges.h"
#include "ui/widgets/ScrollRectSnap.h"

namespace vorak {
namespace {

// Its warning is followed by a look at the far end of the road.
constexpr int kFirstWarningStage = 2;

// The lambda keeps a reference, so the popup must outlive the wait. The callers here pass shared
// popup instances.
Wait WhileOpen(const Popup& popup) {
    return WaitWhile([&popup] { return popup.IsActive(); });
}

}  // namespace

VORAK_COMPONENT(PopupWorldMap);

void PopupWorldMap::Awake() {
    sc_Main = Bind<ScrollRectSnap>("Regions");
    sc_Theme = Bind<ScrollRectSnap>("Themes");
    li_RewardContent = BindChildren<RegionRewardContent>("StarRewards");
    go_ThemePrevButton = Bind("PrevTheme");
    go_ThemeNextButton = Bind("NextTheme");
    go_RoadOnButton = Bind("RoadOn");
    go_RoadBackButton = Bind("RoadBack");
    go_Block = Bind("go_Block");
    tx_Lock = Bind<Text>("tx_Lock");
    tx_StarCnt = Bind<Text>("tx_StarCnt");
    sl_Star = Bind<UISlider>("sl_Star");
    Listen(sc_Main->scrollEndEvent, [this](int page) { SetRegionType(page); });
    Listen(sc_Theme->scrollEndEvent, [this](int theme) { RefreshTheme(theme); });
    // A successful claim moves the region's reward step, so the boxes have to be drawn again.
    Listen(NetRegionRewardGet::succeeded, [this] { RefreshReward(); });
}

void PopupWorldMap::Init() {
    Popup::Init();
    std::size_t mostRegions = 0;
    for (const auto& [id, theme] : ThemeCsv::data) {
        Templates::Instantiate("Explore/ThemeDot", Bind("ThemeDots"));
        li_ThemeSelectContent.push_back(
            Templates::Instantiate<ThemeSelectContent>("Explore/ThemeSelectContent", Bind("Themes/Content")));
        li_ThemeSelectContent.back()->SetData(theme);
        mostRegions = std::max(mostRegions, theme.regionTypes.size());
    }
    // The pool is sized for the theme with the most regions: with themes of 3 and 5 regions, five
    // pages are made, and two of them stay spare while the smaller theme is shown.
    while (li_Content.size() < mostRegions) {
        li_Content.push_back(Templates::Instantiate<RegionContent>("Explore/RegionContent", Bind("SpareRegions")));
    }
}

void PopupWorldMap::Show() {
    Open(DungeonManager::LoadLastPlayRegionType());
}

void PopupWorldMap::Show(int stageId) {
    Open(RegionCsv::GetStageData(stageId).regionType);
}

// The theme is set before its pager moves, so when the scroll ends there RefreshTheme sees no
// change and returns, instead of jumping to the theme's first region. The theme's id doubles as
// its page number.
void PopupWorldMap::Open(int regionType) {
    Popup::Show();
    currentTheme = ThemeCsv::GetData_RegionType(regionType);
    RefreshThemeContent();
    sc_Theme->LerpToPage(currentTheme.id);
    sc_Main->LerpToPage(GetScrollIndex(regionType));
    StartRoutine(DelayRefresh());
}

Routine PopupWorldMap::DelayRefresh() {
    co_await NextFrame();
    const int stageId = PlayerManager::playerData.latestStageId_Normal;
    // Without a table row for the newest normal stage there is nothing to announce, so all the
    // notices are skipped.
    if (!RegionCsv::Exist(stageId)) co_return;

    // The checks look at the player's newest normal stage, whichever region the map was opened at.
    // Each wait keeps the next popup from opening over this one.
    if (RegionCsv::CheckVorakStage(stageId) && !PopupVorakWarning::WasSeen(stageId)) {
        PopupVorakWarning::Instance().Show(stageId);
        co_await WhileOpen(PopupVorakWarning::Instance());
        if (stageId == kFirstWarningStage) co_await ShowBossStage();
    }
    if (RegionCsv::CheckOpenStage(stageId) && !PopupContentOpen::WasShown(PopupContentOpen::Type::Stage)) {
        PopupContentOpen::Instance().Show_Stage(stageId);
        co_await WhileOpen(PopupContentOpen::Instance());
    }
    if (RegionCsv::CheckStageHaveWave(stageId, WaveSetCsv::firstEnrageWave) &&
        !PopupContentOpen::WasShown(PopupContentOpen::Type::Enrage)) {
        PopupContentOpen::Instance().Show_Enrage();
    }
}

Routine PopupWorldMap::ShowBossStage() {
    sc_Main->LerpToPage(0);
    // li_Content is in table order, so the last used page is the one that the pager shows as page
    // 0.
    Node* bossStage = li_Content.at(RegionCount() - 1)->li_StageContent.back()->GetNode();
    bossStage->SetScale(1);
    Tweens::Sequence(bossStage)
        .AppendInterval(0.8f)
        .Append(Tweens::Scale(bossStage, 1.2f, 0.3f).SetEase(Ease::OutBack))
        .AppendInterval(0.3f)
        .Append(Tweens::Scale(bossStage, 1, 0.2f).SetEase(Ease::Linear))
        .AppendInterval(0.5f)
        .AppendCallback([this] { sc_Main->LerpToPage(RegionCount() - 1); });
    // The steps above add up to 2.1 seconds (0.8 + 0.3 + 0.3 + 0.2 + 0.5), so the scroll back has
    // started before the routine goes on to the next notice.
    co_await WaitSeconds(2.2f);
}

void PopupWorldMap::RefreshTheme(int theme) {
    if (theme == currentTheme.id) return;
    SoundManager::Instance().PlayEFX("snd_stage_theme");
    currentTheme = ThemeCsv::GetData(theme);
    RefreshThemeContent();
    // The highest page is the theme's first region, so a newly chosen theme starts at the
    // beginning of its road.
    sc_Main->LerpToPage(RegionCount() - 1);
}

void PopupWorldMap::RefreshThemeContent() {
    for (ThemeSelectContent* cell : li_ThemeSelectContent) {
        // Refresh sets isSelect and isOpen, so it has to run before they are read below.
        cell->Refresh(currentTheme.id);
        if (!cell->isSelect) continue;
        tx_Lock->SetText(LanguageCsv::GetString("THEME_LOCK_DESC", cell->openStage));
        go_Block->SetActive(!cell->isOpen);
    }
    go_ThemePrevButton->SetActive(currentTheme.id > 0);
    go_ThemeNextButton->SetActive(currentTheme.id == 0 || currentTheme.id + 1 < std::ssize(li_ThemeSelectContent));

    // The pager takes every child for a page, so those that this theme does not need wait elsewhere.
    Node* pages = Bind("Regions/Content");
    Node* spares = Bind("SpareRegions");
    // The index moves on only for used pages; once it reaches RegionCount() it stays there, and
    // the remaining pages go to the spares.
    for (int index = 0; RegionContent * page : li_Content) {
        const bool isUsed = index < RegionCount();
        page->GetNode()->SetParent(isUsed ? pages : spares, Keep::Local);
        // Putting each page in front of the earlier ones reverses them: regions A, B, C end up as
        // children C, B, A, which makes the last region page 0.
        page->GetNode()->SetAsFirstSibling();
        if (isUsed) page->Refresh(currentTheme.regionTypes.at(index++));
    }
    // The pager's children have just changed, so its positions are set again before anything
    // scrolls to a page.
    sc_Main->SetPagePositions();
}

// Turns a region into its page: in a theme with regions 4, 5, 6, region 4 gives 3 - 0 - 1 = 2 and
// region 6 gives 0. A region outside the theme gives RegionCount(), one past the last page.
int PopupWorldMap::GetScrollIndex(int regionType) const {
    const auto found = std::ranges::find(currentTheme.regionTypes, regionType);
    if (found == currentTheme.regionTypes.end()) return RegionCount();
    return static_cast<int>(currentTheme.regionTypes.end() - found) - 1;
}

void PopupWorldMap::SetRegionType(int pageIndex) {
    // The inverse of GetScrollIndex: with three regions, page 2 is entry 0. A page outside the
    // theme makes at() throw.
    currentRegionType = currentTheme.regionTypes.at(RegionCount() - 1 - pageIndex);
    go_RoadOnButton->SetActive(pageIndex > 0);
    go_RoadBackButton->SetActive(pageIndex + 1 < RegionCount());
    const std::vector<int>& boxes = RegionRewardCsv::GetData(currentRegionType).rewardId;
    for (int index = 0; RegionRewardContent * cell : li_RewardContent) {
        // The region's row must list at least as many boxes as there are cells, or at() throws.
        cell->SetData(currentRegionType, index, boxes.at(index));
        ++index;
    }
    // The last box needs the most stars, so its threshold is the full length of the gauge. It is
    // known only after the cells have their data, and RefreshReward needs it.
    MAX_TOTAL_STAR = li_RewardContent.back()->needStar;
    RefreshReward();
}

void PopupWorldMap::RefreshReward() {
    const int stars = DungeonManager::GetRegionStarCount(currentRegionType);
    tx_StarCnt->SetText(std::to_string(stars));
    sl_Star->SetFillAmount(static_cast<float>(stars), static_cast<float>(MAX_TOTAL_STAR));
    for (RegionRewardContent* cell : li_RewardContent) cell->Refresh();
}

// The region index counts in table order, not in pager order, so 0 is the theme's first region.
Node* PopupWorldMap::GetStageContent(int regionIndex, int stageIndex) const {
    return li_Content.at(regionIndex)->li_StageContent.at(stageIndex)->GetNode();
}

}  // namespace vorak
