// One page of the world map: a region's road with its stages, and the Vorak that looms at its end.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vorak {

class Image;
class StageCharacterRewardContent;
class Text;

// Lights as many of the stars as the stage has cleared difficulties.
void ShowStageStars(const std::vector<Image*>& stars, int stageId);

class StageContent : public Component {
public:
    enum class State { Clear, Current, Lock };

    void SetData(int id);
    // `lastRegionId` is the first stage not yet cleared on normal.
    void Refresh(int lastRegionId);
    void OnClick_Content();

protected:
    void Awake() override;

private:
    int stageId = 0;
    State state = State::Lock;
    Image* sp_Icon = nullptr;
    Text* tx_RegionId = nullptr;
    Node* go_Lock = nullptr;
    Node* go_Current = nullptr;
    std::vector<Image*> li_Star;
};

class RegionContent : public Component {
public:
    void Refresh(int regionType);

    std::vector<StageContent*> li_StageContent;

protected:
    void Awake() override;

private:
    Image* sp_BG = nullptr;
    Image* sp_MonsterBG = nullptr;
    // The one beside the road's end, and the one beside its middle.
    std::vector<StageCharacterRewardContent*> li_CharacterReward;
};

}  // namespace vorak
