/*
 * Answers sign-in requests with random ids, kept in one small file per outside provider. `outcome`
 * sets how a Google request or a sign-in ends. Results are posted to the main thread, while
 * stateChanged is raised directly within SignInWith and SignOut.
 */
#include "platform/mobile/SignIn.h"

#include "platform/Crypto.h"
#include "platform/Files.h"
#include "platform/MainThread.h"
#include "platform/Paths.h"

namespace vorak {
namespace {

std::string NewId() {
    // 14 bytes give 28 hexadecimal digits.
    return Crypto::ToHex(Crypto::RandomBytes(14));
}

std::string IdOf(SignInProvider provider) {
    if (provider == SignInProvider::Anonymous) return NewId();
    const auto file = Paths::Data() / "accounts" / (provider == SignInProvider::Google ? "google" : "apple");
    // An empty file counts as no id and is written anew.
    if (const auto saved = Files::Read(file); saved && !saved->empty()) return *saved;
    std::string id = NewId();
    Files::Write(file, id, Files::Access::OwnerOnly);
    return id;
}

}  // namespace

void DesktopSignIn::CheckDependencies(std::function<void(std::optional<std::string>)> done) {
    MainThread::Post([done = std::move(done)] { done(std::nullopt); });
}

void DesktopSignIn::RequestGoogleCredential(const std::string& /*webClientId*/, CredentialDone done) {
    // `outcome` is copied now, so changing it later does not affect a request under way.
    MainThread::Post([done = std::move(done), ended = outcome] { done(ended, {SignInProvider::Google, NewId()}); });
}

void DesktopSignIn::RequestAppleCredential(const std::string& /*nonce*/, CredentialDone done) {
    MainThread::Post([done = std::move(done)] { done(Outcome::Failed, {}); });
}

void DesktopSignIn::SignInWith(const SignInCredential& credential, Done done) {
    SignInResult result{outcome};
    if (outcome == Outcome::Success) {
        // The provider alone decides which id is used; the token plays no part.
        result.userId = IdOf(credential.provider);
        result.displayName = "Local player";
        stateChanged.Emit(true);
    } else if (outcome == Outcome::Failed) {
        result.error = "Refused";
    }
    MainThread::Post([done = std::move(done), result] { done(result); });
}

}  // namespace vorak
