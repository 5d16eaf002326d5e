// One wave on the wave map, with what the squad took after it.
#pragma once

#include "engine/scene/Component.h"

namespace vorak {

class Image;
class Text;

class TransitionContent : public Component {
public:
    // `currentWave` is the one being entered.
    void SetData(int index, int currentWave);
    // The debug build's jump to this wave.
    void OnClick_SelectWave();

protected:
    void Awake() override;

private:
    int waveIndex = 0;
    Image* sp_Icon = nullptr;
    Image* sp_StartRoad = nullptr;
    Image* sp_EndRoad = nullptr;
    Image* sp_SelectEventIcon = nullptr;
    Text* tx_Wave = nullptr;
    Node* go_HaveStageEvent = nullptr;
    Node* go_Arrow = nullptr;
    Node* go_SelectWave = nullptr;
};

}  // namespace vorak
