/*
 * Claims rewards and spreads the news of them. The Request methods wrap an id or a track into Json
 * and pass it to Claim along with the node and start point they were given. The Apply and Arrived
 * methods then update the player's data and emit the signals for the counters that a reward may
 * have changed. Two claims add steps of their own: one quest leads to a chain of review questions,
 * and attendance runs its callback ahead of the presentation.
 */
#include "net/endpoints/ClaimEndpoints.h"

#include "platform/Device.h"
#include "platform/Settings.h"
#include "player/DungeonManager.h"
#include "player/JsonRead.h"
#include "tables/text/LanguageCsv.h"
#include "ui/popups/PopupYesNo.h"

namespace vorak {
namespace {

constexpr int kReviewQuestId = 200;

void Ask(const std::string& textKey, Del_Void onYes, Del_Void onNo = {}) {
    PopupYesNo::Instance().Show_Review(LanguageCsv::GetString(textKey), std::move(onYes), std::move(onNo));
}

void OpenFeedbackForm() {
    const bool isKorean = LanguageCsv::currentLanguage == SystemLanguage::Korean;
    Device::OpenURL(Settings::GetString(isKorean ? "links.feedbackKorean" : "links.feedback"));
}

// Builds a chain of at most two popups. Yes to the first question leads to the rating question,
// whose yes opens the store page; no leads to the opinion question, whose yes opens the feedback
// form. A no to either second question has no callback and ends the chain.
void AskForReview() {
    const auto askToRate = [] { Ask("REVIEW_WRITE_CHECK", NetworkManager::OpenStorePage); };
    const auto askForOpinion = [] { Ask("REVIEW_OPINION_CHECK", OpenFeedbackForm); };
    Ask("REVIEW_ENJOY_CHECK", askToRate, askForOpinion);
}

}  // namespace

void NetMissionGetReward::Request(int missionId, Node* parent, Vec2 start) {
    Claim(Json{{"id", missionId}}, parent, start);
}

void NetMissionGetReward::Arrived() {
    AnswerEvents::currenciesArrived.Emit();
    AnswerEvents::seasonPassChanged.Emit();
}

void NetDailyRewardGet::Request(const std::string& slotNum, Node* parent, Vec2 start) {
    Claim(Json{{"slotNum", slotNum}}, parent, start);
}

void NetDailyRewardGet::Arrived() {
    AnnounceLobbyCounters();
    AnswerEvents::seasonPassChanged.Emit();
}

void NetQuestGet::Request(int questId, Node* parent, Vec2 start) {
    Claim(Json{{"id", questId}}, parent, start);
}

void NetQuestGet::Response(const RequestData& request, const Json& result) {
    Endpoint::Response(request, result);
    // The quest is recognised by the id that was sent, not by the answer, so Request must keep
    // sending it as "id". Quest 200 without an error goes on to the question; quest 201, or quest
    // 200 with an error, stops here.
    if (request.errorCode != 0 || ReadInt(request.data.value(), "id") != kReviewQuestId) return;
    // Emitted before the first popup is shown, so that listeners can react ahead of it.
    reviewPrompted.Emit();
    AskForReview();
}

void NetQuestGet::Arrived() {
    AnswerEvents::entryGoodsArrived.Emit();
    AnswerEvents::seasonPassChanged.Emit();
    AnnounceLobbyCounters();
}

void NetRuneQuestGet::Request(int questId, Node* parent, Vec2 start) {
    Claim(Json{{"id", questId}}, parent, start);
}

void NetSeasonGetReward::Request(PassTrack track, bool isPreviousSeason, Node* parent, Vec2 start) {
    Claim(Json{{"rewardType", track}, {"previous", isPreviousSeason}}, parent, start);
}

void NetSeasonSkip::Apply(const Json& result) {
    ParseAccount(result);
    AnswerEvents::rubiesPaid.Emit(true);
    AnswerEvents::seasonPassChanged.Emit();
}

void NetEventAttendance::Request(Node* parent, Vec2 start, Del_Void stampRow) {
    Claim(kNoParameters, parent, start, std::move(stampRow));
}

void NetEventAttendance::Finish(const Json& result) {
    // The callback has to come before the base call, which starts the presentation; swapped, the
    // row would be stamped too late.
    RunOnSuccess();
    ClaimEndpoint::Finish(result);
}

void NetEventLevelPass::Request(PassTrack track, Node* parent, Vec2 start) {
    Claim(Json{{"rewardType", track}}, parent, start);
}

void NetPostGet::Request(int postSrl, Node* parent, Vec2 start) {
    Claim(Json{{"srl", postSrl}}, parent, start);
}

void NetRegionRewardGet::Request(int regionType, Node* parent, Vec2 start) {
    Claim(Json{{"regionType", regionType}}, parent, start);
}

void NetRegionRewardGet::Apply(const Json& result) {
    ParseRewardedAccount(result);
    DungeonManager::ParseRegionRewardData(result);
}

}  // namespace vorak
