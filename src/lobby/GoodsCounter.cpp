#include "lobby/GoodsCounter.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/templates/Attributes.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Text.h"
#include "foundation/Format.h"
#include "player/GoodsManager.h"

namespace vorak {

VORAK_COMPONENT(GoodsCounter);

void GoodsCounter::Configure(const Attributes& attributes) {
    goodsId_ = attributes.GetInt("goods", goodsId_);
}

void GoodsCounter::Awake() {
    label_ = Bind<Text>("Label");
}

void GoodsCounter::Refresh() {
    // A count that went on would end on an amount that is no longer held.
    count_.Stop();
    ShowAmount(GoodsManager::Get(goodsId_));
    label_->SetColor(Color::Rgb(GoodsManager::CheckMaxGoods(goodsId_) ? 0xff0000 : 0xffffff));
}

void GoodsCounter::CountFrom(int before) {
    const int current = GoodsManager::Get(goodsId_);
    if (before == current) return Refresh();
    count_.Stop();
    count_ = StartRoutine(Count(before, current));
}

void GoodsCounter::ShowAmount(int amount) {
    label_->SetText(FormatN0(amount));
}

Routine GoodsCounter::Count(int from, int to) {
    constexpr double kSeconds = 2;
    for (double elapsed = 0; elapsed < kSeconds; elapsed += Time::Delta()) {
        ShowAmount(static_cast<int>(std::lround(std::lerp(from, to, elapsed / kSeconds))));
        co_await NextFrame();
    }
    Refresh();
}

}  // namespace vorak
