/*
 * Runs the native Apple sign-in as a coroutine: it requests a credential, waits for the callback
 * to fill in the members, and passes the result to FirebaseManager::FinishSignIn, or hides the
 * spinner if there is none.
 */
#include "services/AppleAuthorizer.h"

#include "platform/Crypto.h"
#include "platform/Log.h"
#include "services/FirebaseManager.h"
#include "ui/popups/PopupLoading.h"

namespace vorak {

Routine AppleAuthorizer::LoginProcess() {
    SignIn& auth = FirebaseManager::GetAuth();
    IsLoginSuccess = false;
    // Without native support this starts as true, so the wait ends at once and the failure branch
    // runs.
    IsLoginDone = !auth.SupportsNativeApple();
    const std::string rawNonce = Crypto::NewGuid();
    if (!IsLoginDone) {
        // Apple gets only the hash. The raw value goes along with the token later, so that the
        // backend can hash it and compare.
        auth.RequestAppleCredential(GenerateNonce(rawNonce),
                                    [this](Outcome outcome, const SignInCredential& credential) {
                                        IdToken = credential.idToken;
                                        AuthCode = credential.authCode;
                                        IsLoginSuccess = outcome == Outcome::Success;
                                        // Set last, since it releases the waiting coroutine, which
                                        // reads the other members.
                                        IsLoginDone = true;
                                    });
    }
    co_await WaitUntil([this] { return IsLoginDone; });

    if (IsLoginSuccess) {
        FirebaseManager::FinishSignIn(ChannelType::Apple, {SignInProvider::Apple, IdToken, rawNonce, AuthCode},
                                      Log::Error);
    } else {
        PopupLoading::Instance().Hide();
    }
}

std::string AppleAuthorizer::GenerateNonce(const std::string& rawNonce) {
    return Crypto::Sha256(rawNonce);
}

}  // namespace vorak
