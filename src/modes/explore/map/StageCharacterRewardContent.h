// The character who joins the player when a stage is first cleared.
#pragma once

#include "engine/scene/Component.h"

namespace vorak {

class Image;

class StageCharacterRewardContent : public Component {
public:
    static bool GivesCharacter(int stageId);

    void SetData(int stageID);
    void Hide() { SetActive(false); }

    int charID = 0;
    bool isGet = false;

protected:
    void Awake() override;

private:
    Image* sp_Character = nullptr;
    Node* go_Check = nullptr;
    Node* go_Effect = nullptr;
};

}  // namespace vorak
