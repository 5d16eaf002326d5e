// A character's cell: portrait on the grade's ground, level and experience. It fits any size near its 108 x 156.
#pragma once

#include "engine/scene/Component.h"
#include "player/CharacterData.h"

namespace vorak {

class Image;
class Text;
class UISlider;

class CharacterContent : public Component {
public:
    static constexpr const char* kTemplate = "Content/CharacterContent";

    enum class Type { Squard, CharacterChange, LeaderChange, Ranking };

    void SetData(Type newType, CharacterPtr character, bool locked);
    void RefreshExp();
    void Hide() { SetActive(false); }
    void OnClick_Content();

    Type type = Type::Squard;
    CharacterPtr data;
    // The character is not owned.
    bool isLock = false;

    // The screen that holds the cell acts on it. A cell of a ranking cannot be chosen.
    Signal<> chosen;

protected:
    void Awake() override;

private:
    void RefreshInfo();

    Image* sp_BG = nullptr;
    Image* sp_Thumbnail = nullptr;
    Image* sp_AwakenLevel = nullptr;
    Image* go_GradeLine = nullptr;
    Node* go_ProfileState = nullptr;
    Node* go_Arrow = nullptr;
    Node* go_Lock = nullptr;
    Text* tx_Info = nullptr;
    UISlider* sl_Exp = nullptr;
};

}  // namespace vorak
