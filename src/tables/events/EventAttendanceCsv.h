// The reward of each attendance day.
#pragma once

#include "tables/Table.h"

namespace vorak {
namespace csv {

struct EventAttendance {
    int day{};  // counts from 1
    int gachaId{};
};

}  // namespace csv

class EventAttendanceCsv : public Table<EventAttendanceCsv, csv::EventAttendance> {};

}  // namespace vorak
