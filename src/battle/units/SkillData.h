// One card: in a battle it has a serial and an owner; a screen makes one from a bare id to show it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "tables/skills/PlayerSkillCsv.h"

namespace vorak {

class PlayerCharacter;
class PlayerUnit;

// Equipment leaves play once it is used; a Hindrance is what monsters slip into the deck.
enum class CardType { Attack = 1, Tactic, Equipment, Hindrance };

enum class SkillSubValueType {
    // Exiled when played.
    Oblivion = 1,
    // On top of a fresh deck.
    Emergency,
    // Exiled from the hand at the turn's end.
    Evaporation,
    // Cannot be played.
    Seal,
    // Costs no action point.
    Haste,
};

struct SkillData {
    // The cost of a card that takes whatever mana there is.
    static constexpr int kXCost = -1;

    explicit SkillData(int skillId);
    SkillData(int skillId, int serial, PlayerUnit* owner, PlayerCharacter* character);

    bool CheckSubValue(SkillSubValueType subValueType) const;
    // Sets `isUseable` by the card's seal and its owner's conditions. Mana is no part of it.
    void CheckCanUse();
    int GetRealCost() const;
    // Lowers a cost above 0, never below 0. False for a free or X-cost card, which stays as it is.
    bool ReduceCost(int amount);

    int srl = 0;
    bool isUseable = false;
    int id = 0;
    std::string name;
    IntGrid value;
    std::vector<int> subValue;
    CardType type{};
    // It may change in battle; `tableData.cost` keeps the printed one.
    int cost = 0;
    PlayerSkillCsv::Data tableData;
    // How many equal cards this one stands for in a lobby list.
    int stackCount = 1;
    // The mana paid when it was last played.
    int usedCost = 0;
    Ref<PlayerUnit> user;
    Ref<PlayerCharacter> parentCharacter;
};

using SkillPtr = std::shared_ptr<SkillData>;
using SkillList = std::vector<SkillPtr>;

}  // namespace vorak
