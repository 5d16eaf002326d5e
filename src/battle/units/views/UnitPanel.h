// The read-outs of a unit. The unit pushes its values in, and places effects and floating texts on the nodes given
// here.
#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "tables/skills/MonsterSkillCsv.h"

namespace vorak {

class BaseUnit;
class MonsterUnit;
class Node;

class UnitPanel {
public:
    virtual ~UnitPanel() = default;

    virtual void SetHp(int hp, int maxHp, const std::string& label) = 0;
    // Marks on the bar how far a heal would reach.
    virtual void SetHealPreview(int healedHp, int maxHp, const std::string& label) = 0;
    // The number, and the raised look of icon and frame while it is above 0.
    virtual void SetShield(int shield) = 0;
    // The unit's conditions in list order, and the mark for those that do not fit.
    virtual void SetConditions(BaseUnit& unit) = 0;

    virtual Node* HpBarNode() const = 0;
    // The world position at which the bar's fill ends.
    virtual Vec2 HpEdgePosition() const = 0;
    virtual Node* ShieldNode() const = 0;
};

class PlayerPanel : public UnitPanel {
public:
    virtual void SetMana(int mana) = 0;
    // These texts carry their colours as tags.
    virtual void SetActionPoints(const std::string& text) = 0;
    virtual void SetStats(const std::string& atk, const std::string& def) = 0;
    virtual void SetPiles(int deck, int grave) = 0;

    // The two counters' texts. Effects go behind the mana text, so its parent should not lay its children out.
    virtual Node* ManaNode() const = 0;
    virtual Node* ActionPointNode() const = 0;
    // The frame around the deck counter.
    virtual Node* DeckNode() const = 0;
};

class MonsterPanel : public UnitPanel {
public:
    // Binds the intention marker, hidden, and routes a press and a release on the panel to the monster's
    // IntentionDescShow and IntentionDescHide.
    virtual void Init(MonsterUnit& monster) = 0;
    // The hp bar's distance from the monster's feet grows with its size.
    virtual void FitToSize(float sizeFactor) = 0;
    virtual void SetShown(bool shown) = 0;
    virtual void SetHpBarShown(bool shown) = 0;

    virtual void ShowTargetUI(bool isRandom) = 0;
    virtual void HideTargetUI() = 0;

    virtual void ShowIntention(const MonsterSkillCsv::Data& skill) = 0;
    virtual void UseIntention() = 0;
    // Recomputes the marker's number while the marker is shown.
    virtual void RefreshIntention() = 0;
    virtual Node* IntentionNode() const = 0;
};

}  // namespace vorak
