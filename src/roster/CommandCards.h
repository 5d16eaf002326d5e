// The deck that a squad brings, each card once with its number of copies. It goes on the Grid that holds the cells.
//
// Attribute: cardSize.
#pragma once

#include "roster/SquadCardContent.h"
#include "ui/widgets/CellList.h"

namespace vorak {

class Text;

class CommandCards : public Component {
public:
    // And in `title` the heading over them, with the copies counted.
    void Show(const CharacterList& squad, const Status& stat, Text& title);

    // In order of first occurrence.
    SkillList li_SkillData;
    // Copies counted.
    int commandCount = 0;

protected:
    void Configure(const Attributes& attributes) override;
    void Awake() override;

private:
    CellList<SquadCardContent> li_CardContent;
    Vec2 cardSize_{108, 140};
};

}  // namespace vorak
