// A debug aid: the opponent's hand, face up. The template is "Battle/EnemySkillUI".
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vorak {

class PlayerUnit;
class SkillContent_Hand;

class EnemySkillUI : public Component {
public:
    void Init(PlayerUnit* unit);
    // These two act only in debug mode.
    void Show();
    void Refresh();
    void Hide() { SetActive(false); }

protected:
    void Awake() override;

private:
    Ref<PlayerUnit> enemyUnit;
    std::vector<SkillContent_Hand*> li_Card;
};

}  // namespace vorak
