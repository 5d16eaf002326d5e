// Small tables with round numbers, so that balancing the game never breaks a test of its rules.
#pragma once

namespace vorak {

// Every condition; every piece, with a flat result; a hand of 3 and 1 mana for a skip. The other tables of a battle are
// emptied. Tests add rows through each table's `data`.
void LoadBattleTables();

}  // namespace vorak
