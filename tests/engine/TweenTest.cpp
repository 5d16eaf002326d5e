/*
 * Runs tweens on a node in simulated time and checks positions and callbacks at chosen moments.
 * Linear easing is used where a value in mid-flight is compared, so that it follows from the time
 * alone. The counter tells callbacks apart by adding 1 or 10.
 */
#include "engine/motion/Tween.h"

#include <gtest/gtest.h>

#include "support/engine/TestEngine.h"

namespace vorak {
namespace {

class TweenTest : public testing::Test {
protected:
    float X() const { return node->LocalPosition().x; }

    TestEngine engine;
    Node* node = Node::Create("Mover", Node::Create("Stage"));
    int calls = 0;
};

TEST(Ease, MatchesTheStandardCurves) {
    // For example, OutQuart at 0.5 is 1 - 0.5^4 = 0.9375, while OutBack overshoots and is already
    // past 1 there.
    const struct {
        std::string_view name;
        float t, value;
    } cases[] = {
        {"Linear", 0.3f, 0.3f},       {"InCubic", 0.5f, 0.125f},  {"OutQuart", 0.5f, 0.9375f},
        {"InOutQuad", 0.75f, 0.875f}, {"OutSine", 0.5f, 0.7071f}, {"OutBack", 0.5f, 1.0877f},
        {"OutBounce", 0.5f, 0.7656f},
    };
    for (const auto& c : cases) EXPECT_NEAR(Evaluate(ParseEase(c.name).value(), c.t), c.value, 1e-4) << c.name;
}

TEST_F(TweenTest, ASequenceStepStartsFromWhereTheOneBeforeEnded) {
    // The first move takes the first second, with the scale beside it. The callback follows at 1,
    // the pause lasts until 1.5 and the second move until 2.5.
    Tweens::Sequence(node)
        .Append(Tweens::LocalMoveX(node, 100, 1))
        .Join(Tweens::Scale(node, 2, 0.5f))
        .AppendCallback([this] { ++calls; })
        .AppendInterval(0.5f)
        .Append(Tweens::LocalMoveX(node, 300, 1).SetEase(Ease::Linear))
        .OnComplete([this] { calls += 10; });

    engine.Run(0.5f);
    EXPECT_EQ(node->Scale().x, 2);
    EXPECT_EQ(calls, 0);
    engine.Run(1.5f);
    // At 2 seconds the second move is half done. It starts from 100, where the first one ended;
    // started from 0, it would be at 150.
    EXPECT_NEAR(X(), 200, 0.1);
    EXPECT_EQ(calls, 1);
    engine.Run(0.5f);
    EXPECT_EQ(X(), 300);
    EXPECT_EQ(calls, 11);
}

TEST_F(TweenTest, LoopsRestartOrGoBack) {
    const auto xAfter = [this](bool inSequence, LoopType type) {
        node->SetLocalPosition({});
        Tween tween = Tweens::LocalMoveX(node, 100, 1).SetEase(Ease::Linear);
        if (inSequence) tween = Tweens::Sequence(node).Append(tween);
        // On a sequence, the loops belong to the whole and not to the move inside it.
        tween.SetLoops(Tween::kForever, type);
        // This ends a quarter into the fourth lap, which Yoyo runs backwards: 25 or 75.
        engine.Run(3.25f);
        // The loop has no end of its own and would disturb the next call.
        Tweens::Kill(node);
        return X();
    };
    for (const bool inSequence : {false, true}) {
        EXPECT_NEAR(xAfter(inSequence, LoopType::Restart), 25, 0.1) << inSequence;
        EXPECT_NEAR(xAfter(inSequence, LoopType::Yoyo), 75, 0.1) << inSequence;
    }
}

TEST_F(TweenTest, APathIsTravelledAtAnEvenSpeed) {
    // The 200 is a speed here, so the 400 units take two seconds. After 1.75 the node has gone
    // 350, which is 50 up the second leg; equal time for both legs would put it at 75.
    const Tween tween = Tweens::LocalPath(node, {{300, 0}, {300, 100}}, 200).SetSpeedBased().SetEase(Ease::Linear);
    engine.Run(1.75f);
    EXPECT_NEAR(node->LocalPosition().y, 50, 0.1);
    engine.Run(0.25f);
    EXPECT_FALSE(tween.IsPlaying());
}

TEST_F(TweenTest, DiesWithItsTargetWithoutCompleting) {
    Tweens::LocalMoveX(node, 100, 1).OnComplete([this] { ++calls; });
    Tweens::Sequence(node->Parent()).Append(Tweens::Scale(node, 0, 1)).OnComplete([this] { calls += 10; });
    engine.Run(0.5f);
    node->Destroy();
    engine.Run(1);
    // The sequence belongs to the parent, so it completes although the target inside it is gone.
    EXPECT_EQ(calls, 10);
}

}  // namespace
}  // namespace vorak
