// The chapter quests.
#pragma once

#include "tables/Table.h"

namespace vorak {
namespace csv {

struct Quest {
    int id{};
    int type{};     // the chapter
    int subType{};  // the task; 0 for the chapter's main quest
    int value{};    // the target count
    int gachaId{};
};

}  // namespace csv

class QuestCsv : public Table<QuestCsv, csv::Quest> {};

}  // namespace vorak
