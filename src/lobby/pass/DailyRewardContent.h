// One of the day's three chests: "Content/DailyRewardContent".
#pragma once

#include "engine/scene/Component.h"
#include "player/MissionManager.h"

namespace vorak {

class Image;
class Text;

class DailyRewardContent : public Component {
public:
    void SetData(const DailyRewardData& chest);
    void OnClick_Content();

protected:
    void Awake() override;

private:
    DailyRewardData data;
    Image* sp_Icon = nullptr;
    Text* tx_Count = nullptr;
    Node* go_Block = nullptr;
    // Over a chest that waits: how many of the day's missions are done, of those it waits for.
    Text* tx_Need = nullptr;
    Node* go_Get = nullptr;
};

}  // namespace vorak
