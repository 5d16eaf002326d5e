// A product in the shop: "Content/ShopContent". A tap shows what it holds, and that popup's button pays.
#pragma once

#include "engine/scene/Component.h"
#include "foundation/Delegates.h"
#include "player/ShopManager.h"

namespace vorak {

class Image;
class Text;

// What a price button reads: a store price, "FREE", or an amount of goods.
std::string GetPriceText(int priceType, int price);

class ShopContent : public Component {
public:
    virtual void SetData(ProductPtr product);
    // Runs every second. The row hides itself outside the product's time window.
    virtual void Refresh();
    void OnClick_Content();

protected:
    void Awake() override;
    // The parts that the rows of every section have.
    void BindOffer();

    virtual void ShowProductPopup();
    virtual void Del_ProductBuy();

    void SetProduct(ProductPtr product);
    void SetBox(int gachaId);
    void SetPrice(int priceType, int price);
    void SetBlockObj(bool blocked);
    // Shows or hides the row and its countdown, and tells whether it is shown.
    bool RefreshTimeWindow();
    // Asks first if the box may hold a profile that the player has already.
    void Buy(int gachaId, Del_Void pay);
    void CheckProductBuy(int id, int priceType, int price, const std::string& inAppName);

    ProductPtr data;
    int buyCount = 0;
    bool hasMileage = true;
    Image* sp_MainBG = nullptr;
    Text* tx_Name = nullptr;
    Image* sp_Icon = nullptr;
    Text* tx_IconCount = nullptr;
    Text* tx_Price = nullptr;
    Text* tx_Timer = nullptr;
    Node* go_Block = nullptr;

private:
    static bool CheckHaveProfile(int gachaId);
    bool IsNewUserPackage() const { return data->inAppName == ShopManager::INAPPNAME_NEWUSER_PACKAGE; }
    bool CheckActive() const;
    void SetBadge();

    bool isBlock = false;
    Image* sp_Price = nullptr;
    Text* tx_Amount = nullptr;
    Node* go_FirstBonus = nullptr;
    Text* tx_FirstBonus = nullptr;
    Node* go_BuyRemain = nullptr;
    Text* tx_BuyRemain = nullptr;
    Node* go_Badge = nullptr;
    Text* tx_Badge = nullptr;
};

}  // namespace vorak
