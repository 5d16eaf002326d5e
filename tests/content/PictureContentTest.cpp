// Every picture, skin, clip, effect and sound that a table names is there.
#include <array>

#include "ContentTest.h"
#include "engine/audio/AudioClip.h"
#include "engine/figure/Rig.h"
#include "engine/render/Sprite.h"
#include "engine/templates/Templates.h"
#include "support/engine/TestEngine.h"

namespace vorak {
namespace {

// Builds the names that the game's tables lead to and looks each one up. The helpers use EXPECT,
// so one run lists every missing item by name instead of stopping at the first.
class PictureContent : public ContentTest {
protected:
    template <class... Parts>
    static void ExpectPicture(fmt::format_string<Parts...> pattern, Parts&&... parts) {
        const std::string name = fmt::format(pattern, std::forward<Parts>(parts)...);
        EXPECT_NE(Sprites::Find(name), nullptr) << name;
    }

    static void ExpectSheet(const std::string& name) { EXPECT_NE(Sprites::FindSheet(name), nullptr) << name; }

    static void ExpectClip(std::string_view rig, std::string_view clip) {
        EXPECT_NE(Rig::Load(rig).FindClip(clip), nullptr) << rig << " lacks " << clip;
    }

private:
    // Being a member, the engine exists before SetUp loads the tables, and it is gone before the
    // base's reports are.
    TestEngine engine_;
};

TEST_F(PictureContent, HeroesHaveTheirLooksBlowsAndSounds) {
    // Indexed by prefabType, so the order matters: 2 means "caster". A type past the end throws
    // and fails the test.
    constexpr std::array kRigs = {"melee", "ranged", "caster"};
    for (const auto& hero : Rows<CharacterCsv>()) {
        SCOPED_TRACE(hero.skinName);
        ExpectSheet("Skin/" + hero.skinName);
        ExpectSheet("Skin/" + hero.skinNameAwaken);
        // Each hero needs four pictures, a full and a mini one in both atlases. The awakened look
        // needs only its sheet.
        for (const char* atlas : {"Character_Atlas", "CharacterProfile_Atlas"}) {
            ExpectPicture("{}/{}", atlas, hero.skinName);
            ExpectPicture("{}/mini_{}", atlas, hero.skinName);
        }
        ExpectClip(kRigs.at(hero.prefabType), hero.attackAnimName);
        EXPECT_TRUE(Templates::Exists("Effect/Effect_Normal_" + hero.hitTypeName));
        EXPECT_NE(AudioClip::Load("5_Sound/EFX/" + hero.hitSoundName), nullptr);
    }
}

TEST_F(PictureContent, CardsConditionsAndKeepsakesHaveIcons) {
    for (const auto& card : Rows<PlayerSkillCsv>()) ExpectPicture("Skill_Atlas/skill_{}", card.id);
    for (const auto& row : Rows<ConditionCsv>()) ExpectPicture("SkillIcon_Atlas/icon_condition_{}", row.id);
    for (const auto& keepsake : Rows<StageSkillCsv>()) ExpectPicture("SkillIcon_Atlas/{}", keepsake.resName);
}

TEST_F(PictureContent, MonstersHaveFiguresAndIntentions) {
    for (const auto& monster : Rows<MonsterCsv>()) ExpectSheet("Monster/" + monster.resName);
    for (const auto& skill : Rows<MonsterSkillCsv>()) {
        // The set drops repeats and sorts, so pieces of types 3, 1 and 3 ask for
        // icon_intention_1_3, never 3_1. The lower number must come first in the picture's name.
        std::set<int> types;
        for (int piece : skill.skill_value.Column(0)) types.insert(SkillPieceCsv::At(piece).intentionType);
        // An empty set has no first element to read below, so this has to end the test here.
        ASSERT_FALSE(types.empty()) << skill.id;
        if (types.size() == 1) {
            ExpectPicture("SkillIcon_Atlas/icon_intention_{}", *types.begin());
        } else {
            ExpectPicture("SkillIcon_Atlas/icon_intention_{}_{}", *types.begin(), *std::next(types.begin()));
        }
    }
}

TEST_F(PictureContent, PlacesHaveBackgrounds) {
    for (const auto& theme : Rows<ThemeCsv>()) ExpectPicture("Theme/{}", theme.bgName);
    for (const auto& wave : Rows<WaveSetCsv>()) {
        ExpectPicture("BG/{}", wave.bgName);
        // A background with "Hill" in its name needs a second picture of the same name in the Hill
        // folder.
        if (wave.bgName.find("Hill") != std::string::npos) ExpectPicture("Hill/{}", wave.bgName);
    }
    for (const auto& stage : Stages()) {
        // A page of the world map shows the land of its region's first stage.
        if (RegionCsv::GetRegion(stage.regionType).front().id == stage.id) ExpectPicture("MapBG/{}", stage.bgName);
        for (int wave : stage.wave) {
            // These come on top of the plain background checked above: a wave set used by a stage
            // needs BG/name, BG/name_1 and BG/name_2.
            for (int difficulty : {1, 2}) ExpectPicture("BG/{}_{}", WaveSetCsv::At(wave).bgName, difficulty);
        }
        // Only a warning that ends in ",Show" needs a button. The text before its first comma
        // names the picture, so "abc,Show" asks for mapbtn_abc.
        if (stage.vorakWarning.ends_with(",Show")) {
            ExpectPicture("mapbtn_{}", stage.vorakWarning.substr(0, stage.vorakWarning.find(',')));
        }
    }
}

TEST_F(PictureContent, RewardsMissionsAndRanksHaveIcons) {
    for (const auto& box : Rows<RewardGachaCsv>()) {
        ExpectPicture("Shop_Atlas/{}", box.iconName);
        ExpectSheet("Skin/box_" + RewardGachaCsv::GetBoxName(box.id));
    }
    // The boxes differ by skin but share one rig, so its clips are checked once, outside the loop.
    for (const char* clip : {"drop", "close_idle", "open", "open_re", "open_idle"}) ExpectClip("box", clip);
    // The name goes in as an argument because the pattern must be known at compile time, and a
    // table's text is not.
    for (const auto& mission : Rows<MissionCsv>()) ExpectPicture("{}", mission.resName);
    for (const auto& rank : Rows<PvPRankCsv>()) ExpectPicture("icon_rank_{}", rank.rank);
}

}  // namespace
}  // namespace vorak
