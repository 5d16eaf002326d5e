// One tier of the season pass or the level pass, with its premium and its normal reward: "Content/PassContent".
// "Content/PassHeader" names the two tracks above a list of them.
#pragma once

#include "engine/scene/Component.h"
#include "net/endpoints/ClaimEndpoints.h"

namespace vorak {

class Image;
class Text;
struct SeasonData;

class PassContent : public Component {
public:
    enum class Type { SeasonPass, LevelPass };

    // How far the player has come in a pass, which is the same for all its rows.
    struct Progress {
        static Progress OfSeason(const SeasonData& season, bool isPrevious);
        static Progress OfLevelPass();

        Type type = Type::SeasonPass;
        bool isPreviousSeason = false;
        bool isBuyPass = false;
        int currentStep = 0;
        // The first tiers whose rewards have not been taken.
        int currentRewardNormal = 0;
        int currentRewardPremium = 0;
    };

    // A box id of 0 leaves that track empty. Call it again when the progress has changed, after hiding the glows: the
    // glow of a track is the list's one for all its rows, and the row whose reward is to be taken next carries it.
    void SetData(const Progress& passProgress, int tier, int premiumId, int normalId, Node* normalEffect,
                 Node* premiumEffect);

    void OnClick_PremiumGet() { OnClick_Track(premium_); }
    void OnClick_NormalGet() { OnClick_Track(normal_); }

    int step = -1;
    Node* tr_BottomLine = nullptr;

protected:
    void Awake() override;

private:
    enum class State { NeedsPass, Unreached, Waiting, Claimable, Claimed };

    struct Track {
        PassTrack kind = PassTrack::Normal;
        int gachaId = 0;
        Node* root = nullptr;
        Image* sp_Icon = nullptr;
        Image* sp_StateIcon = nullptr;
        Text* tx_Count = nullptr;
        Node* go_Get = nullptr;
    };

    Track BindTrack(PassTrack kind, std::string_view name) const;
    State StateOf(const Track& track) const;
    void Refresh();
    void RefreshTrack(const Track& track, Node* effect) const;
    void OnClick_Track(const Track& track);
    void Claim(const Track& track) const;

    Progress progress_;
    Track premium_;
    Track normal_;
    Node* sp_BG = nullptr;
    Image* sp_StepIcon = nullptr;
    Text* tx_ProgressStep = nullptr;
    Node* go_NormalGetEffect = nullptr;
    Node* go_PremiumGetEffect = nullptr;
};

}  // namespace vorak
