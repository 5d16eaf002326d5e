// The developer's scene "Work": it loads the tables and plays a leader-skill banner on request.
#pragma once

#include "engine/scene/Component.h"

namespace vorak {

class AwakenSkillEffectUI;

class WorkSceneManager : public Component {
public:
    void TestCall();

protected:
    void Awake() override;
    void Start() override;

private:
    AwakenSkillEffectUI* awakenSkillEffectUI = nullptr;
};

}  // namespace vorak
