// "Arena/EntryGoods": the gold keys or the tokens that the player has left, when they come back, and their refill.
//
// Attribute: goods="GoldKey|Token".
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace vorak {

class Text;

class EntryGoodsLine : public Component {
public:
    void Refresh();
    void OnClick_Buy();
    // False, after offering a refill, when nothing is left.
    bool CheckCanPay();
    // The icon and the amount of one entry.
    std::string GetPriceText() const;

protected:
    void Configure(const Attributes& attributes) override;
    void Awake() override;

private:
    void OfferRefill(const std::string& preface);

    int goodsId = 0;
    Text* tx_Amount = nullptr;
    Text* tx_Timer = nullptr;
    Node* go_Buy = nullptr;
};

}  // namespace vorak
