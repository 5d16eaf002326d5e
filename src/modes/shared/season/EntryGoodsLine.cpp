/*
 * Shows how many entries of one kind are left and sells more when they run out. Configure picks
 * gold keys or tokens, and that choice decides the cap, the texts and the price used later.
 * Callers ask CheckCanPay before an entry; it only checks and offers, and takes nothing away. A
 * finished purchase leads back to Refresh.
 */
#include "modes/shared/season/EntryGoodsLine.h"

#include "engine/templates/Attributes.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Text.h"
#include "foundation/SubUtil.h"
#include "net/endpoints/ShopEndpoints.h"
#include "player/GoodsManager.h"
#include "player/PlayerManager.h"
#include "player/RewardManager.h"
#include "services/AdManager.h"
#include "tables/GlobalCsv.h"
#include "tables/text/LanguageCsv.h"
#include "ui/SoundManager.h"
#include "ui/popups/PopupRefill.h"

namespace vorak {

VORAK_COMPONENT(EntryGoodsLine);

void EntryGoodsLine::Configure(const Attributes& attributes) {
    // The index follows the order of the names, so 1 is Token; the default of 0 gives gold keys.
    goodsId = attributes.GetEnum("goods", {"GoldKey", "Token"}, 0) == 1 ? Goods::Token : Goods::GoldKey;
}

void EntryGoodsLine::Awake() {
    tx_Amount = Bind<Text>("tx_Amount");
    tx_Timer = Bind<Text>("tx_ResetTimer");
    go_Buy = Bind("Buy");
    OnClick("Buy", &EntryGoodsLine::OnClick_Buy);
}

void EntryGoodsLine::Refresh() {
    const int amount = GoodsManager::Get(goodsId);
    const std::string cap = GlobalCsv::GetString(goodsId == Goods::Token ? "MAX_TOKEN" : "MAX_GOLDKEY");
    tx_Amount->SetText(Format("{0} / {1}", RewardManager::GetGoodsIconValue(goodsId, amount), cap));
    tx_Timer->SetText(SubUtil::GetRemainTimeString(PlayerManager::timeInfo.dailyEndTs, false));
    // A refill is on offer only at zero, not whenever the amount is below the cap.
    go_Buy->SetActive(amount == 0);
}

std::string EntryGoodsLine::GetPriceText() const {
    return RewardManager::GetGoodsIconValue(goodsId, 1);
}

void EntryGoodsLine::OnClick_Buy() {
    PlayTouchSound();
    OfferRefill("");
}

bool EntryGoodsLine::CheckCanPay() {
    if (GoodsManager::Get(goodsId) > 0) return true;
    OfferRefill(LanguageCsv::GetString(goodsId == Goods::Token ? "SERVER_ERROR_3004" : "SERVER_ERROR_3002") + "\n");
    return false;
}

void EntryGoodsLine::OfferRefill(const std::string& preface) {
    // The request may finish after this line is gone. WhileAlive guards the refresh, and `buy`
    // copies the goods id instead of capturing `this`.
    const Del_Void refresh = WhileAlive([this] { Refresh(); });
    const auto buy = [goods = goodsId, refresh] { NetGoodsBuy::Request(goods, refresh); };
    // Tokens return here without an ad callback; only gold keys can also be had by watching one.
    if (goodsId == Goods::Token) {
        return PopupRefill::Instance().Show(GoodsManager::GetTokenRecoverCost(),
                                            preface + LanguageCsv::GetString("REFILL_TOKEN_DESC"), buy);
    }
    const auto watchAd = [refresh] {
        AdManager::Instance().PlayAd("TowerAddGoldKey", AdManager::State::Rewarded,
                                     [refresh] { NetGoodsBuy_AD::Request(Goods::GoldKey, refresh); });
    };
    PopupRefill::Instance().Show(GlobalCsv::GetInt("GOLDKEY_RECOVER_FEE"),
                                 preface + LanguageCsv::GetString("REFILL_GOLDKEY_DESC"), buy, watchAd);
}

}  // namespace vorak
