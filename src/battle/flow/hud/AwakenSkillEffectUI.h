// The banners of awaken and leader skills. They come one after the other, and the older ones step up to make room.
#pragma once

#include <queue>
#include <vector>

#include "engine/scene/Component.h"
#include "player/CharacterData.h"

namespace vorak {

class Image;
class Text;

struct AwakenSkillEffectData {
    CharacterPtr characterData;
    bool isLeaderSkill = false;
};

class AwakenSkillEffectContent : public Component {
public:
    enum class State { Move, Glow, Fade, Stop };

    // Plays the banner between two local positions.
    void SetData(const AwakenSkillEffectData& data, Vec2 from, Vec2 to);

    State state = State::Stop;

protected:
    void Awake() override;

private:
    FadeGroup* cg = nullptr;
    Image* sp_TitleBG = nullptr;
    Image* sp_Character = nullptr;
    Image* sp_Glow = nullptr;
    Text* tx_AwakenSkillName = nullptr;
    Text* tx_AwakenSkillDesc = nullptr;
};

class AwakenSkillEffectUI : public Component {
public:
    void AddEffect(CharacterPtr character, bool isLeader);

protected:
    void Awake() override;

private:
    Routine PlayEffect();
    AwakenSkillEffectContent* MakeRoom();

    Node* startPos = nullptr;
    Node* EndPos = nullptr;
    bool isPlaying = false;
    std::queue<AwakenSkillEffectData> que_Data;
    std::vector<AwakenSkillEffectContent*> li_Content;
};

}  // namespace vorak
