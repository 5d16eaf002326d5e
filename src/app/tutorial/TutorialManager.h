// Leads a new player through a first battle and the first mail, level-up and swap. The game's own controls move
// TutorialSteps on; this draws each step, ends those that only wait, and tells the server when all is done.
#pragma once

#include "engine/scene/Singleton.h"
#include "ui/TutorialSteps.h"

namespace vorak {

class TutorialUI;

class TutorialManager : public Singleton<TutorialManager> {
public:
    // A player who has not finished the tutorial is in the lobby, for the first time or back from its battle.
    void ArriveInLobby();
    void StartTutorial();
    void EndTutorial();
    void NextTimer(float time, TutorialStep checkStep);
    void SetCamera();

    TutorialUI* ui = nullptr;
    // Seconds since the start.
    int clearTime = 0;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    Routine DrawFirstStep();
    void Refresh();
    static Routine NextAfter(float time, TutorialStep checkStep);
    Routine SendEnd();
    void Stop();

    Canvas* canvas_main = nullptr;
};

}  // namespace vorak
