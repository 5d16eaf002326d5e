// The shop's Odds button opens a picture of what each chest on sale holds. The picture is drawn from the chest tables
// here: when a table changes, this test fails, and VORAK_WRITE_ODDS=1 makes it draw the pictures anew.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "foundation/GameTypes.h"
#include "platform/Paths.h"
#include "server/Catalogue.h"
#include "support/tables/TestTables.h"
#include "tables/characters/CharacterCsv.h"
#include "tables/rewards/RewardGachaCsv.h"
#include "tables/rewards/RewardPieceCsv.h"
#include "tables/text/LanguageCsv.h"

namespace vorak {
namespace {

constexpr int kChestsTab = 4;
constexpr int kFeaturedHeroesTab = 1;
// Chances are written in ten-thousandths, so 10000 is 100% and 1 is 0.01%.
constexpr int kCertain = 10000;
constexpr int kGrades = 4;

// The picture's own words, which the game never shows.
struct Picture {
    const char* file;
    int language;
    const char* font;
    // The title and the fairness line go into the picture as they stand, without Escaped, so they
    // must not contain characters that have a meaning in XML.
    const char* title;
    const char* fairness;
};

constexpr Picture kPictures[] = {
    {"percent_ENG.svg", SystemLanguage::English, "Lato", "Chest odds", "Within a grade, every hero is equally likely"},
    {"percent_ko.svg", SystemLanguage::Korean, "Noto Sans CJK KR", "상자 확률",
     "같은 등급의 영웅은 모두 같은 확률로 등장합니다"},
};

// Works through the text once, character by character, so the ampersands it adds are not escaped
// again. Quotes are left alone, which makes it fit for text between tags but not for attribute
// values.
std::string Escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            default: out += c;
        }
    }
    return out;
}

// Equal bounds give a single number: 1 and 1 become "× 1", while 2 and 5 become "× 2–5".
std::string Amount(int min, int max) {
    return min == max ? fmt::format("× {}", min) : fmt::format("× {}–{}", min, max);
}

// Takes ten-thousandths and drops needless decimals: 1250 becomes 12.5%, 500 becomes 5% and 5
// becomes 0.05%. Draw passes 0 for a slot that has no chance column, and such a slot is certain.
std::string Chance(int inTenThousand) {
    if (inTenThousand == 0 || inTenThousand >= kCertain) return "100%";
    std::string text = fmt::format("{:.2f}", inTenThousand / 100.0);
    while (text.back() == '0') text.pop_back();
    // The zeros go first and the point after them. As two decimals are printed, the point stops
    // the loop: 1000 goes from 10.00 to "10." and then to 10, keeping its own zero.
    if (text.back() == '.') text.pop_back();
    return text + "%";
}

std::string WhatAPieceGives(const RewardPieceCsv::Data& piece) {
    // Small types name no single reward but a grade, held in the last digit. They have to be
    // sorted out before RewardTypeOf, which is asked only about ids from the block upwards.
    if (piece.type < kRewardIdBlock) return LanguageCsv::GetString(fmt::format("CHRACTER_GRADE_{}", piece.type % 10));
    switch (RewardTypeOf(piece.type)) {
        case RewardType::Character: return LanguageCsv::GetString(fmt::format("CHARACTER_{}", piece.type));
        case RewardType::Goods: return LanguageCsv::GetString(fmt::format("GOODS_{}", piece.type - kRewardIdBlock));
        case RewardType::Profile: {
            // A profile's type is the character's id moved up by one block, so taking the block
            // off leads to the character's name.
            const int characterId = piece.type - kRewardIdBlock;
            return LanguageCsv::GetString("CHARACTER_PROFILE",
                                          LanguageCsv::GetString(fmt::format("CHARACTER_{}", characterId)));
        }
        default: return LanguageCsv::GetString(fmt::format("GACHA_{}", piece.type));
    }
}

// The chests on sale, in the order of the shop: its chests first, then the featured heroes' chests.
std::vector<int> ChestsOnSale() {
    const server::Catalogue catalogue = server::Catalogue::Load(Paths::Assets() / "server");
    std::vector<int> chests;
    // The loop over the tabs is the outer one, so the chests of tab 4 all come before those of tab
    // 1, and within a tab the order of the catalogue is kept.
    for (const int tab : {kChestsTab, kFeaturedHeroesTab}) {
        for (const server::Product& product : catalogue.shop.products) {
            // A gachaId of 0 marks a product that is not a chest. A chest sold by two active
            // products is listed twice.
            if (product.isActive && product.tabType == tab && product.gachaId != 0) chests.push_back(product.gachaId);
        }
    }
    return chests;
}

// The panels are drawn into a stream of their own, because the picture's height stands in its
// first line and is known only after the last panel. The texts come out in the current language,
// which the caller has to set first.
std::string Draw(const Picture& picture, const std::vector<int>& chests) {
    constexpr int kTop = 150;
    constexpr int kRow = 32;
    constexpr int kGap = 16;
    std::ostringstream panels;
    int y = kTop;
    for (const int id : chests) {
        const RewardGachaCsv::Data& chest = RewardGachaCsv::GetData(id);
        const IntGrid& slots = chest.gachaValue;
        // A chest with 3 slots is 66 + 96 = 162 high. Starting at 150, it puts the next panel at
        // 150 + 162 + 16 = 328.
        const int height = 66 + kRow * slots.Rows();
        std::string title = LanguageCsv::GetString(fmt::format("GACHA_{}", id));
        if (chest.count > 1) title = fmt::format("{} × {}", chest.count, title);
        panels << fmt::format(
            "<rect x=\"30\" y=\"{}\" width=\"660\" height=\"{}\" rx=\"16\" fill=\"#1d1733\" stroke=\"#c9982f\" "
            "stroke-width=\"3\"/>\n",
            y, height);
        panels << fmt::format(
            "<include href=\"1_Atlas/Shop_Atlas/{}.svg\" transform=\"translate(110 {}) scale(0.7)\"/>\n",
            chest.iconName, y + height / 2);
        panels << fmt::format("<text x=\"190\" y=\"{}\" font-size=\"26\" fill=\"#ffd66b\">{}</text>\n", y + 38,
                              Escaped(title));
        for (int slot = 0; slot < slots.Rows(); ++slot) {
            // Column 0 holds the piece's id, and at() throws if the table has no such piece.
            // Column 1, where there is one, holds the chance.
            const RewardPieceCsv::Data& piece = RewardPieceCsv::data.at(slots.At(slot, 0));
            // A piece that grows with the survival rank has no one amount to show.
            EXPECT_EQ(piece.weightValue, 0) << "chest " << id << " holds piece " << piece.id;
            // The baseline of the first row is 74 below the panel's top. With 3 slots the last one
            // is at 138, which leaves 24 to the lower edge.
            const int row = y + 74 + kRow * slot;
            panels << fmt::format(
                "<text x=\"190\" y=\"{0}\">{1}</text><text x=\"560\" y=\"{0}\" text-anchor=\"end\">{2}</text>"
                "<text x=\"666\" y=\"{0}\" text-anchor=\"end\">{3}</text>\n",
                row, Escaped(WhatAPieceGives(piece)), Amount(piece.min, piece.max),
                Chance(slots.Columns() > 1 ? slots.At(slot, 1) : 0));
        }
        y += height + kGap;
    }

    std::vector<std::string> grades;
    for (int grade = 1; grade <= kGrades; ++grade) {
        // The share is one over the number of heroes in the grade, so a new hero in the table
        // changes the picture too.
        const auto heroes = CharacterCsv::FindAll([&](const auto& character) { return character.grade == grade; });
        grades.push_back(fmt::format("{} 1/{}", LanguageCsv::GetString(fmt::format("GRADE_{}", grade)), heroes.size()));
    }

    std::ostringstream svg;
    // By now y lies one gap below the last panel. The extra 90 holds the two closing lines at 24
    // and 56.
    svg << fmt::format("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 720 {}\">\n", y + 90);
    svg << fmt::format("<rect width=\"720\" height=\"{}\" fill=\"url(#panel)\"/>\n", y + 90);
    svg << "<g stroke=\"#1a1226\" stroke-width=\"5\" stroke-linejoin=\"round\">\n"
           "  <path d=\"M110 56H30L56 92 30 128H150zM610 56H690L664 92 690 128H570z\" fill=\"#8f2438\"/>\n"
           "  <rect x=\"100\" y=\"30\" width=\"520\" height=\"90\" rx=\"14\" fill=\"url(#atk)\"/>\n"
           "</g>\n";
    svg << fmt::format("<g font-family=\"{}\" font-weight=\"bold\" font-size=\"22\" fill=\"#fff\">\n", picture.font);
    svg << fmt::format("<text x=\"360\" y=\"93\" text-anchor=\"middle\" font-size=\"52\">{}</text>\n", picture.title);
    svg << panels.str();
    svg << fmt::format("<text x=\"360\" y=\"{}\" text-anchor=\"middle\" font-size=\"20\">{}</text>\n", y + 24,
                       picture.fairness);
    svg << fmt::format("<text x=\"360\" y=\"{}\" text-anchor=\"middle\" font-size=\"20\" fill=\"#ffd66b\">{}</text>\n",
                       y + 56, Escaped(fmt::format("{}", fmt::join(grades, " · "))));
    svg << "</g>\n</svg>\n";
    return svg.str();
}

// Read in binary, so that the comparison is exact to the byte. A missing file gives an empty
// string, which then fails the comparison.
std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ChestOdds, ThePicturesShowWhatTheChestsOnSaleHold) {
    LoadBuiltInTables();
    const std::vector<int> chests = ChestsOnSale();
    ASSERT_FALSE(chests.empty());
    // Only the variable's presence counts, so setting it to 0 also rewrites the pictures.
    const bool rewrite = std::getenv("VORAK_WRITE_ODDS") != nullptr;
    for (const Picture& picture : kPictures) {
        // Names and grades are looked up in this static language, so it has to change before each
        // drawing.
        LanguageCsv::currentLanguage = picture.language;
        const std::string drawn = Draw(picture, chests);
        const std::filesystem::path file = Paths::Assets() / "2_Texture/Server" / picture.file;
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete when it is read back below.
        if (rewrite) std::ofstream(file, std::ios::binary) << drawn;
        EXPECT_EQ(Read(file), drawn) << file.filename() << " no longer follows the chest tables or the shop; "
                                     << "run this test with VORAK_WRITE_ODDS=1 to draw it anew";
    }
    // The language is shared with other tests in the same program, so it is left at English.
    LanguageCsv::currentLanguage = SystemLanguage::English;
}

}  // namespace
}  // namespace vorak
