/*
 * Draws a track of reward tiers against the rubies counted for one event, with the same code
 * serving spending and buying. Init picks the data, the table and the shop tab, and must run
 * before Refresh or RefreshTimer, which read through eventData. Each tier keeps the event type, so
 * that its message and its claim request match its page.
 */
#include "lobby/events/RubyEvent.h"

#include <algorithm>

#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "foundation/SubUtil.h"
#include "lobby/events/PopupEvent.h"
#include "net/endpoints/ClaimEndpoints.h"
#include "player/RewardManager.h"
#include "tables/events/EventRubyChargeCsv.h"
#include "tables/events/EventRubyConsumeCsv.h"

namespace vorak {
namespace {

bool IsSpending(EventManager::Type type) {
    return type == EventManager::Type::RubyConsume;
}

}  // namespace

VORAK_COMPONENT(EventProgressContent);
VORAK_COMPONENT(RubyEvent);

void EventProgressContent::SetData(EventManager::Type eventType, const ProgressRewardData& data) {
    type = eventType;
    GetNode()->SetName("Tier" + std::to_string(data.id));
    ProgressContent::SetData(data);
}

std::string EventProgressContent::AmountText(int amount) const {
    return RewardManager::GetGoodsIconValue(Goods::Ruby, amount);
}

const char* EventProgressContent::UnreachedKey() const {
    return IsSpending(type) ? "EVENT_ERROR_RUBY_CONSUME" : "EVENT_ERROR_RUBY_CHARGE";
}

void EventProgressContent::Claim(Node* parent, Vec2 start) const {
    if (IsSpending(type)) return NetEventRubyConsume::Request(parent, start);
    NetEventRubyCharge::Request(parent, start);
}

void RubyEvent::Awake() {
    sc_Rect = Bind<ScrollView>("Track");
    li_Content = {sc_Rect->Content(), "Event/RubyTier"};
    tx_Timer = Bind<Text>("tx_Timer");
    tr_CurrentRuby = Bind("tr_CurrentRuby");
    tx_CurrentRuby = Bind<Text>("tx_CurrentRuby");
    go_CurrentGetEffect = Bind("go_CurrentGetEffect");
    OnClick("GoShop", [this] { OnClick_GoShop(); });
}

void RubyEvent::Init(EventManager::Type eventType) {
    const bool isSpending = IsSpending(eventType);
    eventData = isSpending ? &EventManager::rubyConsumeData : &EventManager::rubyChargeData;
    moveShopTab = isSpending ? ShopTabType::Pass : ShopTabType::Character;
    li_Content.Show(isSpending ? EventRubyConsumeCsv::data : EventRubyChargeCsv::data,
                    [eventType](EventProgressContent& tier, const auto& entry) {
                        tier.SetData(eventType, ProgressRewardData(entry.second));
                    });
}

// The tiers take the new value and step first, since the search for a claimable one asks them for
// their state. The effect is hidden up front and then given to the first claimable tier, so with
// none it stays hidden.
void RubyEvent::Refresh() {
    go_CurrentGetEffect->SetActive(false);
    for (EventProgressContent* tier : li_Content) tier->Refresh(eventData->value, eventData->step);
    const auto claimable = std::ranges::find_if(li_Content, &EventProgressContent::IsClaimable);
    if (claimable != li_Content.end()) (*claimable)->CarryBehindReward(go_CurrentGetEffect);
    tx_CurrentRuby->SetText(RewardManager::GetGoodsIconValue(Goods::Ruby, eventData->value));
    // While the page is not live no routine starts, so the marker and a pending scroll wait for a
    // later redraw.
    if (IsLive()) StartRoutine(PlaceMarker());
}

Routine RubyEvent::PlaceMarker() {
    co_await NextFrame();
    const float position = ProgressContent::PlaceMarker(li_Content, eventData->value, tr_CurrentRuby);
    // Reading the flag also clears it, so one opening scrolls once and later redraws move only the
    // marker.
    if (std::exchange(isRefreshScroll, false)) sc_Rect->SetHorizontalPosition(position);
}

void RubyEvent::RefreshTimer() {
    tx_Timer->SetText(SubUtil::GetRemainTimeString(eventData->endTime, true));
}

void RubyEvent::OnClick_GoShop() const {
    PopupEvent::Instance().LeaveForShop(moveShopTab);
}

}  // namespace vorak
