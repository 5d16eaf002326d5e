// Hit points, attack and defence side by side: the kit piece StatRow.
#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "player/Status.h"

namespace vorak {

class Text;

Status StatOf(const CharacterData& character);
Status operator-(const Status& after, const Status& before);

class StatTexts : public Component {
public:
    void Show(const Status& stat);
    // A squad's stats, and in `bonusLine` how many of its hit points the heroes bring and how many the player's level
    // adds.
    void ShowSquad(const Status& stat, int hpBonus, Text& bonusLine);
    // With each change that is not 0 in brackets: green or red.
    void ShowChange(const Status& stat, const Status& change);
    // With each part that a profile gives in yellow brackets.
    void ShowBonus(const Status& stat, const Status& bonus);
    // Each change that is not 0 rises from its stat.
    void FloatChange(const Status& change) const;

    // Both in the order of the row.
    std::array<Text*, 3> Texts() const { return {tx_Hp, tx_Atk, tx_Def}; }
    static std::array<int, 3> Values(const Status& stat) { return {stat.hp, stat.atk, stat.def}; }
    static void FloatChange(const Text& at, int change);

protected:
    void Awake() override;

private:
    void Write(const Status& stat, const Status& bracketed, const char* gainColor);

    Text* tx_Hp = nullptr;
    Text* tx_Atk = nullptr;
    Text* tx_Def = nullptr;
};

}  // namespace vorak
