#include "player/Status.h"

#include "foundation/SubUtil.h"

namespace vorak {

void Status::CalcCharacterStat(const CharacterList& squad, int hpBonus) {
    *this = {.hp = hpBonus, .atk = 0, .def = 0};
    for (const CharacterPtr& character : squad) {
        hp += character->hp;
        atk += character->atk;
        def += character->def;
    }
}

void Status::CalcMonsterStat(const MonsterCsv::Data& monster, const WaveSetCsv::Data& wave, int difficulty) {
    // The two columns scale the opposite of what their names say, and the tables are balanced for that.
    const auto attackFactor = static_cast<float>(wave.difficultyHp.at(difficulty));
    const auto toughnessFactor = static_cast<float>(wave.difficultyAtk.at(difficulty));
    atk = SubUtil::RoundToInt(monster.atk * attackFactor);
    def = SubUtil::RoundToInt(monster.def * toughnessFactor);
    hp = SubUtil::RoundToInt(monster.hp * toughnessFactor);
}

}  // namespace vorak
