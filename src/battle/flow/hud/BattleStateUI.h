// The banner that sweeps across the field when the turn changes hands.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace vorak {

class Image;
class Text;

class BattleStateUI : public Component {
public:
    enum class State { UserTurn, MonsterTurn, Disconnect, EnrageStart };

    // Ends when the banner has gone. `name` may hold tags.
    Routine Show(State state, int turn, std::string name);
    void SetEnrage(bool isEnrage);
    void Hide() { SetActive(false); }

protected:
    void Awake() override;

private:
    static constexpr float y = 250;

    Node* rt_Main = nullptr;
    FadeGroup* cg_Main = nullptr;
    Text* tx_Desc = nullptr;
    Image* sp_BG = nullptr;
    std::vector<Image*> li_Deco;
    Node* go_Enrage = nullptr;
};

}  // namespace vorak
