// The choice of one offer after a cleared wave, in exploration and in the tower.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "player/RewardManager.h"
#include "tables/world/WaveSetCsv.h"
#include "ui/popups/Popup.h"

namespace vorak {

class Image;
class ScrollView;
class StageEventContent;
class Text;

class PopupStageEvent : public PopupOf<PopupStageEvent> {
public:
    enum class EventType { None = -1, Keepsake = 1, Reward, Heal, Cheacter };

    // `wave` is the cleared one, from 0.
    void Show(int wave, const WaveSetCsv::Data& waveData);
    void Hide() override;

    void OnClick_RefreshEvent();
    void OnClick_RefreshEvent_Tower();

    // The offer that was taken. It stays set when the popup has closed.
    StageEventContent* selectContent = nullptr;

protected:
    void Awake() override;

private:
    using Popup::Show;

    void Refresh();
    void RefreshEventButton();
    bool isShowAd() const { return showAdCount < maxRefreshCount; }
    void RefreshForAd(const std::string& position);
    void Del_UseGoods();
    void Del_RefreshEvent();
    void LogChoice() const;

    WaveSetCsv::Data data;
    std::vector<StageEventContent*> li_Content;
    ScrollView* sc_Offers = nullptr;
    Text* tx_Title = nullptr;
    Text* tx_Desc = nullptr;
    Text* tx_SubDesc = nullptr;
    Node* tr_BottomUIParent = nullptr;
    Node* tr_Room = nullptr;
    Node* tr_Window = nullptr;
    Image* sp_RefreshEvent = nullptr;
    Image* sp_RefreshEvent_Tower = nullptr;
    Text* tx_RefreshEvent_Tower = nullptr;
    // The re-rolls allowed and used in this opening.
    int maxRefreshCount = 0;
    int showAdCount = 0;
};

class CharacterContent_Large;
class StageRewardContent;
class StageSkillContent;

// One offer. The range that its id lies in says what it is.
class StageEventContent : public Component {
public:
    void SetData(int offerId);
    void OnClick_Content();

    PopupStageEvent::EventType type = PopupStageEvent::EventType::None;
    int id = 0;
    Node* tr_Button = nullptr;

protected:
    void Awake() override;

private:
    void OfferSwap();

    CharacterContent_Large* characterContent = nullptr;
    StageSkillContent* stageSkillContent = nullptr;
    StageRewardContent* stageRewardContent = nullptr;
    Node* go_Recruit = nullptr;
    RewardBox boxData;
};

}  // namespace vorak
