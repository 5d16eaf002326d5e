/*
 * Runs the login scene as one coroutine that awaits its stages in turn: logo, version, market,
 * terms, tables, banner and sign-in, ending at the start button. Awake binds the nodes and listens
 * for the sign-in signal, Start prepares text, services and stores, and StartScene then takes
 * over. The signal and CheckLogin meet in the channel fields: the signal fills them and hides the
 * popup, which lets the waiting loop send its request. Two static flags outlive the scene, so
 * service setup and the logo happen on the first visit only.
 */
#include "app/login/LoginSceneManager.h"

#include "app/login/PopupLogin.h"
#include "app/login/PopupTerms.h"
#include "engine/Engine.h"
#include "engine/figure/SkeletonView.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Canvas.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Text.h"
#include "foundation/BuildSetting.h"
#include "lobby/account/PopupChangeName.h"
#include "net/DownloadRounds.h"
#include "net/banners/NoticeBannerManager.h"
#include "net/endpoints/AccountEndpoints.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "player/ArenaManager.h"
#include "player/DungeonManager.h"
#include "player/MissionManager.h"
#include "player/OptionManager.h"
#include "player/PlayerManager.h"
#include "player/PostManager.h"
#include "player/QuestManager.h"
#include "player/SeasonManager.h"
#include "player/ShopManager.h"
#include "services/AdManager.h"
#include "services/FirebaseManager.h"
#include "services/NotificationManager.h"
#include "tables/CsvManager.h"
#include "tables/download/NetDownloadCsv.h"
#include "tables/text/LanguageCsv.h"
#include "ui/AnalyticsEvent.h"
#include "ui/ErrorExceptionManager.h"
#include "ui/PublicFunction.h"
#include "ui/SceneLoadManager.h"
#include "ui/SoundManager.h"

namespace vorak {
namespace {

constexpr int kStorePlatform = 1;
constexpr int kWebShopPlatform = 3;

}  // namespace

VORAK_COMPONENT(LoginSceneManager);

void LoginSceneManager::Awake() {
    go_Title = Bind("go_Title");
    spine_title = Bind<SkeletonView>("spine_title");
    cg_CI = Bind<FadeGroup>("cg_CI");
    go_Start = Bind("go_Start");
    tx_BuildInfo = Bind<Text>("tx_BuildInfo");
    OnClick("go_Start", OnClick_Start);
    Listen(FirebaseManager::signedIn, [this](int type, const std::string& id) {
        channelType = type;
        channelId = id;
        PopupLogin::Instance().Hide();
    });

    // Start sets this flag later, so it is still false on the first visit. On a return to login
    // the log viewer already exists, since it keeps itself across scenes, and a second one must
    // not be made.
    if (isInitData) return;
    Engine::targetFrameRate = 60;
    if (BuildSetting::isUseDebugLog) Templates::Instantiate("UI/LogViewer");
}

void LoginSceneManager::Start() {
    SceneLoadManager::SetCurrentScene(SceneType::Login);
    go_Start->SetActive(false);
    PlayerManager::platform = BuildSetting::isXsollasBuild ? kWebShopPlatform : kStorePlatform;
    tx_BuildInfo->SetText(PublicFunction::GetBuildInfo());
    go_Title->SetActive(!isShowCI);
    cg_CI->SetActive(isShowCI);

    // The built-in texts serve the stages before CheckCSV, such as the terms popup, which run
    // before the full tables are loaded.
    LanguageCsv::GetLanguage();
    LanguageCsv::Reset();
    LanguageCsv::SetData(CsvManager::kBuiltInLanguage);
    // The exchange returns the old value while setting the flag, so the services start once per
    // process, whereas the stores are cleared on every visit, including the one after a logout.
    if (!std::exchange(isInitData, true)) InitServices();
    ResetStores();
    StartRoutine(StartScene());
}

void LoginSceneManager::InitServices() {
    ErrorExceptionManager::Instance();
    FirebaseManager::Instance().Init();
    AdManager::Instance().Init();
    NotificationManager::Init();
    OptionManager::LoadOptionData();
    SoundManager::Instance().Init();
}

void LoginSceneManager::ResetStores() {
    PlayerManager::ResetAllData();
    PostManager::ResetAllData();
    SeasonManager::ResetAllData();
    MissionManager::ResetAllData();
    DungeonManager::ResetAllData();
    ShopManager::ResetAllData();
    ArenaManager::ResetAllData();
    QuestManager::ResetAllData();
}

Routine LoginSceneManager::StartScene() {
    co_await SceneLoadManager::WaitForGate();
    spine_title->Play("stop", false);
    // Start has already read this flag to choose between logo and title, so it may be cleared
    // here.
    if (std::exchange(isShowCI, false)) co_await ShowLogo();
    SoundManager::Instance().PlayBGM("snd_intro", true);
    spine_title->Play("zoom", false, {.onComplete = [this] { spine_title->Play("idel", true); }});
    co_await WaitSeconds(2);

    co_await CheckVersion();
    co_await CheckMarket();
    if (LanguageCsv::currentLanguage == SystemLanguage::Korean) co_await CheckTerms();
    co_await CheckCSV();
    tx_BuildInfo->SetText(PublicFunction::GetBuildInfo());
    co_await NoticeBannerManager::CheckNoticeBanner();
    co_await CheckLogin();

    const PlayerData& player = PlayerManager::playerData;
    // A name still equal to the channel id counts as not chosen yet: the visit is logged as a
    // registration, and the start button waits for the name popup's callback.
    const bool needsName = player.name == player.channelId;
    LogAnalyticsEvent(needsName ? "UserRegistered" : "Logined",
                      {{"ChannelType", player.channelType}, {"PlatformType", PlayerManager::platform}});
    if (needsName) {
        PopupChangeName::Instance().Show(true, [this] { Ready(); });
    } else {
        Ready();
    }
}

// The waits overlap the fades: the sound comes at 0.6 s, the title appears at 1.6 s just as the
// fade-in ends, and the logo is switched off at 2.8 s, 0.2 s after its fade-out.
Routine LoginSceneManager::ShowLogo() {
    cg_CI->alpha = 0;
    Tweens::Fade(cg_CI, 1, 1.6f);
    co_await WaitSeconds(0.6f);
    SoundManager::Instance().PlayEFX("snd_logo");
    co_await WaitSeconds(1);
    go_Title->SetActive(true);
    Tweens::Fade(cg_CI, 0, 1);
    co_await WaitSeconds(1.2f);
    cg_CI->SetActive(false);
}

Routine LoginSceneManager::CheckVersion() {
    NetVersionCheck::Request();
    co_await WaitUntil([] { return NetVersionCheck::isEndRequest; });
}

Routine LoginSceneManager::CheckMarket() {
    NetMarketList::Request();
    co_await WaitUntil([] { return NetMarketList::isEndRequest; });
}

Routine LoginSceneManager::CheckTerms() {
    if (Preferences::GetInt(PopupTerms::kAgreedKey) != 0) co_return;
    PopupTerms::Instance().Show();
    co_await WaitWhile([] { return PopupTerms::Instance().IsActive(); });
}

Routine LoginSceneManager::CheckCSV() {
    const int version = PlayerManager::playerData.csvVer;
    Log::Info(BuildSetting::isUseLocalCsv ? "로컬 CSV 사용" : "서버 CSV 사용");
    if (!BuildSetting::isUseLocalCsv) {
        // Equality is tested, not order, so a stored version 7 against a requested 5 also
        // downloads.
        if (Preferences::GetInt(CsvManager::kVersionKey, CsvManager::kNeverDownloaded) == version) {
            Log::Info("CSV 업데이트 없음");
        } else {
            Log::Info("CSV 업데이트 시작!");
            co_await DownloadInRounds<NetDownloadCsv>([version] { NetDownloadCsv::RequestCDN(version); });
            // Stored only after the rounds have finished, so a process that ends midway keeps the
            // old number and downloads again next time.
            Preferences::SetInt(CsvManager::kVersionKey, version);
            Log::Info(fmt::format("CSV 다운로드 완료!! csv ver. {}", version));
        }
    }
    CsvManager::LoadCsv();
}

// With a saved channel the first pass sends the request without a popup; a refusal starts a second
// pass, which shows it. The isFirst test also keeps a refusal left from an earlier visit from
// being consulted before the first request.
Routine LoginSceneManager::CheckLogin() {
    channelType = Preferences::GetInt("channelType", ChannelType::None);
    channelId = Preferences::GetString("channelId");
    // After a refusal, such as a network that has made too many accounts, the player may choose again.
    for (bool isFirst = true; isFirst || NetLogin::isRefused; isFirst = false) {
        if (!isFirst || channelType == ChannelType::None) {
            PopupLogin::Instance().Show();
            co_await WaitWhile([] { return PopupLogin::Instance().IsActive(); });
        }
        NetLogin::Request(channelType, channelId);
        co_await WaitUntil([] { return NetLogin::isEndRequest; });
    }
}

void LoginSceneManager::Ready() {
    // The scene was made before any text was loaded.
    go_Start->Require<Text>("Label")->SetText(LanguageCsv::GetString("TOUCH_TO_START"));
    go_Start->SetActive(true);
    Tweens::Scale(go_Start->Require("Plate"), 1.06f, 0.8f)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::kForever, LoopType::Yoyo);
}

void LoginSceneManager::OnClick_Start() {
    GoLobby();
}

void LoginSceneManager::GoLobby() {
    SceneLoadManager::Instance().LoadScene(SceneType::Lobby);
}

}  // namespace vorak
