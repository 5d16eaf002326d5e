// The backend that turns a guest or an outside account into a user id. Every answer comes later, on the main thread.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/Signal.h"
#include "platform/mobile/Outcome.h"

namespace vorak {

enum class SignInProvider { Anonymous, Google, Apple };

// What a provider's own dialog gives. None of it may be logged.
struct SignInCredential {
    SignInProvider provider = SignInProvider::Anonymous;
    std::string idToken;
    std::string rawNonce;
    std::string authCode;
};

struct SignInResult {
    Outcome outcome = Outcome::Failed;
    // All that a login takes; never log it.
    std::string userId;
    std::string displayName;
    std::string error;
};

class SignIn {
public:
    using Done = std::function<void(const SignInResult&)>;
    using CredentialDone = std::function<void(Outcome, const SignInCredential&)>;

    virtual ~SignIn() = default;

    // Answers with what is missing, or with nothing.
    virtual void CheckDependencies(std::function<void(std::optional<std::string> problem)> done) = 0;
    virtual void RequestGoogleCredential(const std::string& webClientId, CredentialDone done) = 0;
    virtual bool SupportsNativeApple() const = 0;
    virtual void RequestAppleCredential(const std::string& nonce, CredentialDone done) = 0;
    // A credential without a token lets the backend run the provider's dialog itself.
    virtual void SignInWith(const SignInCredential& credential, Done done) = 0;
    virtual void SignOut() = 0;

    // Whether somebody is signed in now.
    Signal<bool> stateChanged;
};

// Asks nobody. Each provider yields a random id that stays the same for the data folder; a guest gets a new one.
class DesktopSignIn : public SignIn {
public:
    void CheckDependencies(std::function<void(std::optional<std::string>)> done) override;
    void RequestGoogleCredential(const std::string& webClientId, CredentialDone done) override;
    bool SupportsNativeApple() const override { return false; }
    void RequestAppleCredential(const std::string& nonce, CredentialDone done) override;
    void SignInWith(const SignInCredential& credential, Done done) override;
    void SignOut() override { stateChanged.Emit(false); }

    Outcome outcome = Outcome::Success;
};

}  // namespace vorak
