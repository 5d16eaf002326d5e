// One post in the mailbox, with its reward and the time it has left: "Content/PostBoxContent".
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "player/PostManager.h"

namespace vorak {

class Image;
class Text;

class PostBoxContent : public Component {
public:
    // The text of the key that follows a leading "#", if there is such a key; otherwise the value itself.
    static std::string CheckHashString(const std::string& value);

    void SetData(PostPtr post);
    // Hides the row once its post has expired.
    void RefreshTime();
    void Hide() { SetActive(false); }

    Node* tr_Button = nullptr;

protected:
    void Awake() override;

private:
    void ShowReward(const RewardData& reward);
    void OnClick_Content();
    void OnClick_Info();

    PostPtr data;
    Text* tx_Title = nullptr;
    Text* tx_Desc = nullptr;
    Text* tx_RemainTime = nullptr;
    Image* sp_Icon = nullptr;
    Text* tx_Count = nullptr;
    Text* tx_Button = nullptr;
    Vec2 originSize;
};

}  // namespace vorak
