// The icon of one active stage skill with the waves it has left, and the bar of them at the top of the battle screen.
#pragma once

#include <vector>

#include "tables/world/StageSkillCsv.h"
#include "ui/widgets/CellList.h"

namespace vorak {

class Image;
class Text;

class StageSkillIcon : public Component {
public:
    void SetIcon(const StageSkillCsv::Data& row);
    Routine PlayTweenIn();
    // On the player's turn it lists the keepsakes.
    void OnClick_Content();

protected:
    void Awake() override;

private:
    Image* sp_icon = nullptr;
    Node* count = nullptr;
    Text* tx_count = nullptr;
};

class StageSkillBar : public Component {
public:
    void Show(const std::vector<StageSkillCsv::Data>& skills);
    // The entrance of the first icon.
    Routine PlayNewest();

protected:
    void Awake() override { icons_ = {GetNode(), "UI/StageSkillIcon"}; }

private:
    CellList<StageSkillIcon> icons_;
};

}  // namespace vorak
