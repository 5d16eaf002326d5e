// The first scene, and the one that a logout leads back to. It prepares the process once, clears the stores, and takes
// the player from the logo through the version check, the tables and the sign-in to the start button.
#pragma once

#include <string>

#include "engine/scene/Singleton.h"

namespace vorak {

class FadeGroup;
class SkeletonView;
class Text;

class LoginSceneManager : public Singleton<LoginSceneManager> {
protected:
    void Awake() override;
    void Start() override;

private:
    static void InitServices();
    static void ResetStores();

    Routine StartScene();
    Routine ShowLogo();
    static Routine CheckVersion();
    static Routine CheckMarket();
    static Routine CheckTerms();
    static Routine CheckCSV();
    Routine CheckLogin();
    void Ready();
    static void OnClick_Start();
    static void GoLobby();

    Node* go_Title = nullptr;
    SkeletonView* spine_title = nullptr;
    FadeGroup* cg_CI = nullptr;
    Node* go_Start = nullptr;
    Text* tx_BuildInfo = nullptr;
    int channelType = 0;
    std::string channelId;

    // Both last for the process.
    static inline bool isInitData = false;
    static inline bool isShowCI = true;
};

}  // namespace vorak
