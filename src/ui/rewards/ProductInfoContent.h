// One line of what a product or a reward box holds: "Content/ProductInfoContent".
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace vorak {

class Image;
class Text;

class ProductInfoContent : public Component {
public:
    void SetGoods(int rewardId, int min, int max);
    // `isRandomGet` marks what the box holds only by chance.
    void SetCharacter(int rewardId, int min, int max, bool isRandomGet);
    // Random characters of the grade in the id's last digit.
    void SetCharacterGrade(int rewardId, int min, int max, bool isRandomGet);
    void SetCharacterProfile(int rewardId, int min, int max, bool isRandomGet);

    void OnClick_Content();

protected:
    void Awake() override;

private:
    void SetLine(int rewardId, const std::string& icon, const std::string& name, int min, int max);

    int id = 0;
    Image* sp_Icon = nullptr;
    Text* tx_Name = nullptr;
    Text* tx_Value = nullptr;
    Node* go_Profile = nullptr;
};

}  // namespace vorak
