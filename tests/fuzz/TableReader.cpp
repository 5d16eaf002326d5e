#include "fuzz/Fuzzing.h"
#include "tables/Tables.h"

namespace vorak {
namespace {

// Between them these have a column of every kind.
template <class... Tables>
void ReadAs(std::string_view text) {
    (MayRefuse([text] { Tables::SetRows(CsvReader::Read<typename Tables::Data>(text, "fuzz")); }), ...);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ReadAs<PlayerSkillCsv, CharacterCsv, CharacterLevelCsv, CharacterStatCsv, RewardGachaCsv, RegionCsv, WaveSetCsv>(
        AsText(data, size));
    return 0;
}

}  // namespace vorak
