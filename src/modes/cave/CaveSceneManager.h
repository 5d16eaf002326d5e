// A try at the cave: its own fixed squad against its waves. The player's level and heroes play no part.
#pragma once

#include "modes/shared/WaveBattleManager.h"

namespace vorak {

class CaveSceneManager : public WaveBattleManager {
public:
    void Init() override;
    void Del_Pause() override;

protected:
    void SetUpRun() override;
    void ShowResult(bool won) override;
};

}  // namespace vorak
