/*
 * Turns a lost wave into either another attempt or the end of the run. Paying rubies or playing an
 * advertisement ends in Del_Retry, which replays the wave, while closing the popup opens the lost
 * result. The scene passed to Show is kept, because both ways out and the advertisement flag need
 * it.
 */
#include "modes/explore/PopupRetry.h"

#include "engine/templates/Templates.h"
#include "engine/widgets/Text.h"
#include "modes/explore/PlaySceneManager.h"
#include "modes/explore/PopupStageResult.h"
#include "net/endpoints/AccountEndpoints.h"
#include "player/GoodsManager.h"
#include "player/RewardManager.h"
#include "services/AdManager.h"
#include "services/Warnings.h"
#include "tables/GlobalCsv.h"
#include "ui/SoundManager.h"
#include "ui/popups/PopupRefill.h"

namespace vorak {
namespace {

int RetryCost() {
    return GlobalCsv::GetInt("DUNGEON_RETRY_RUBY_COST");
}

}  // namespace

VORAK_COMPONENT(PopupRetry);

void PopupRetry::Awake() {
    go_AdButton = Bind("Ad");
    tx_RubyCost = Bind<Text>("Ruby/Price");
    tx_HaveRuby = Bind<Text>("tx_HaveRuby");
    OnClick("Ruby", &PopupRetry::OnClick_Ruby);
    OnClick("Ad", &PopupRetry::OnClick_Ad);
}

void PopupRetry::Show(PlaySceneManager* scene) {
    Popup::Show();
    playScene = scene;
    go_AdButton->SetActive(!playScene->useAdRetry);
    tx_HaveRuby->SetText(PopupRefill::RubyBalanceText());
    tx_RubyCost->SetText(RewardManager::GetGoodsIconValue(Goods::Ruby, RetryCost()));
}

void PopupRetry::OnClick_Ruby() {
    PlayTouchSound();
    // A balance below the cost ends here with a warning, so no request is sent and the offer stays
    // open.
    if (GoodsManager::Get(Goods::Ruby) < RetryCost()) return ShowWarning("LACK_RUBY");
    NetGoodsConsume::Request(0, RetryCost(), WhileAlive([this] { Del_Retry(); }));
}

void PopupRetry::OnClick_Ad() {
    PlayTouchSound();
    playScene->useAdRetry = true;
    AdManager::Instance().PlayAd("StageRetry", AdManager::State::Rewarded, WhileAlive([this] { Del_Retry(); }));
}

void PopupRetry::Del_Retry() {
    // Calls HideThen directly and not Hide, because Hide is overridden here to lead on to the lost
    // result.
    HideThen([this] { playScene->ReplayCurrentWave(); });
}

void PopupRetry::Hide() {
    HideThen([this] { PopupStageResult::Instance().Show(PopupStageResult::PopupType::Lose, playScene); });
}

}  // namespace vorak
