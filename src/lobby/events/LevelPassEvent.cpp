/*
 * Draws the level pass: the level gauge, a row for each tier and a line marking how far the player
 * has come. Refresh() fills the rows and notes the highest tier, then PlaceMarker() uses both a
 * frame later to place the line and, when asked, to scroll to the player's tier.
 */
#include "lobby/events/LevelPassEvent.h"

#include <algorithm>

#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "lobby/events/PopupEvent.h"
#include "player/PlayerManager.h"
#include "tables/characters/PlayerLevelCsv.h"
#include "tables/events/EventLevelUpCsv.h"
#include "ui/widgets/Gauges.h"

namespace vorak {

VORAK_COMPONENT(LevelPassEvent);

void LevelPassEvent::Awake() {
    tx_NextLevel = Bind<Text>("tx_NextLevel");
    sl_Level = Bind<UISlider>("sl_Level");
    go_GoShop = Bind("GoShop");
    go_ActivePass = Bind("go_ActivePass");
    sc_View = Bind<ScrollView>("sc_View");
    tr_ContentParent = sc_View->Content();
    li_Content = {tr_ContentParent, "Content/PassContent"};
    go_PremiumGetEffect = Bind("go_PremiumGetEffect");
    go_NormalGetEffect = Bind("go_NormalGetEffect");
    go_LastLine = Bind("go_LastLine");
    OnClick("GoShop", [] { PopupEvent::Instance().LeaveForShop(ShopTabType::Pass); });
}

void LevelPassEvent::Refresh() {
    const auto progress = PassContent::Progress::OfLevelPass();
    go_GoShop->SetActive(!progress.isBuyPass);
    go_ActivePass->SetActive(progress.isBuyPass);
    RefreshLevel();
    go_PremiumGetEffect->SetActive(false);
    go_NormalGetEffect->SetActive(false);
    // Collected anew while the rows are filled; PlaceMarker() depends on it.
    maxEventLevel = 0;
    li_Content.Show(EventLevelUpCsv::data, [this, &progress](PassContent& row, const auto& entry) {
        const auto& tier = entry.second;
        row.SetData(progress, tier.level, tier.premiumGachaId, tier.normalGachaId, go_NormalGetEffect,
                    go_PremiumGetEffect);
        maxEventLevel = std::max(maxEventLevel, tier.level);
    });
    // The line and the scrolling are left out while the page isn't live.
    if (IsLive()) StartRoutine(PlaceMarker());
}

void LevelPassEvent::RefreshLevel() {
    const PlayerData& player = PlayerManager::playerData;
    tx_NextLevel->SetText(std::to_string(player.level + 1));
    if (player.level < PlayerLevelCsv::MAX_LEVEL) return sl_Level->ShowProgress(player.exp, player.levelTable.nextExp);
    sl_Level->SetFillAmount(1, 1);
    sl_Level->SetText("<color=#FFAE00>MAX</color>");
}

Routine LevelPassEvent::PlaceMarker() {
    co_await NextFrame();
    const int level = PlayerManager::playerData.level;
    // The first tier at or above the level, which needs rows in rising order: with steps 5, 10 and
    // 15, level 7 finds 10.
    const auto row = std::ranges::find_if(li_Content, [level](const PassContent* tier) { return tier->step >= level; });
    go_LastLine->SetActive(level < maxEventLevel);
    // The line shows only below the highest tier, where the search has found a row to dereference,
    // given that step holds the tier's level.
    if (go_LastLine->IsActive()) go_LastLine->SetParent((*row)->tr_BottomLine, Keep::Local);

    // The flag is used up here, so later refreshes leave the player's scroll position alone until
    // it is set again.
    if (!std::exchange(isRefreshScroll, false)) co_return;
    const auto index = static_cast<float>(row - li_Content.begin());
    // Index 2 of 10 rows gives 1 - 0.2 = 0.8. When no tier is left, the position is 1, the same as
    // for the first row.
    sc_View->SetVerticalPosition(row == li_Content.end() ? 1 : 1 - index / static_cast<float>(li_Content.size()));
}

}  // namespace vorak
