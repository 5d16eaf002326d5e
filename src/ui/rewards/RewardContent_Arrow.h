// A reward box on a progress track, or waiting on a panel: <Use template="UI/RewardContent_Arrow"/>, 112 x 128.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "foundation/Delegates.h"

namespace vorak {

class Image;
class Text;

class RewardContent_Arrow : public Component {
public:
    enum class State { Lock, Open, CurrentReward, Rewarded };

    // The grounds: with a point at the bottom for tracks, and without.
    static constexpr const char* kPointer = "reward_btn_pointer";
    static constexpr const char* kPlain = "seasonpass_btn";

    // `onClick` runs on a tap in any state.
    void SetData(int gachaId, Del_Void onClick, const std::string& bgName = kPointer);
    // For the tier number `step` with the threshold `minValue`, on a track whose next tier to claim is `id`.
    void SetState(int minValue, int currentValue, int step, int id);
    void SetState(State newState);
    void SetBlock(bool isActive);
    void SetGray(bool isActive);
    void SetGet(bool isActive);
    // Shows `glow` on the box's ground, under its picture and amount, in the middle and at the box's scale.
    void ShowBehind(Node* glow) const;
    // Where a claimed reward sets out from: the middle of the box, whatever the node's pivot.
    Vec2 BlockPosition() const;

    State state = State::Lock;

protected:
    void Awake() override;

private:
    void OnClick_Content();

    Image* sp_RewardBG = nullptr;
    Image* sp_RewardIcon = nullptr;
    Text* tx_RewardValue = nullptr;
    Node* go_Get = nullptr;
    Image* sp_Block = nullptr;
    Del_Void del;
    std::string baseImageName = kPointer;
};

}  // namespace vorak
