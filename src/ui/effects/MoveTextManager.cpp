/*
 * Lends out moving texts from one list to a kind. The Show methods take a free item, fill and
 * place it and start its move; at the end the item hides itself, which makes it free again. A
 * rising or jumping item must be placed before it starts, because its move is measured from where
 * it stands. The start of a scene change hides everything under way, and a loaded scene gives the
 * canvas its camera.
 */
#include "ui/effects/MoveTextManager.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/scene/Canvas.h"
#include "engine/templates/Templates.h"
#include "foundation/GameTypes.h"
#include "player/RewardManager.h"
#include "ui/SceneLoadManager.h"
#include "ui/SoundManager.h"
#include "ui/effects/MoveText.h"

namespace vorak {
namespace {

constexpr int kGainFontSize = 25;
// A line of text is about this many times its font size high.
constexpr float kLineHeight = 1.3f;

struct GoodsFlight {
    int copies = 7;
    const char* startSound = nullptr;
    const char* arrivalSound = nullptr;
};

// Larger amounts fly as more copies: gold sends 7 below 5000, 14 below 50000 and 28 from there on.
// Goods that match no case send 7 copies without a sound.
GoodsFlight FlightOf(int goodsId, int amount) {
    const auto copies = [amount](int some, int many) { return amount < some ? 7 : amount < many ? 14 : 28; };
    if (goodsId == Goods::Gold) return {copies(5000, 50000), "snd_buy_gold", "snd_stack_gold"};
    if (goodsId == Goods::Ruby) return {copies(50, 500), "snd_buy_ruby", "snd_stack_ruby"};
    if (goodsId >= Goods::Point && goodsId <= Goods::Ticket) return {copies(20, 100), "snd_buy_coin", "snd_stack_coin"};
    // Runes send a copy for each one gained, up to 15: 4 runes send 4 copies, 40 send 15.
    if (goodsId >= Goods::RuneFire && goodsId <= Goods::RuneDark) {
        return {std::min(amount, 15), "snd_buy_ruby", "snd_stack_ruby"};
    }
    return {};
}

}  // namespace

void MoveTextManager::Awake() {
    canvas_main = Templates::Instantiate<Canvas>("MoveText/MoveTextManager_Canvas", GetNode());
    SetCamera();
    // Hiding also takes borrowed items back to the manager's layer, so they don't die with a
    // parent in the scene that is going.
    Listen(SceneLoadManager::changeBegan, [this] { HideAll(); });
    Listen(SceneLoadManager::sceneLoaded, [this] { SetCamera(); });
}

void MoveTextManager::SetCamera() {
    canvas_main->SetCamera(Camera::Main());
}

// A reused item is still hidden when it is returned, and counts as free until StartMove shows it.
// Start it before taking another from the same list, or the same item comes back.
template <class Item>
Item* MoveTextManager::Take(std::vector<Ref<Item>>& pool, std::string_view templateName, Node* parent) {
    // An item dies with the parent that borrowed it.
    std::erase_if(pool, [](const Item* item) { return item == nullptr; });
    auto free = std::ranges::find_if(pool, [](const Item* item) { return !item->IsActive(); });
    if (free == pool.end()) {
        // The item is made on the canvas even when a parent is given, because it remembers its
        // first parent as the layer to return to. Growing the list invalidates the old iterator,
        // so the one from emplace replaces it.
        free = pool.emplace(
            free, Templates::Instantiate<Item>(fmt::format("MoveText/{}", templateName), canvas_main->GetNode()));
    }
    // The parent is set first, so that the item becomes the last among its new siblings and not
    // its old ones.
    if (parent) (*free)->GetNode()->SetParent(parent);
    (*free)->GetNode()->SetAsLastSibling();
    return *free;
}

void MoveTextManager::ShowUpText(Node* parent, Vec2 position, Color color, const std::string& text, int fontSize,
                                 float rise, Ease ease) {
    UpText* item = Take(li_UpText, "UpText", parent);
    item->GetNode()->SetWorldPosition(position);
    item->SetText(text, color, fontSize);
    item->StartMove(rise, 0.5f, ease);
}

void MoveTextManager::ShowGain(const Node& at, int amount) {
    // A rise of 30 is less than its own height: started on the number, it would sit on the figures that the player is
    // reading. It starts just above them instead.
    const Rect rect = at.CanvasRect();
    // Half a line is 25 * 1.3 / 2 = 16.25, so a text centred that far above the top edge just
    // clears the number.
    const Vec2 above{rect.Center().x, rect.max.y + kGainFontSize * kLineHeight / 2};
    // The rectangle is in canvas units, while ShowUpText expects a world position, hence the
    // division.
    ShowUpText(nullptr, above / Screen::kUnitsPerWorldUnit, Color::Rgb(0x00ff1b), "+" + std::to_string(amount),
               kGainFontSize, 30);
}

void MoveTextManager::ShowGainBeside(const Node& at, const Node& label, int amount) {
    constexpr float kGap = 12;
    UpText* item = Take(li_UpText, "UpText", nullptr);
    item->SetText("+" + std::to_string(amount), Color::Rgb(0x00ff1b), kGainFontSize);
    // The width is measured next, so the layout has to take in the new text first.
    item->GetNode()->Arrange();
    const float halfWidth = item->GetNode()->Require("tx_Main")->Size().x / 2;
    const Rect rect = at.CanvasRect();
    const float right = std::max(rect.max.x, label.CanvasRect().max.x);
    // The text starts 12 past whichever reaches further right: with the number ending at 300, the
    // label at 340 and a text 40 wide, its centre is at 340 + 12 + 20 = 372.
    const Vec2 beside{right + kGap + halfWidth, rect.Center().y};
    item->GetNode()->SetWorldPosition(beside / Screen::kUnitsPerWorldUnit);
    item->StartMove(30, 0.5f, Ease::Linear);
}

void MoveTextManager::ShowUpText_Notice(const std::string& text) {
    UpText* item = Take(li_UpText_BG, "UpText_BG", nullptr);
    item->GetNode()->SetLocalPosition({0, 200});
    item->SetText_BG(text, Color::White());
    // It rises for 1.5 seconds and fades for as long again, so a notice stays for three seconds.
    item->StartMove(30, 1.5f, Ease::OutCubic);
}

void MoveTextManager::ShowParabolaText(Node* parent, Vec2 position, Color color, const std::string& text,
                                       int fontSize) {
    ParabolaText* item = Take(li_ParabolaText, "ParabolaText", parent);
    item->GetNode()->SetWorldPosition(position);
    item->SetText(text, color, fontSize);
    item->StartMove(3.5f, Ease::OutQuart);
}

void MoveTextManager::ShowFlyingText(Node* parent, const std::string& text, int count, Vec2 start, Vec2 end,
                                     Del_Void first, Del_Void second) {
    for (int copy = 0; copy < count; ++copy) {
        // The exchange gives both callbacks to the copy launched first and leaves empty ones for
        // the rest, so they don't run once for each copy.
        Take(li_FlyingText, "FlyingText", parent)
            ->StartMove(text, start, end, std::exchange(first, {}), std::exchange(second, {}));
    }
}

void MoveTextManager::ShowGoodsFlyingText(int goodsId, int amount, Vec2 start, Vec2 end, Del_Void onArrival) {
    const GoodsFlight flight = FlightOf(goodsId, amount);
    Del_Void arrivalSound;
    // FlightOf sets both sounds or neither, so this test covers the arrival sound too.
    if (flight.startSound) {
        SoundManager::Instance().PlayEFX(flight.startSound);
        arrivalSound = [sound = flight.arrivalSound] { SoundManager::Instance().PlayEFX(sound); };
    }
    ShowFlyingText(nullptr, RewardManager::GetGoodsIcon(goodsId), flight.copies, start, end, std::move(onArrival),
                   std::move(arrivalSound));
}

// The routine is suspended between rewards, so it owns its list and holds the parent by Ref. If
// the parent is destroyed meanwhile, the remaining texts appear on the manager's layer.
Routine MoveTextManager::ShowGoodsText_Multi(std::vector<RewardData> rewards, Ref<Node> parent, Vec2 position) {
    for (const RewardData& reward : rewards) {
        const std::string text = fmt::format("+{0}{1}", reward.value, RewardManager::GetGoodsIcon(reward.id));
        ShowUpText(parent, position, Color::White(), text, 25, 30);
        // A text rises for half a second, so the next one starts just as it begins to fade.
        co_await WaitSeconds(0.5f);
    }
}

void MoveTextManager::HideAll() {
    const auto hide = [](const auto& pool) {
        for (MoveText* item : pool) {
            if (item) item->Hide();
        }
    };
    hide(li_FlyingText);
    hide(li_ParabolaText);
    hide(li_UpText);
    hide(li_UpText_BG);
}

}  // namespace vorak
