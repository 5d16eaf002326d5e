/*
 * Feeds short texts to the CSV reader and compares the rows and reports that come out. The first
 * line of a text names the columns, the second gives their type words, and the data follows, with
 * semicolons between cells. Rows are compared as a whole, so a field that no cell filled has to
 * keep its default.
 */
#include "tables/reader/CsvReader.h"

#include "platform/Log.h"
#include "support/foundation/FatalReports.h"

namespace vorak {

// Columns find their fields by these names, case included: a column "Id" does not fill `id`.
struct SampleRow {
    int id{};
    float speed{};
    bool isBig{};
    std::string name;
    std::vector<int> list;
    IntGrid grid;

    bool operator==(const SampleRow&) const = default;
};

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::vector<SampleRow> Read(std::string_view text) {
    return CsvReader::Read<SampleRow>(text, "sample");
}

TEST(CsvReader, ConvertsEachCellByItsTypeWord) {
    const FatalReports reports;
    // Columns without a field are skipped, even with an unknown type word such as "what". In
    // int[x,3] short rows are padded with zeros, so [1] becomes 1, 0, 0. A written \n turns into a
    // line break, while \t stays as it is.
    const auto rows = Read(
        "name;remark;grid;id;Id;speed;isBig;list\r\n"
        "string;;int[x,3];int;what;float;bool;int[]\r\n"
        "a\\nb\\t;x;[[1],[2,3]]; +7 ;x;1.5e1; TRUE;[3,5]\r\n"
        "c;;;-1;;.5;false;");
    EXPECT_THAT(rows, ElementsAre(SampleRow{7, 15, true, "a\nb\\t", {3, 5}, {{1, 0, 0}, {2, 3, 0}}},
                                  SampleRow{.id = -1, .speed = 0.5f, .name = "c"}));
    // Of two columns with one name the later wins, 2 over 1, and the fourth cell has no column and
    // is dropped.
    EXPECT_THAT(Read("id;id;speed\nint;int;int\n1;2;3;4"), ElementsAre(SampleRow{.id = 2, .speed = 3}));
}

TEST(CsvReader, EndsAtTheFirstLineWithoutAFirstCell) {
    const FatalReports reports;
    // An empty first cell ends the table even if others are filled: ";b" hides the row "3;c" after
    // it. The same holds for the name and type lines, which then give no rows.
    const std::pair<const char*, std::size_t> cases[] = {
        {"", 0},
        {"id\nint\n", 0},
        {"id\nint\n1\n2\n", 2},
        {"id\r\nint\r\n1\r\n\r\n2", 1},
        {"id;name\nint;string\n1;a\n;b\n3;c", 1},
        {";id\nint;int\n1;1", 0},
        {"id\n\n1\n2", 0},
    };
    for (const auto& [text, count] : cases) EXPECT_EQ(Read(text).size(), count) << text;
}

TEST(CsvReader, ABadCellEndsItsRowButKeepsIt) {
    const struct {
        std::string column, type, cell;
    } cases[] = {
        {"speed", "int", ""},      {"speed", "int", "1.5"},   {"speed", "int", "2147483648"},
        {"speed", "float", "1,5"}, {"speed", "float", "nan"}, {"isBig", "bool", "1"},
        {"list", "int[]", "3,5"},  {"grid", "int[]", "[1]"},  {"grid", "int[x,3]", "[[1,2,3,4]]"},
        {"id", "float", "2"},
    };
    FatalReports reports;
    for (const auto& c : cases) {
        // The cell "late" stands behind the bad one and must not arrive, while the id read before
        // it stays. 2147483648 is one more than an int holds, and [[1,2,3,4]] is wider than the 3
        // of its type.
        const auto rows = Read(fmt::format("id;{};name\nint;{};string\n1;{};late", c.column, c.type, c.cell));
        EXPECT_THAT(rows, ElementsAre(SampleRow{.id = 1})) << c.cell;
        const auto start =
            fmt::format("CSV 파싱 에러 : sample\n컬럼명 : {}\n데이터 : {}\n에러정보 : ", c.column, c.cell);
        EXPECT_THAT(reports.Take(), ElementsAre(testing::StartsWith(start)));
    }
}

TEST(CsvReader, ReportsMissingCellsAndTypeWordsWithTheirPlace) {
    FatalReports reports;
    std::vector<std::string> logged;
    const Connection log = Log::written.Connect([&](const LogEntry& entry) { logged.push_back(entry.message); });

    EXPECT_EQ(Read("id;remark\nint;string\n1;a\n2\n3;c").size(), 3u);
    EXPECT_THAT(reports.Take(), ElementsAre(HasSubstr("컬럼명 : remark\n데이터 : \n")));
    // Rows are counted from the line of names: names 1, types 2, "1;a" 3, and the short row 4.
    EXPECT_THAT(logged.at(0), HasSubstr("sample.csv, row 4, column 2"));

    // Both later columns lack a type word, but only `name` has a field and is reported.
    EXPECT_THAT(Read("id;remark;name\nint\n1;a;b"), ElementsAre(SampleRow{.id = 1}));
    EXPECT_THAT(reports.Take(), ElementsAre(HasSubstr("컬럼명 : name")));

    // Type words are case-sensitive. Unlike a bad cell, an unknown type leaves the rest of the row
    // readable, so `name` still arrives.
    EXPECT_THAT(Read("id;name\nInt;string\n1;a"), ElementsAre(SampleRow{.name = "a"}));
    EXPECT_THAT(reports.Take(), ElementsAre(testing::EndsWith("정의되지않은 타입 파싱방식")));
}

}  // namespace
}  // namespace vorak
