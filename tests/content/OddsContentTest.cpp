// The shop's odds pictures tell what its chests hold. A pass, cave or quest chest that bore the same name would seem to
// hold the same, so a chest on sale shares its name with no box of other contents, in any language.
#include <fstream>

#include "ContentTest.h"
#include "platform/Json.h"
#include "platform/Paths.h"

namespace vorak {
namespace {

constexpr int kChestsTab = 4;
constexpr int kFeaturedHeroesTab = 1;

std::vector<int> ChestsOnSale() {
    std::ifstream in(Paths::Assets() / "server" / "shop.json");
    const Json shop = Json::parse(in);
    std::vector<int> chests;
    for (const Json& product : shop.at("products")) {
        const int tab = product.value("tabType", -1);
        if (product.value("isActive", true) && (tab == kChestsTab || tab == kFeaturedHeroesTab) &&
            product.value("gachaId", 0) != 0) {
            chests.push_back(product.at("gachaId"));
        }
    }
    return chests;
}

bool HoldTheSame(const RewardGachaCsv::Data& one, const RewardGachaCsv::Data& other) {
    return one.gachaValue.Rows() == other.gachaValue.Rows() && one.gachaValue.Columns() == other.gachaValue.Columns() &&
           std::ranges::equal(one.gachaValue.Column(0), other.gachaValue.Column(0)) &&
           (one.gachaValue.Columns() < 2 || std::ranges::equal(one.gachaValue.Column(1), other.gachaValue.Column(1)));
}

using Odds = ContentTest;

TEST_F(Odds, AChestOnSaleIsTheOnlyBoxOfItsName) {
    const std::vector<int> chests = ChestsOnSale();
    ASSERT_FALSE(chests.empty());
    for (const int language : {SystemLanguage::Korean, SystemLanguage::English, SystemLanguage::Spanish,
                               SystemLanguage::French, SystemLanguage::German, SystemLanguage::ChineseSimplified,
                               SystemLanguage::ChineseTraditional, SystemLanguage::Japanese}) {
        LanguageCsv::currentLanguage = language;
        for (const int chest : chests) {
            const std::string name = LanguageCsv::GetString(fmt::format("GACHA_{}", chest));
            for (const auto& box : Rows<RewardGachaCsv>()) {
                if (LanguageCsv::GetString(fmt::format("GACHA_{}", box.id)) != name) continue;
                EXPECT_TRUE(HoldTheSame(box, RewardGachaCsv::GetData(chest)))
                    << "box " << box.id << " is called " << name << " like chest " << chest << " on sale";
            }
        }
    }
    LanguageCsv::currentLanguage = SystemLanguage::English;
}

}  // namespace
}  // namespace vorak
