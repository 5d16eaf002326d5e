// A page of the event popup with a reward track along the rubies spent, or bought, during the event: "Event/RubyEvent".
#pragma once

#include "modes/shared/ProgressContent.h"
#include "ui/widgets/CellList.h"

namespace vorak {

class ScrollView;

// "Event/RubyTier".
class EventProgressContent : public ProgressContent {
public:
    void SetData(EventManager::Type eventType, const ProgressRewardData& data);

private:
    std::string AmountText(int amount) const override;
    const char* UnreachedKey() const override;
    void Claim(Node* parent, Vec2 start) const override;

    EventManager::Type type = EventManager::Type::RubyConsume;
};

class RubyEvent : public Component {
public:
    void Init(EventManager::Type eventType);
    void Refresh();
    void RefreshTimer();

    // The next redraw scrolls to the player's tier.
    bool isRefreshScroll = true;

protected:
    void Awake() override;

private:
    // Once the track is laid out.
    Routine PlaceMarker();
    void OnClick_GoShop() const;

    const RubyEventData* eventData = nullptr;
    int moveShopTab = 0;
    ScrollView* sc_Rect = nullptr;
    CellList<EventProgressContent> li_Content;
    Text* tx_Timer = nullptr;
    Node* tr_CurrentRuby = nullptr;
    Text* tx_CurrentRuby = nullptr;
    // Behind the reward that can be claimed now.
    Node* go_CurrentGetEffect = nullptr;
};

}  // namespace vorak
