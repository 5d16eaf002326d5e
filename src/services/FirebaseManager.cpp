/*
 * Signs the player in through the platform's sign-in service and connects push messages and
 * analytics to the game. Init checks the service's dependencies, and SetUp then attaches the
 * listeners. Each login method shows the spinner and ends in FinishSignIn, which hides it and, on
 * success, passes the user id to LoginProcess. Analytics learns the player's id only once NetLogin
 * reports success.
 */
#include "services/FirebaseManager.h"

#include "foundation/SubUtil.h"
#include "net/endpoints/AccountEndpoints.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "platform/mobile/Mobile.h"
#include "player/PlayerManager.h"
#include "services/NotificationManager.h"
#include "ui/popups/PopupLoading.h"

namespace vorak {
namespace {

void OnMessageReceived(const PushMessage& message) {
    // A message may carry data alone, and then it is logged without showing anything.
    if (message.notification)
        NotificationManager::ShowNotifications(message.notification->title, message.notification->text);
    Log::Info("Push message from " + message.from);
    for (const auto& [key, value] : message.data) Log::Info(fmt::format("  {}: {}", key, value));
}

}  // namespace

// The flag is set at the end of SetUp and not here, so after a failed check another call tries
// again.
void FirebaseManager::Init() {
    if (m_isInitialized) return;
    GetNode()->KeepAcrossScenes();
    GetAuth().CheckDependencies([self = Ref<FirebaseManager>(this)](const std::optional<std::string>& problem) {
        if (problem) {
            SubUtil::LogError("Could not resolve the backend's dependencies: " + *problem);
        } else if (self) {
            self->SetUp();
        }
    });
}

void FirebaseManager::SetUp() {
    Listen(GetAuth().stateChanged,
           [](bool isSignedIn) { Log::Info(isSignedIn ? "AuthStateChanged Signed in" : "Signed out"); });
    Listen(Mobile::notifications.pushReceived, OnMessageReceived);
    Listen(NetLogin::succeeded,
           [] { SetUserId(PlayerManager::playerData.channelId, PlayerManager::playerData.channelType); });
    m_isInitialized = true;
}

void FirebaseManager::AnonyLogin() {
    PopupLoading::Instance().Show();
    FinishSignIn(ChannelType::Guest, {SignInProvider::Anonymous}, SubUtil::LogError);
}

void FirebaseManager::GoogleLoginProcessing() {
    PopupLoading::Instance().Show();
    GetAuth().RequestGoogleCredential(
        Settings::GetString("signIn.webClientId"), [](Outcome outcome, const auto& credential) {
            // On success the spinner stays up, because FinishSignIn hides it. The other outcomes
            // never get there and hide it below.
            if (outcome == Outcome::Success) return FinishSignIn(ChannelType::Google, credential, Log::Info);
            Log::Info(outcome == Outcome::Cancelled ? "The account choice was cancelled" : "The account choice failed");
            PopupLoading::Instance().Hide();
        });
}

void FirebaseManager::AppleLoginProcessing() {
    PopupLoading::Instance().Show();
    // Names only the provider, with no token, unlike AppleAuthorizer, which brings its own.
    FinishSignIn(ChannelType::Apple, {SignInProvider::Apple}, Log::Info);
}

// The caller must have shown the spinner. `complain` sets how a failure is logged: the guest login
// passes SubUtil::LogError, the Google login Log::Info.
void FirebaseManager::FinishSignIn(int channelType, const SignInCredential& credential,
                                   void (*complain)(std::string_view)) {
    // Captures by value, since the answer can come after this method has returned. The spinner
    // goes first, so that no outcome leaves it up.
    GetAuth().SignInWith(credential, [=](const SignInResult& result) {
        PopupLoading::Instance().Hide();
        const char* what = channelType == ChannelType::Guest ? "The anonymous sign-in" : "The sign-in";
        switch (result.outcome) {
            case Outcome::Cancelled: return complain(fmt::format("{} was cancelled", what));
            case Outcome::Failed: return complain(fmt::format("{} failed: AuthError.{}", what, result.error));
            case Outcome::Success:
                Log::Info("Signed in as " + result.displayName);
                return LoginProcess(channelType, result.userId);
        }
    });
}

void FirebaseManager::SetUserId(const std::string& userId, int channelType) {
    Mobile::analytics.SetUserId(userId);
    Mobile::analytics.SetCrashKey("crash_chType", std::to_string(channelType));
}

void FirebaseManager::SignOut() {
    GetAuth().SignOut();
    m_isInitialized = false;
}

SignIn& FirebaseManager::GetAuth() {
    return Mobile::signIn;
}

}  // namespace vorak
