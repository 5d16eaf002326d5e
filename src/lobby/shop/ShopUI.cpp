/*
 * Builds the shop page from the product lists in ShopManager and keeps it in step with purchases,
 * new daily offers and the clock. Refresh redraws the passes, the product sections and the daily
 * offers, and each of these steps hides its section when it has nothing to show. RefreshTimer only
 * updates countdowns and the state of rows that exist already. MoveScroll refreshes and lays out
 * the page before it measures it, because the scroll distance is the sum of the heights above the
 * wanted section.
 */
#include "lobby/shop/ShopUI.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "foundation/BuildSetting.h"
#include "foundation/SubUtil.h"
#include "lobby/LobbySceneManager.h"
#include "lobby/pass/PopupSeasonPass.h"
#include "lobby/shop/PopupBuyComplete.h"
#include "lobby/shop/PopupBuyPass.h"
#include "lobby/shop/ShopContent_Daily.h"
#include "net/endpoints/ShopEndpoints.h"
#include "platform/Device.h"
#include "player/EventManager.h"
#include "player/PlayerManager.h"
#include "player/SeasonManager.h"
#include "services/AdManager.h"
#include "tables/GlobalCsv.h"
#include "tables/text/LanguageCsv.h"
#include "ui/SoundManager.h"

namespace vorak {
namespace {

// With a maximum of 3 and 1 refresh used, 2 are left. Callers test for more than zero, so a count
// above the maximum also means none left.
int DailyRefreshesLeft() {
    return GlobalCsv::GetInt("MAX_DAILY_PRODUCT_REFRESH") - ShopManager::dailyProductRefreshCount;
}

// The end second itself counts as over: at endTs exactly, the text is already the expired one.
std::string Countdown(int endTs) {
    if (SubUtil::GetServerTime() >= endTs) return LanguageCsv::GetString("PRODUCT_TIME_END");
    return SubUtil::GetRemainTimeString(endTs, true);
}

// An offer shows only while its product is listed and not yet bought. Without a product the price
// text is left alone, since there is no price to read and the offer is hidden anyway.
void ShowPassOffer(Node& offer, Text& price, std::string_view inAppName, bool isBought) {
    const ProductPtr product = ShopManager::FindProductByInAppName(inAppName);
    offer.SetActive(product && !isBought);
    if (product) price.SetText(GetPriceText(Goods::Cash, product->price));
}

}  // namespace

VORAK_COMPONENT(ShopUI);

void ShopUI::Awake() {
    BindSections();
    go_SeasonPass = Bind("go_SeasonPass");
    go_SeasonPassBlock = Bind("go_SeasonPassBlock");
    tx_SeasonPassTimer = Bind<Text>("tx_SeasonPassTimer");
    tx_SeasonPassPrice = Bind<Text>("go_SeasonPass/tx_Price");
    go_LevelPass = Bind("go_LevelPass");
    tx_LevelPassPrice = Bind<Text>("go_LevelPass/tx_Price");
    tx_DailyTimer = Bind<Text>("tx_DailyTimer");
    tx_DailyRefresh = Bind<Text>("RefreshDaily/Label");
    sp_AdButton = Bind<Image>("RefreshDaily");

    OnClick("Probability", &ShopUI::OnClick_Probability);
    OnClick("go_SeasonPass/Buy", &ShopUI::OnClick_SeasonPassBuy);
    OnClick("go_LevelPass/Buy", &ShopUI::OnClick_LevelPassBuy);
    OnClick("RefreshDaily", &ShopUI::OnClick_RefreshDaily);

    // These signals arrive without a click on this page: bought products can change any section,
    // while new daily offers touch only their own.
    Listen(AnswerEvents::purchasesChanged, [this] { Refresh(); });
    Listen(ShopManager::dailyProductsChanged, [this] { RefreshDaily(); });
    Listen(NetMarketBuy::purchaseMailed, [] { PopupBuyComplete::Instance().Show(); });
    Listen(NetMarketBuy::seasonPassBought, [] {
        LobbySceneManager::Instance().MoveMain();
        PopupSeasonPass::Instance().Show(PopupSeasonPass::Type::SeasonPass);
    });
}

void ShopUI::BindSections() {
    sc_Main = Bind<ScrollView>("Catalogue");
    vl_Main = Bind<Layout>("Catalogue/Content");
    // Sections are found by position, so the children of Catalogue/Content must stand in the order
    // of the ShopTabType values. A swapped pair would put products under the wrong heading.
    for (int tab = 0; tab < ShopTabType::MAX; ++tab) li_Tab.at(tab).tr_Main = vl_Main->GetNode()->Child(tab);

    const auto rowsOf = [this](int tab) { return li_Tab.at(tab).tr_Main->Require("Rows"); };
    for (const int tab : {ShopTabType::Special, ShopTabType::Normal, ShopTabType::Ruby, ShopTabType::Gold})
        li_Tab.at(tab).li_Content = {rowsOf(tab), "Content/ShopContent"};
    // Character rows use a prefab of their own but sit in the same list type as the others;
    // SetData and Refresh are virtual, so the shared loops reach the right version.
    li_Tab[ShopTabType::Character].li_Content = {rowsOf(ShopTabType::Character), "Content/ShopContent_Character"};
    li_ShopContent_Daily = {rowsOf(ShopTabType::Daily), "Content/ShopContent_Daily"};
}

void ShopUI::Init() {
    MoveScroll(LobbySceneManager::kNoSection);
    RefreshTimer();
}

// The order matters: Refresh decides which sections are active and how many rows they hold,
// Arrange gives them their sizes, and only then can CalcHeight add them up.
void ShopUI::MoveScroll(int tabType) {
    Refresh();
    GetNode()->Arrange();
    CalcHeight(tabType);
}

// Adds up the sections before tabType; a hidden one counts as 0, without its gap. With a gap of
// 10, heights of 200 and 300 and a hidden section between them, section 3 starts at 210 + 0 + 310
// = 520. For -1 the loop does not run and the result is the top.
void ShopUI::CalcHeight(int tabType) {
    float above = 0;
    for (int tab = 0; tab < tabType; ++tab) above += li_Tab.at(tab).GetHeight(vl_Main->gap.y);
    sc_Main->ScrollPast(above);
}

void ShopUI::Refresh() {
    RefreshPass();
    RefreshShopContent(ShopTabType::Character, ShopManager::li_Product_Character);
    RefreshShopContent(ShopTabType::Special, ShopManager::li_Product_Special);
    RefreshShopContent(ShopTabType::Normal, ShopManager::li_Product_Normal);
    RefreshShopContent(ShopTabType::Ruby, ShopManager::li_Product_Ruby);
    RefreshShopContent(ShopTabType::Gold, ShopManager::li_Product_Gold);
    RefreshDaily();
}

void ShopUI::RefreshPass() {
    ShowPassOffer(*go_SeasonPass, *tx_SeasonPassPrice, ShopManager::INAPPNAME_SEASON_PASS,
                  SeasonManager::seasonData.isBuySeasonPath);
    ShowPassOffer(*go_LevelPass, *tx_LevelPassPrice, ShopManager::INAPPNAME_LEVEL_PASS,
                  EventManager::levelUpData.isBuy);
    // Must follow both ShowPassOffer calls, whose results it reads: the section stays while at
    // least one pass is on offer.
    li_Tab[ShopTabType::Pass].SetActive(go_SeasonPass->IsActive() || go_LevelPass->IsActive());
}

void ShopUI::RefreshShopContent(int index, const std::vector<ProductPtr>& li_Data) {
    ShopTab& tab = li_Tab.at(index);
    tab.li_Content.Show(li_Data, [](ShopContent& row, const ProductPtr& product) { row.SetData(product); });
    // Looks at the rows and not at the data, so a section whose rows are all inactive is hidden
    // just like an empty one.
    tab.SetActive(std::any_of(tab.li_Content.begin(), tab.li_Content.end(), std::mem_fn(&ShopContent::IsActive)));
}

void ShopUI::RefreshDaily() {
    li_ShopContent_Daily.Show(ShopManager::li_Product_Daily,
                              [](ShopContent_Daily& row, const DailyProductPtr& offer) { row.SetData(offer); });
    li_Tab[ShopTabType::Daily].SetActive(!li_ShopContent_Daily.empty());

    const int left = DailyRefreshesLeft();
    tx_DailyRefresh->SetText(fmt::format("{0}({1})", LanguageCsv::GetString("REFRESH_DAILY_LIST"), left));
    sp_AdButton->SetSprite(left > 0 ? "seasonpass_btn_get" : "seasonpass_btn_get_gray");
}

void ShopUI::RefreshTimer() {
    const TimeInfo& timeInfo = PlayerManager::timeInfo;
    go_SeasonPassBlock->SetActive(SubUtil::GetServerTime() >= timeInfo.seasonEndTs);
    tx_SeasonPassTimer->SetText(Countdown(timeInfo.seasonEndTs));
    tx_DailyTimer->SetText(Countdown(timeInfo.dailyEndTs));

    // The passes and the daily section have no rows in li_Content, so this loop passes over them;
    // the daily rows follow separately below.
    for (const ShopTab& tab : li_Tab) {
        for (ShopContent* row : tab.li_Content) row->Refresh();
    }
    for (ShopContent_Daily* row : li_ShopContent_Daily) row->Refresh();
}

void ShopUI::OnClick_Probability() {
    PlayTouchSound();
    // Languages other than Korean share the second picture.
    const bool isKorean = LanguageCsv::currentLanguage == SystemLanguage::Korean;
    Device::OpenURL(BuildSetting::DownloadHost() + (isKorean ? "/Image/percent_ko.png" : "/Image/percent_ENG.png"));
}

void ShopUI::OnClick_SeasonPassBuy() {
    PlayTouchSound();
    PopupBuyPass::Instance().Show(ShopManager::INAPPNAME_SEASON_PASS);
}

void ShopUI::OnClick_LevelPassBuy() {
    PlayTouchSound();
    PopupBuyPass::Instance().Show(ShopManager::INAPPNAME_LEVEL_PASS);
}

void ShopUI::OnClick_RefreshDaily() {
    PlayTouchSound();
    // The button stays clickable when it is grey, so the limit is checked here, before an ad is
    // started.
    if (DailyRefreshesLeft() <= 0) return;
    // The new offers are requested from the ad's callback, and the rows are redrawn from the
    // request's callback. Both use this page, hence WhileAlive around each.
    AdManager::Instance().PlayAd("DailyProductRefresh", AdManager::State::Rewarded, WhileAlive([this] {
                                     NetDailyProductRefresh::Request(WhileAlive([this] { RefreshDaily(); }));
                                 }));
}

}  // namespace vorak
