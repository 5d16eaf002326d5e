// The native Apple sign-in, for the platforms that have it. The login popup's button goes through the backend's own
// dialog instead.
#pragma once

#include <string>

#include "engine/scene/Singleton.h"

namespace vorak {

class AppleAuthorizer : public Singleton<AppleAuthorizer> {
public:
    // The caller has shown the spinner.
    Routine LoginProcess();
    static std::string GenerateNonce(const std::string& rawNonce);

protected:
    void Awake() override { GetNode()->KeepAcrossScenes(); }

private:
    std::string IdToken;
    std::string AuthCode;
    bool IsLoginSuccess = false;
    bool IsLoginDone = false;
};

}  // namespace vorak
