// The badge of the rank that a trophy count has reached. The template is "UI/PvPRankIcon", 96 units square.
#pragma once

#include "engine/scene/Component.h"

namespace vorak {

class Image;
class Text;

class PvPRankIcon : public Component {
public:
    void SetRank(int trophy);

protected:
    void Awake() override;

private:
    Image* sp_Rank = nullptr;
    Text* sp_SubRank = nullptr;
};

}  // namespace vorak
