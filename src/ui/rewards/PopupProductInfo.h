// Lists what a product or a reward box holds, above one button that runs the caller's action.
#pragma once

#include "engine/render/Sprite.h"
#include "tables/rewards/RewardRoll.h"
#include "ui/popups/Popup.h"
#include "ui/widgets/CellList.h"

namespace vorak {

class Image;
class PlayerCharacter;
class ProductInfoContent;
class Text;
struct DailyProductData;
struct ProductData;

class PopupProductInfo : public PopupOf<PopupProductInfo> {
public:
    // A reward box, with "GET" on the button.
    void Show(int gachaId, Del_Void action);
    void Show_NoButton(int gachaId);
    // The shop's forms have the price on the button. `picture` is the one that the offer's row shows.
    void Show(const ProductData& product, const std::string& price, Del_Void action);
    void Show(const DailyProductData& offer, const Sprite* picture, const std::string& price, Del_Void action);

    void Refresh(const RewardData& reward);
    void OnClick_Yes();

protected:
    void Awake() override;

private:
    using Popup::Show;

    void Open(int gachaId, const std::string& buttonText, Del_Void action);
    void ShowPurchaseNotes(int priceType);
    void ShowCharacter(int characterId);
    void SetCharacterActive(bool isActive);
    void AddLine(int rewardId, int min, int max, bool isRandomGet);

    PlayerCharacter* character = nullptr;
    Image* sp_Ped = nullptr;
    Image* sp_Grade = nullptr;
    Text* tx_Grade = nullptr;
    Image* sp_Title = nullptr;
    Text* tx_TitleCount = nullptr;
    Text* tx_Title = nullptr;
    Text* tx_Price = nullptr;
    Text* tx_FirstBuyDesc = nullptr;
    Text* tx_Refund = nullptr;
    Text* tx_ProfileDesc = nullptr;
    Node* go_BuyDesc = nullptr;
    Node* go_Button = nullptr;
    Node* characterParent = nullptr;
    Node* goodsParent = nullptr;
    CellList<ProductInfoContent> li_CharacterContent;
    CellList<ProductInfoContent> li_GoodsContent;
    Del_Void del;
};

}  // namespace vorak
