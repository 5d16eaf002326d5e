// The daily and weekly rune quests, with the columns of the chapter quests. Here `type` is 1 for daily, 2 for weekly.
#pragma once

#include "tables/progress/QuestCsv.h"

namespace vorak {

enum class RuneQuestTask { VisitDay = 1, EnterTower, EnterCave, EnterHall, PlaySurvival, PlayBattlefield };

class RuneQuestCsv : public Table<RuneQuestCsv, csv::Quest> {};

}  // namespace vorak
