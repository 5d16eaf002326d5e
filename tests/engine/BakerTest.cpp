// The real baker on a small asset folder. It finds its assets beside its own folder, so each test runs a copy.
#include <cstdlib>

#include "engine/core/Geometry.h"
#include "platform/Files.h"
#include "platform/Json.h"
#include "platform/Paths.h"
#include "support/platform/TempDataFolder.h"

namespace vorak {
namespace {

// Each test draws SVG files into the assets folder of its own temporary root, bakes them and reads
// the results back from baked.
class Baker : public testing::Test {
protected:
    // The gradient gold is defined in this palette alone, yet kGoldBar uses it from other files
    // through url(#gold), so nearly every test relies on it.
    Baker() {
        create_directories(root / "bin");
        copy_file(Paths::Programs() / "vorak-bake", root / "bin/vorak-bake");
        Draw("palette.svg", "", R"(<defs><linearGradient id="gold"><stop stop-color="gold"/></linearGradient></defs>)");
    }

    void Draw(const std::string& file, const std::string& attributes, const std::string& body) const {
        Files::Write(root / "assets" / file,
                     fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 20" {}>{}</svg>)",
                                 attributes, body));
    }

    // After the cd, bin, baked and errors lie in the test's folder. Each run starts errors afresh,
    // so it holds the messages of the last bake alone.
    bool Bake() const {
        const std::string command = fmt::format("cd '{}' && bin/vorak-bake game baked 2>errors", root.Path().string());
        return std::system(command.c_str()) == 0;
    }

    // A file that is not there reads as an empty string, which is how a test sees that an output
    // was dropped.
    std::string Baked(const std::string& file) const { return Files::Read(root / "baked" / file).value_or(""); }
    Json Sprites(const std::string& bundle) const { return Json::parse(Baked(bundle + ".json")).at("sprites"); }

    static Rect PixelsOf(const Json& sprite) {
        const Json& box = sprite.at("pixels");
        const Vec2 corner{box.at(0), box.at(1)};
        return {corner, corner + Vec2{box.at(2), box.at(3)}};
    }

    static constexpr const char* kGoldBar = R"svg(<rect width="40" height="20" fill="url(#gold)"/>)svg";
    TempFolder root;
};

TEST_F(Baker, PacksSpritesApartAndKeepsBordersAndJoints) {
    Draw("1_Atlas/A/bar.svg", R"(data-slice="1 2 3 4")", kGoldBar);
    // Though it lies in a subfolder, it is packed into the same atlas under its bare name.
    Draw("1_Atlas/A/sorted/coin.svg", "", kGoldBar);
    Draw("6_Figure/Skin/doll.svg", R"(data-parts="true")",
         R"(<g id="arm" data-pivot="30 5"><rect x="28" y="4" width="4" height="8"/></g>)");
    ASSERT_TRUE(Bake());

    const Json atlas = Sprites("1_Atlas/A");
    // The border keeps the units of data-slice, while the picture's 40 by 20 units become 60 by 30
    // pixels, 1.5 for each unit.
    EXPECT_EQ(atlas.at("bar").at("border"), Json({1, 2, 3, 4}));
    EXPECT_EQ(PixelsOf(atlas.at("bar")).Size(), (Vec2{60, 30}));
    EXPECT_TRUE(PixelsOf(atlas.at("bar")).Intersection(PixelsOf(atlas.at("coin"))).IsEmpty());
    const Json arm = Sprites("6_Figure/Skin/doll").at("doll").at("parts").at(0);
    // Counted from the middle of the bottom edge with y up: 30 - 20 = 10 and 20 - 5 = 15.
    EXPECT_EQ(arm.at("pivot"), Json({10, 15}));
    // A part is cut to its own shape: 4 units are about 6 pixels, where the whole drawing has 60.
    EXPECT_LT(PixelsOf(arm).Size().x, 10);
}

TEST_F(Baker, MarksAPictureWithoutClearOrTranslucentPixelsAsOpaque) {
    Draw("1_Atlas/A/full.svg", "", kGoldBar);
    Draw("1_Atlas/A/round.svg", "", R"svg(<circle cx="20" cy="10" r="10" fill="url(#gold)"/>)svg");
    Draw("1_Atlas/A/veiled.svg", "", R"svg(<rect width="40" height="20" fill="url(#gold)" opacity=".9"/>)svg");
    ASSERT_TRUE(Bake());

    const Json atlas = Sprites("1_Atlas/A");
    // A sprite without the key counts as not opaque.
    EXPECT_EQ(atlas.at("full").value("opaque", false), true);
    EXPECT_EQ(atlas.at("round").value("opaque", false), false);
    EXPECT_EQ(atlas.at("veiled").value("opaque", false), false);
}

TEST_F(Baker, RedoesWhatAnIncludeChangedAndDropsWhatIsGone) {
    Draw("0_Motif/bar.svg", "", kGoldBar);
    Draw("2_Texture/BG/hall.svg", "", R"(<include href="0_Motif/bar.svg"/>)");
    Draw("2_Texture/BG/kept.svg", "", kGoldBar);
    Draw("2_Texture/BG/gone.svg", "", kGoldBar);
    ASSERT_TRUE(Bake());
    const std::string before = Baked("2_Texture/BG/hall.png");

    // A marker in place of the real output. Baking kept.svg again would overwrite it, so finding
    // it intact shows that the picture was skipped.
    Files::Write(root / "baked/2_Texture/BG/kept.png", "untouched");
    Draw("0_Motif/bar.svg", "", R"(<circle r="9"/>)");
    remove(root / "assets/2_Texture/BG/gone.svg");
    ASSERT_TRUE(Bake());
    EXPECT_NE(Baked("2_Texture/BG/hall.png"), before);
    EXPECT_EQ(Baked("2_Texture/BG/kept.png"), "untouched");
    EXPECT_EQ(Baked("2_Texture/BG/gone.png"), "");
}

TEST_F(Baker, ABadPictureFailsTheBakeByName) {
    Draw("1_Atlas/A/bar.svg", "", kGoldBar);
    const struct {
        std::string file, body;
    } cases[] = {
        {"1_Atlas/A/unclosed.svg", "<g>"},
        {"1_Atlas/A/unknown.svg", R"svg(<rect fill="url(#lead)"/>)svg"},
        {"1_Atlas/A/endless.svg", R"(<include href="1_Atlas/A/endless.svg"/>)"},
        {"1_Atlas/A/twin/bar.svg", kGoldBar},
    };
    for (const auto& c : cases) {
        Draw(c.file, "", c.body);
        EXPECT_FALSE(Bake()) << c.file;
        EXPECT_THAT(Files::Read(root / "errors").value(), testing::HasSubstr(c.file));
        // Gone before the next case, so that each bake fails for its own picture. The last case is
        // a sound drawing whose name, bar, is already taken in that atlas.
        remove(root / "assets" / c.file);
    }
}

}  // namespace
}  // namespace vorak
