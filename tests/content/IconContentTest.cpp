// Every picture that a reward, a mission or an offer picks shows what it stands for: a hero's box shows that hero, a
// hero or portrait of a grade shows heroes of that grade, a box of one kind of goods shows those goods, a mission shows
// what it counts, a heal shows a heal. What a picture shows is read from the art itself, through the pictures and
// motifs that it draws.
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "ContentTest.h"
#include "battle/units/SkillManager.h"
#include "foundation/GameTypes.h"
#include "platform/Paths.h"
#include "player/CharacterData.h"
#include "ui/rewards/RewardDisplay.h"

namespace vorak {
namespace {

namespace fs = std::filesystem;

std::string TextOf(const fs::path& file) {
    std::ifstream in(Paths::Assets() / file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The source of a picture ("Atlas/name"), from the assets folder; empty when there is none.
fs::path FileOf(const std::string& picture) {
    const auto slash = picture.find('/');
    const std::string file = picture.substr(slash + 1) + ".svg";
    for (const auto& entry : fs::recursive_directory_iterator(Paths::Assets() / "1_Atlas" / picture.substr(0, slash))) {
        if (entry.path().filename() == file) return fs::relative(entry.path(), Paths::Assets());
    }
    return {};
}

// The files that a picture is drawn from: its own and those that it includes, all the way down.
std::multiset<std::string> Draws(const std::string& picture) {
    std::multiset<std::string> drawn;
    const fs::path file = FileOf(picture);
    if (file.empty()) return drawn;
    std::vector<std::string> open = {file.string()};
    while (!open.empty()) {
        const std::string next = open.back();
        open.pop_back();
        drawn.insert(next);
        const std::string text = TextOf(next);
        static const std::regex kInclude(R"re(<include href="([^"]+)")re");
        for (std::sregex_iterator it(text.begin(), text.end(), kInclude), end; it != end; ++it) {
            open.push_back((*it)[1]);
        }
    }
    return drawn;
}

bool DrawsMotif(const std::multiset<std::string>& drawn, const std::string& motif) {
    return drawn.contains("0_Motif/icon/" + motif + ".svg");
}

// The heroes that a picture shows, by their skins; an awakened look shows the same hero.
std::set<std::string> HeroesIn(const std::multiset<std::string>& drawn) {
    std::set<std::string> heroes;
    for (const auto& hero : CharacterCsv::FindAll([](const auto&) { return true; })) {
        for (const std::string& skin : {hero.skinName, hero.skinNameAwaken}) {
            if (drawn.contains("6_Figure/Skin/" + skin + ".svg")) heroes.insert(hero.skinName);
        }
    }
    return heroes;
}

int GradeOf(const std::string& skin) {
    return CharacterCsv::FindAll([&](const auto& hero) { return hero.skinName == skin; }).at(0).grade;
}

// The colour of a grade: the fill of its badge.
const std::string& ColourOf(int grade) {
    static std::map<int, std::string> colours;
    auto [colour, isNew] = colours.try_emplace(grade);
    if (isNew) {
        const std::string badge = TextOf(FileOf(fmt::format("UI_Atlas/character_grade_{}", grade)));
        std::smatch fill;
        static const std::regex kFill(R"re(fill="url\(#(\w+)\)")re");
        if (std::regex_search(badge, fill, kFill)) colour->second = fill[1].str();
    }
    return colour->second;
}

// A picture that stands for a hero or a portrait of some grade shows that grade all over: its stars, the grade's colour
// and no other, and two heroes or more, every one of that grade.
void ExpectShowsGrade(const std::string& picture, int grade) {
    SCOPED_TRACE(fmt::format("{} for grade {}", picture, grade));
    const auto drawn = Draws(picture);
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(static_cast<int>(drawn.count("0_Motif/icon/star.svg")), grade) << "its stars";
    std::set<std::string> colours;
    std::istringstream own(TextOf(FileOf(picture)));
    for (std::string line; std::getline(own, line);) {
        if (line.find("0_Motif/icon/star.svg") != std::string::npos) continue;
        for (int other = 1; other <= CharacterData::kTopGrade; ++other) {
            if (line.find("url(#" + ColourOf(other) + ")") != std::string::npos) colours.insert(ColourOf(other));
        }
    }
    EXPECT_EQ(colours, std::set{ColourOf(grade)}) << "its colour";
    const std::set<std::string> shown = HeroesIn(drawn);
    EXPECT_GE(shown.size(), 2U) << "its heroes";
    for (const std::string& skin : shown) EXPECT_EQ(GradeOf(skin), grade) << "it shows " << skin;
}

bool DrawsFrom(const std::multiset<std::string>& drawn, const std::string& atlas) {
    return std::ranges::any_of(drawn,
                               [&](const std::string& file) { return file.starts_with("1_Atlas/" + atlas + "/"); });
}

std::string SkinOf(int characterId) {
    return CharacterCsv::GetData(characterId).skinName;
}

// What each kind of goods looks like wherever it is shown.
const std::map<int, std::string> kGoodsLooks = {
    {Goods::Gold, "0_Motif/icon/coin.svg"},
    {Goods::Ruby, "0_Motif/icon/ruby.svg"},
    {Goods::Stamina, "0_Motif/icon/lightning.svg"},
    {Goods::GoldKey, "1_Atlas/UI_Atlas/goods/icon_goods_4.svg"},
    {Goods::RuneFire, "1_Atlas/UI_Atlas/goods/icon_goods_7.svg"},
    {Goods::RuneWater, "1_Atlas/UI_Atlas/goods/icon_goods_8.svg"},
    {Goods::RuneForest, "1_Atlas/UI_Atlas/goods/icon_goods_9.svg"},
    {Goods::RuneLight, "1_Atlas/UI_Atlas/goods/icon_goods_10.svg"},
    {Goods::RuneDark, "1_Atlas/UI_Atlas/goods/icon_goods_11.svg"},
};

// The chests that may stand for a box of many kinds of reward.
const std::set<std::string> kChests = {"Shop_Atlas/shop_box_1", "Shop_Atlas/shop_box_2", "Shop_Atlas/shop_box_3",
                                       "Shop_Atlas/shop_pack"};

// What a mission of each kind must show, all of it. A mission that names a hero or a card names one that the server
// draws from the player's own, so its one picture shows what it counts and no hero or card in particular.
const std::map<int, std::vector<std::string>> kMissionLooks = {
    {1, {"chest"}}, {2, {"sword"}}, {3, {"sword"}},  {4, {"buckler"}}, {5, {"sword"}},
    {6, {"helm"}},  {7, {"chest"}}, {9, {"heart"}},  {10, {"sword"}},  {11, {"card", "sword"}},
    {13, {"card"}}, {14, {"card"}}, {15, {"chest"}}, {17, {"sword"}},  {18, {"trophy"}},
    {20, {"card"}}, {24, {"vial"}}, {25, {"sun"}},   {27, {"trophy"}}, {28, {"trophy"}},
};

// What a box can give, piece by piece; pieces that give nothing are left out, as the box's contents leave them out.
struct Contents {
    std::set<int> goods;
    std::set<int> grades;
    std::set<std::string> heroes;     // cards of these heroes
    std::set<std::string> portraits;  // portraits of these heroes
    int kinds() const {
        return static_cast<int>(!goods.empty()) + static_cast<int>(!grades.empty()) +
               static_cast<int>(!heroes.empty()) + static_cast<int>(!portraits.empty());
    }
};

Contents ContentsOf(const RewardGachaCsv::Data& box) {
    Contents contents;
    for (int piece : box.gachaValue.Column(0)) {
        const auto& row = RewardPieceCsv::data.at(piece);
        if (row.max < 1) continue;
        if (row.type < kRewardIdBlock) {
            contents.grades.insert(row.type % 10);
            continue;
        }
        switch (RewardTypeOf(row.type)) {
            case RewardType::Goods: contents.goods.insert(row.type); break;
            case RewardType::Character: contents.heroes.insert(SkinOf(row.type)); break;
            case RewardType::Profile: contents.portraits.insert(SkinOf(row.type - kRewardIdBlock)); break;
            default: ADD_FAILURE() << "piece " << piece << " gives a box";
        }
    }
    return contents;
}

using Icons = ContentTest;

// The box's own picture: the shop, the pass, the quests, the daily chests and the world map's star rewards show it.
TEST_F(Icons, EveryBoxShowsWhatItHolds) {
    for (const auto& box : Rows<RewardGachaCsv>()) {
        const std::string picture = RewardDisplay::GetRewardPicture(box.id);
        SCOPED_TRACE(fmt::format("box {} shows {}", box.id, picture));
        const auto drawn = Draws(picture);
        ASSERT_FALSE(drawn.empty());
        const Contents holds = ContentsOf(box);
        const std::set<std::string> shown = HeroesIn(drawn);
        std::set<std::string> heroesHeld = holds.heroes;
        heroesHeld.insert(holds.portraits.begin(), holds.portraits.end());
        for (const auto& hero : Rows<CharacterCsv>()) {
            if (holds.grades.contains(hero.grade)) heroesHeld.insert(hero.skinName);
        }
        EXPECT_TRUE(std::ranges::includes(heroesHeld, shown)) << "it shows a hero that it cannot give";

        if (holds.kinds() > 1) {
            EXPECT_TRUE(kChests.contains(picture) || !shown.empty()) << "a box of many things is a chest";
        } else if (!holds.portraits.empty() || !holds.heroes.empty()) {
            EXPECT_FALSE(shown.empty()) << "a hero's box shows the hero";
            for (const std::string& skin : holds.portraits) {
                if (holds.portraits.size() == 1) {
                    EXPECT_TRUE(drawn.contains("1_Atlas/CharacterProfile_Atlas/mini_" + skin + ".svg") ||
                                drawn.contains("1_Atlas/CharacterProfile_Atlas/" + skin + ".svg"))
                        << "a portrait's box shows the portrait";
                }
            }
        } else if (!holds.grades.empty()) {
            ASSERT_EQ(holds.grades.size(), 1U);
            const int grade = *holds.grades.begin();
            EXPECT_EQ(static_cast<int>(drawn.count("0_Motif/icon/star.svg")), grade)
                << "cards of a grade show its stars";
            EXPECT_GE(shown.size(), 2U) << "and heroes of the grade";
        } else {
            bool showsAGood = false;
            for (const auto& [goods, look] : kGoodsLooks) {
                if (!drawn.contains(look)) continue;
                EXPECT_TRUE(holds.goods.contains(goods)) << "it shows goods " << goods << " that it cannot give";
                showsAGood = true;
            }
            EXPECT_TRUE(showsAGood) << "goods show what they are";
        }
    }
}

// The lines of a box's contents, of a mail and of the reward cards: a hero and a portrait show their grade, a portrait
// in portraits, and goods their own picture.
TEST_F(Icons, EveryRewardLineShowsItsGoodsOrGrade) {
    for (int grade = 1; grade <= CharacterData::kTopGrade; ++grade) {
        ExpectShowsGrade(RewardDisplay::GetGradePicture(grade), grade);
    }
    for (const auto& hero : Rows<CharacterCsv>()) {
        ExpectShowsGrade(RewardDisplay::GetRewardPicture(hero.id), hero.grade);
        const std::string portrait = RewardDisplay::GetRewardPicture(hero.id + kRewardIdBlock);
        ExpectShowsGrade(portrait, hero.grade);
        const auto drawn = Draws(portrait);
        EXPECT_TRUE(DrawsFrom(drawn, "CharacterProfile_Atlas") && !DrawsFrom(drawn, "Character_Atlas"))
            << portrait << " shows portraits";
    }
    for (const auto& [goods, look] : kGoodsLooks) {
        const std::string picture = RewardDisplay::GetRewardPicture(goods);
        EXPECT_EQ(picture, fmt::format("UI_Atlas/icon_goods_{}", goods - kRewardIdBlock));
        EXPECT_FALSE(Draws(picture).empty()) << picture;
    }
}

TEST_F(Icons, EveryMissionShowsWhatItCounts) {
    for (const auto& row : Rows<MissionCsv>()) {
        const std::string picture = "UI_Atlas/" + row.resName;
        SCOPED_TRACE(fmt::format("mission {} of type {} shows {}", row.id, row.type, picture));
        const auto looks = kMissionLooks.find(row.type);
        ASSERT_NE(looks, kMissionLooks.end()) << "a new kind of mission needs a look of its own";
        const auto drawn = Draws(picture);
        ASSERT_FALSE(drawn.empty());
        for (const std::string& motif : looks->second) EXPECT_TRUE(DrawsMotif(drawn, motif)) << "it lacks " << motif;
        EXPECT_TRUE(HeroesIn(drawn).empty()) << "it shows a hero";
        EXPECT_FALSE(DrawsFrom(drawn, "Skill_Atlas")) << "it shows a card of its own";
    }
}

// The heals that a stage event offers are something to eat or drink.
TEST_F(Icons, EveryHealOfferShowsAHeal) {
    constexpr std::array kHealing = {"bread", "bowl", "drop", "flask", "cup", "heart", "vial", "gourd"};
    for (const auto& skill : Rows<StageSkillCsv>()) {
        if (!SkillManager::isStageSkill_Heal(skill.id)) continue;
        const auto drawn = Draws("SkillIcon_Atlas/" + skill.resName);
        EXPECT_TRUE(std::ranges::any_of(kHealing, [&](const char* motif) { return DrawsMotif(drawn, motif); }))
            << skill.id << " shows " << skill.resName;
    }
}

}  // namespace
}  // namespace vorak
