// The lobby's shop page: the catalogue in one scrolling list, a section to each ShopTabType.
#pragma once

#include <array>

#include "lobby/LobbyPage.h"
#include "player/ShopManager.h"
#include "ui/widgets/CellList.h"

namespace vorak {

class Image;
class Layout;
class ScrollView;
class ShopContent;
class ShopContent_Daily;
class Text;

class ShopUI : public LobbyPage {
public:
    void Init() override;
    void RefreshTimer() override;
    // -1 is the top.
    void MoveScroll(int tabType) override;

    void Refresh();
    void RefreshDaily();

protected:
    void Awake() override;

private:
    struct ShopTab {
        void SetActive(bool isOn) const { tr_Main->SetActive(isOn); }
        float GetHeight(float gap) const { return tr_Main->IsActive() ? tr_Main->Size().y + gap : 0; }

        Node* tr_Main = nullptr;
        // Empty for the passes and the daily offers, which have rows of their own.
        CellList<ShopContent> li_Content;
    };

    void BindSections();
    void RefreshPass();
    void RefreshShopContent(int index, const std::vector<ProductPtr>& li_Data);
    void CalcHeight(int tabType);

    void OnClick_Probability();
    void OnClick_SeasonPassBuy();
    void OnClick_LevelPassBuy();
    void OnClick_RefreshDaily();

    ScrollView* sc_Main = nullptr;
    Layout* vl_Main = nullptr;
    std::array<ShopTab, ShopTabType::MAX> li_Tab;

    Node* go_SeasonPass = nullptr;
    Node* go_SeasonPassBlock = nullptr;
    Text* tx_SeasonPassTimer = nullptr;
    Text* tx_SeasonPassPrice = nullptr;
    Node* go_LevelPass = nullptr;
    Text* tx_LevelPassPrice = nullptr;

    CellList<ShopContent_Daily> li_ShopContent_Daily;
    Text* tx_DailyTimer = nullptr;
    Text* tx_DailyRefresh = nullptr;
    Image* sp_AdButton = nullptr;
};

}  // namespace vorak
