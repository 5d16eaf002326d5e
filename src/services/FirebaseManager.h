// The mobile backend: sign-in, the user of analytics and crash reports, and push messages. A user id is all that a
// login takes, so none is ever logged.
#pragma once

#include <string>

#include "engine/scene/Singleton.h"
#include "platform/mobile/SignIn.h"

namespace vorak {

// Saved and sent as numbers.
struct ChannelType {
    static constexpr int None = -1;
    static constexpr int Guest = 0;
    static constexpr int Google = 1;
    static constexpr int Apple = 2;
};

class FirebaseManager : public Singleton<FirebaseManager> {
public:
    void Init();

    static void AnonyLogin();
    static void GoogleLoginProcessing();
    static void AppleLoginProcessing();
    // Hands a signed-in account to the boot.
    static void LoginProcess(int channelType, const std::string& channelId) { signedIn.Emit(channelType, channelId); }
    static void SetUserId(const std::string& userId, int channelType);
    void SignOut();
    static SignIn& GetAuth();

    // Signs in behind the spinner, which the caller has shown, and reports a failure through `complain`.
    static void FinishSignIn(int channelType, const SignInCredential& credential, void (*complain)(std::string_view));

    static inline Signal<int, const std::string&> signedIn;

private:
    void SetUp();

    bool m_isInitialized = false;
};

}  // namespace vorak
