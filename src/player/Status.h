// Hit points, attack and defence of a squad, a battle unit or a monster.
#pragma once

#include "foundation/EInt32.h"
#include "player/CharacterData.h"
#include "tables/monsters/MonsterCsv.h"
#include "tables/world/WaveSetCsv.h"

namespace vorak {

struct Status {
    void CalcCharacterStat(const CharacterList& squad, int hpBonus);
    void CalcMonsterStat(const MonsterCsv::Data& monster, const WaveSetCsv::Data& wave, int difficulty);

    EInt32 hp;
    EInt32 atk;
    EInt32 def;
};

}  // namespace vorak
