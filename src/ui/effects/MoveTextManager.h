// The short texts that appear over the screen and go away by themselves. Positions are world positions; without a
// parent a text lies on the manager's own layer.
#pragma once

#include <string>
#include <vector>

#include "engine/motion/Ease.h"
#include "engine/scene/Singleton.h"
#include "foundation/Delegates.h"

namespace vorak {

class Canvas;
class FlyingText;
class ParabolaText;
class UpText;
struct RewardData;

class MoveTextManager : public Singleton<MoveTextManager> {
public:
    void ShowUpText(Node* parent, Vec2 position, Color color, const std::string& text, int fontSize, float rise,
                    Ease ease = Ease::Linear);
    // A green "+amount" that rises from just above the number it was added to.
    void ShowGain(const Node& at, int amount);
    // The same, rising from the right of the number and of the label above it.
    void ShowGainBeside(const Node& at, const Node& label, int amount);
    // One line on a plate, in the middle of the screen.
    void ShowUpText_Notice(const std::string& text);
    void ShowParabolaText(Node* parent, Vec2 position, Color color, const std::string& text, int fontSize);

    // Both callbacks run once, when the first copy arrives.
    void ShowFlyingText(Node* parent, const std::string& text, int count, Vec2 start, Vec2 end, Del_Void first = {},
                        Del_Void second = {});
    void ShowGoodsFlyingText(int goodsId, int amount, Vec2 start, Vec2 end, Del_Void onArrival = {});
    // One rising amount to a reward, one after the other.
    Routine ShowGoodsText_Multi(std::vector<RewardData> rewards, Ref<Node> parent, Vec2 position);

    void HideAll();
    void SetCamera();

    Canvas* canvas_main = nullptr;

protected:
    void Awake() override;

private:
    template <class Item>
    Item* Take(std::vector<Ref<Item>>& pool, std::string_view templateName, Node* parent);

    std::vector<Ref<FlyingText>> li_FlyingText;
    std::vector<Ref<ParabolaText>> li_ParabolaText;
    std::vector<Ref<UpText>> li_UpText;
    std::vector<Ref<UpText>> li_UpText_BG;
};

}  // namespace vorak
