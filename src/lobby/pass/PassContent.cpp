/*
 * Draws one tier of a season or level pass and handles taps on its premium and normal rewards.
 * Progress reduces both kinds of pass to the same fields, so the rest of the row differs only in
 * icons, messages and the claim request. StateOf is the single source for what a track shows and
 * what a tap on it does. SetData must run first, since both read the progress and tier it stores.
 */
#include "lobby/pass/PassContent.h"

#include "engine/templates/Templates.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/EventManager.h"
#include "player/PlayerManager.h"
#include "player/SeasonManager.h"
#include "tables/text/LanguageCsv.h"
#include "ui/PublicFunction.h"
#include "ui/SoundManager.h"
#include "ui/effects/MoveTextManager.h"
#include "ui/rewards/PopupProductInfo.h"
#include "ui/rewards/RewardDisplay.h"

namespace vorak {
namespace {

// Only the pointer to the key is captured, so the key must outlive the returned action; the
// callers pass string literals. The text is looked up when the action runs.
Del_Void Notice(const char* key) {
    return [key] { MoveTextManager::Instance().ShowUpText_Notice(LanguageCsv::GetString(key)); };
}

}  // namespace

// Copies the values, so rows do not follow later changes to the season until SetData is called
// with a new Progress.
PassContent::Progress PassContent::Progress::OfSeason(const SeasonData& season, bool isPrevious) {
    return {.type = Type::SeasonPass,
            .isPreviousSeason = isPrevious,
            .isBuyPass = season.isBuySeasonPath,
            .currentStep = season.step,
            .currentRewardNormal = season.normalRewardStep,
            .currentRewardPremium = season.premiumRewardStep};
}

// Here the player's level serves as the step, so a row's tier is compared with the level itself.
PassContent::Progress PassContent::Progress::OfLevelPass() {
    const LevelUpEventData& pass = EventManager::levelUpData;
    return {.type = Type::LevelPass,
            .isBuyPass = pass.isBuy,
            .currentStep = PlayerManager::playerData.level,
            .currentRewardNormal = pass.normalRewardStep,
            .currentRewardPremium = pass.premiumRewardStep};
}

VORAK_COMPONENT(PassContent);

void PassContent::Awake() {
    premium_ = BindTrack(PassTrack::Premium, "Premium");
    normal_ = BindTrack(PassTrack::Normal, "Normal");
    sp_BG = Bind("sp_BG");
    sp_StepIcon = Bind<Image>("sp_StepIcon");
    tx_ProgressStep = Bind<Text>("tx_ProgressStep");
    tr_BottomLine = Bind("tr_BottomLine");
    OnClick("Premium", &PassContent::OnClick_PremiumGet);
    OnClick("Normal", &PassContent::OnClick_NormalGet);
}

// Both tracks use the same child names, so the children are looked up from the track's own root.
PassContent::Track PassContent::BindTrack(PassTrack kind, std::string_view name) const {
    Node* root = Bind(name);
    return {.kind = kind,
            .root = root,
            .sp_Icon = root->Require<Image>("sp_Icon"),
            .sp_StateIcon = root->Require<Image>("sp_StateIcon"),
            .tx_Count = root->Require<Text>("tx_Count"),
            .go_Get = root->Require("go_Get")};
}

void PassContent::SetData(const Progress& passProgress, int tier, int premiumId, int normalId, Node* normalEffect,
                          Node* premiumEffect) {
    progress_ = passProgress;
    step = tier;
    premium_.gachaId = premiumId;
    normal_.gachaId = normalId;
    go_NormalGetEffect = normalEffect;
    go_PremiumGetEffect = premiumEffect;
    GetNode()->SetName(fmt::format("Tier{}", step));
    Refresh();
}

// The order of the checks matters: without the pass, a premium track is locked even on tiers
// already reached. With a current step of 5 and a next reward of 3, tier 2 is Claimed, 3 is
// Claimable, 4 is Waiting and 6 is Unreached. Waiting means that an earlier reward of the track
// must be taken first.
PassContent::State PassContent::StateOf(const Track& track) const {
    const bool isPremium = track.kind == PassTrack::Premium;
    if (isPremium && !progress_.isBuyPass) return State::NeedsPass;
    if (progress_.currentStep < step) return State::Unreached;
    const int next = isPremium ? progress_.currentRewardPremium : progress_.currentRewardNormal;
    if (step == next) return State::Claimable;
    return step < next ? State::Claimed : State::Waiting;
}

void PassContent::Refresh() {
    const bool isLocked = progress_.currentStep < step;
    const std::string icon = progress_.type == Type::SeasonPass ? "icon_tier_pass" : "icon_tier_level";
    sp_BG->SetActive(isLocked);
    sp_StepIcon->SetSprite(isLocked ? icon + "_gray" : icon);
    tx_ProgressStep->SetText(std::to_string(step));
    RefreshTrack(premium_, go_PremiumGetEffect);
    RefreshTrack(normal_, go_NormalGetEffect);
}

void PassContent::RefreshTrack(const Track& track, Node* effect) const {
    track.root->SetActive(track.gachaId != 0);
    // An empty track stops here, so no reward icon is looked up for id 0.
    if (track.gachaId == 0) return;
    RewardDisplay::SetRewardIcon(track.gachaId, track.sp_Icon, track.tx_Count);

    const State state = StateOf(track);
    track.go_Get->SetActive(state == State::Claimable);
    // The glow is shared between rows, so this row takes it only when claimable and otherwise
    // leaves it alone. Hiding it here would remove it from the row that already carries it.
    if (state == State::Claimable) PublicFunction::ShowBehind(effect, track.sp_Icon->GetNode()->Parent());
    track.sp_StateIcon->SetActive(state == State::NeedsPass || state == State::Claimed);
    track.sp_StateIcon->SetSprite(state == State::NeedsPass ? "icon_lock_sp" : "seasonpass_check");
}

// The state is worked out again at the tap and selects the action handed to the product popup. A
// claimed reward opens no popup at all.
void PassContent::OnClick_Track(const Track& track) {
    PlayTouchSound();
    const bool isSeason = progress_.type == Type::SeasonPass;
    Del_Void action;
    switch (StateOf(track)) {
        case State::NeedsPass:
            action = Notice(isSeason ? "SEASON_PASS_ERROR_NEED_BUY_PRIMIUM" : "EVENT_USER_LEVEL_UP_ERROR_PACKAGE");
            break;
        case State::Unreached:
            action = Notice(isSeason ? "SEASON_PASS_ERROR_NEED_POINT" : "EVENT_USER_LEVEL_UP_ERROR_LEVEL");
            break;
        case State::Waiting: action = Notice("ERROR_REMAIN_REWARD"); break;
        // The captured reference points to a track stored in this row, so it is valid only as long
        // as the row exists; hence the WhileAlive wrapper.
        case State::Claimable: action = WhileAlive([this, &track] { Claim(track); }); break;
        case State::Claimed: return;
    }
    PopupProductInfo::Instance().Show(track.gachaId, std::move(action));
}

// Only the season request has to say which season it means.
void PassContent::Claim(const Track& track) const {
    const Vec2 start = track.sp_Icon->GetNode()->WorldPosition();
    if (progress_.type == Type::SeasonPass) {
        NetSeasonGetReward::Request(track.kind, progress_.isPreviousSeason, track.root, start);
    } else {
        NetEventLevelPass::Request(track.kind, track.root, start);
    }
}

}  // namespace vorak
