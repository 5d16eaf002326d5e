// A chest that may hold a featured character, whose purchases add up to a mileage reward:
// "Content/ShopContent_Character".
#pragma once

#include "lobby/shop/ShopContent.h"

namespace vorak {

class PlayerCharacter;

class ShopContent_Character : public ShopContent {
public:
    void SetData(ProductPtr product) override;
    void Refresh() override;
    void OnClick_MileageGet();

protected:
    void Awake() override;

private:
    void SetMileage();
    void ShowFeatured(int characterId, int chance);

    Image* sp_Title = nullptr;
    Image* sp_Ped = nullptr;
    Text* tx_Desc = nullptr;
    PlayerCharacter* character = nullptr;
    Text* tx_MileageDesc = nullptr;
    Image* sp_MileageProgress = nullptr;
    Text* tx_MileageProgress = nullptr;
    Image* sp_MileageGetButton = nullptr;
    Text* tx_MileageGetButton = nullptr;
};

}  // namespace vorak
