/*
 * Checks skeletal animation in three layers: what Rig::Parse accepts and how its curves are
 * sampled, how a Puppet draws a pose, and how SkeletonView plays clips inside a TestEngine. The
 * Rig and Puppet tests parse short XML in place and run without an engine. The view tests play
 * clips of named rigs, advance simulated time with Run and compare the callbacks heard. Poses are
 * indexed by bone number, so an index from FindBone also finds that bone in the view's pose.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/figure/SkeletonView.h"
#include "support/engine/TestEngine.h"

namespace vorak {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

SkeletonView* MakeView() {
    return Templates::InstantiateText(R"(<SkeletonView rig="melee"/>)")->As<SkeletonView>();
}

// The callbacks keep a reference to the list, so it has to outlive the playback they are handed
// to.
SkeletonView::Callbacks Record(std::vector<std::string>& heard) {
    return {.onComplete = [&heard] { heard.emplace_back("end"); },
            .onEvent = [&heard](const std::string& name) { heard.push_back(name); }};
}

TEST(Rig, CurvesStartAtRestEaseIntoKeysAndHold) {
    const Rig rig = Rig::Parse(R"(<Rig><Bone name="a"/><Clip name="c" length="4">
        <Track bone="a" move="1: 10 -20 Linear; 3: 30 InQuad" scale="0: 2" alpha="2: 0"/></Clip></Rig>)",
                               "test");
    const auto at = [&rig](float time) { return rig.Sample(*rig.FindClip("c"), time).at(0); };
    // Half way to the first key the value is half way from rest, (0, 0), to (10, -20).
    EXPECT_EQ(at(0.5f).move, (Vec2{5, -10}));
    // A key's ease shapes the approach to it, and its single number serves both axes. InQuad turns
    // the half way point between 1 and 3 into 0.25, so x is 10 + 20 * 0.25 and y is -20 + 50 *
    // 0.25.
    EXPECT_EQ(at(2).move, (Vec2{15, -7.5f}));
    EXPECT_EQ(at(9).move, (Vec2{30, 30}));
    EXPECT_EQ(at(0).scale, (Vec2{2, 2}));
    // Alpha rests at 1, not at 0 like a move, and its first key is still two seconds off.
    EXPECT_EQ(at(0).alpha, 1);
}

TEST(Rig, FaultsNameTheirLine) {
    const struct {
        std::string element;
        std::string problem;
    } cases[] = {
        {R"(<Track bone="b"/>)", "no bone"},
        {R"(<Track bone="a" trun="1: 2"/>)", "unknown attribute"},
        {R"(<Track bone="a" turn="1 2"/>)", "malformed key"},
        {R"(<Track bone="a" turn="1: 2 Wobble"/>)", "malformed key"},
        {R"(<Track bone="a" turn=".5: 2; .2: 0"/>)", "key \" .2: 0\" is out of order"},
        {R"(<Event at="2" name="never"/>)", "the event lies outside"},
        // Either would raise events without end.
        {R"(<Event at="nan" name="never"/>)", "the event lies outside"},
    };
    for (const auto& c : cases) {
        const std::string xml = "<Rig><Bone name='a'/><Clip name='c' length='1'>\n" + c.element + "</Clip></Rig>";
        EXPECT_THAT([&xml] { Rig::Parse(xml, "rig.xml"); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("rig.xml:2: " + c.problem)));
    }
}

TEST(Rig, AClipNeedsAFiniteLength) {
    // A check for length <= 0 would let nan through, since comparisons with it are false. The last
    // value is positive and still too short.
    for (const std::string length : {"0", "-1", "nan", "inf", "0.0000001"}) {
        const std::string xml = "<Rig><Bone name='a'/>\n<Clip name='c' length='" + length + "'/></Rig>";
        EXPECT_THAT([&xml] { Rig::Parse(xml, "rig.xml"); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("rig.xml:2: a clip needs a length")))
            << length;
    }
}

TEST(Puppet, PartsTurnOnTheSheetsPivotsThroughBonesWithoutParts) {
    struct Recorder : Painter {
        void Polygon(Texture*, std::span<const Corner> corners, const Paint& paint) override {
            lowerLeft.push_back(corners[0].position);
            alphas.push_back(paint.color.a);
        }
        std::vector<Vec2> lowerLeft;
        std::vector<float> alphas;
    } painter;
    const Rig rig =
        Rig::Parse(R"(<Rig><Bone name="arm"><Bone name="wrist"><Bone name="sword"/></Bone></Bone></Rig>)", "");
    const Sprite sprite;
    Sheet sheet;
    // Parts are drawn in the order of the sheet, so the sword is recorded before the arm that
    // carries it.
    sheet.parts = {{"sword", &sprite, {{30, 50}, {40, 90}}, {30, 50}},
                   {"arm", &sprite, {{10, 50}, {30, 60}}, {10, 50}},
                   {"boneless", &sprite, {{1, 2}, {3, 4}}, {}}};
    // Bones are numbered as declared: 0 is the arm, 1 the wrist, 2 the sword.
    Pose pose(3);
    pose[0].turn = 90;
    pose[1].alpha = 0.5f;
    pose[2].move = {5, 0};

    Puppet(rig, sheet).Draw(painter, pose, {.color = Color::White().WithAlpha(0.5f)});

    // The sword's pivot lies 20 to the right of the arm's. The arm's quarter turn brings it 20
    // above, to (10, 70), and turns the sword's own move of 5 upwards too, which gives (10, 75).
    // The part without a bone stays where the sheet has it.
    const Vec2 expected[] = {{10, 75}, {10, 50}, {1, 2}};
    // The sword gets 0.5 from the paint times 0.5 from the wrist, which passes its alpha down
    // although it has no part.
    ASSERT_THAT(painter.alphas, ElementsAre(0.25f, 0.5f, 0.5f));
    for (std::size_t i = 0; i < 3; ++i) EXPECT_LT((painter.lowerLeft[i] - expected[i]).Length(), 0.001f) << i;
}

TEST(SkeletonView, EveryAttackHitsOnceAndThenEndsOnceAtAnyFrameRate) {
    TestEngine engine;
    SkeletonView* view = MakeView();
    for (const char* rig : {"melee", "ranged", "caster"}) {
        view->SetRig(rig);
        for (const char* clip : {"attack_slash", "attack_thrust", "attack_smash", "attack_shoot", "attack_cast"}) {
            // The coarse frame can step right over the time of an event, which must still be
            // raised, once and before the end.
            for (const float frame : {1.f / 240, 0.3f}) {
                engine.frameSeconds = frame;
                std::vector<std::string> heard;
                view->Play(clip, false, Record(heard));
                engine.Run(3);
                EXPECT_THAT(heard, ElementsAre("hit", "end")) << rig << ' ' << clip << ' ' << frame;
            }
        }
    }
}

TEST(SkeletonView, LoopsRaiseEventsEachLapAndNeverEnd) {
    TestEngine engine;
    std::vector<std::string> heard;
    MakeView()->Play("attack_slash", true, Record(heard));
    engine.Run(3 * Rig::Load("melee").FindClip("attack_slash")->length);
    EXPECT_THAT(heard, ElementsAre("hit", "hit", "hit"));
}

TEST(SkeletonView, AClipPlayedFromAnEventReplacesTheOldOneWithoutAJump) {
    TestEngine engine;
    SkeletonView* view = MakeView();
    const std::size_t weapon = *Rig::Load("melee").FindBone("weapon");
    std::vector<std::string> heard;
    view->Play("attack_slash", false,
               {.onComplete = [&] { heard.emplace_back("replaced"); },
                .onEvent =
                    [&](const std::string&) {
                        const float before = view->CurrentPose().at(weapon).turn;
                        // This replaces the callbacks while one of them is running. The old
                        // onComplete must stay silent from here on, and the new clip has to begin
                        // at the pose just shown.
                        view->Play("14_stop", false, Record(heard));
                        EXPECT_NEAR(view->CurrentPose().at(weapon).turn, before, 0.01f);
                    }});
    engine.Run(3);
    EXPECT_THAT(heard, ElementsAre("end"));
    EXPECT_EQ(view->CurrentPose().at(weapon).turn, 0);
}

}  // namespace
}  // namespace vorak
