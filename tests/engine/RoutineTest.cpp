/*
 * Follows coroutines owned by components through waits, nested calls, stops, destruction and
 * exceptions. The routines append letters to one shared trace, so its final text shows which parts
 * ran and in what order; an 'x' marks code that must not be reached. A routine begins when it is
 * started or awaited, not when its function is called, and then moves on as the engine steps.
 */
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "support/engine/TestEngine.h"

namespace vorak {
namespace {

using testing::ElementsAre;

class Actor : public Component {
public:
    explicit Actor(std::string& trace) : trace_(trace) {}

    Routine Say(char before, float seconds, char after) {
        trace_ += before;
        co_await WaitSeconds(seconds);
        trace_ += after;
    }
    Routine Ask(Actor* other) {
        co_await other->Say('a', 1, 'b');
        trace_ += 'c';
    }
    Routine Resign() {
        co_await NextFrame();
        // This stops the routine that is calling it. Plain code after it still runs, so 'r' is
        // added, but the next co_await is the end and Say never begins.
        StopAllRoutines();
        trace_ += 'r';
        co_await Say('x', 0, 'x');
    }
    Routine Supervise() {
        co_await Resign();
        trace_ += 'x';
    }
    Routine Stumble() {
        co_await NextFrame();
        throw std::runtime_error("stumbled");
    }
    Routine Follow() {
        co_await Stumble();
        trace_ += 'x';
    }

private:
    // A reference to the fixture's string, which has to outlive the actor.
    std::string& trace_;
};

class RoutineTest : public testing::Test {
protected:
    Actor* MakeActor() { return Node::Create("Actor")->Add<Actor>(trace); }

    // Declared before the engine and therefore destroyed after it, as the actors in the engine
    // refer to it.
    std::string trace;
    TestEngine engine;
    Actor* actor = MakeActor();
};

TEST_F(RoutineTest, StartsAtOnceAndTheCallerGoesOnInTheStepInWhichTheChildEnds) {
    actor->StartRoutine(actor->Ask(actor));
    EXPECT_EQ(trace, "a");
    // A step lasts a sixtieth of a second, so the wait of one second ends in the 60th.
    engine.Step(59);
    EXPECT_EQ(trace, "a");
    engine.Step();
    // Both letters come in one step: the caller loses no frame when its child ends.
    EXPECT_EQ(trace, "abc");
}

TEST_F(RoutineTest, StoppedFromInsideItRunsToItsNextWaitAndNoFurther) {
    const RoutineHandle handle = actor->StartRoutine(actor->Supervise());
    engine.Step(5);
    EXPECT_EQ(trace, "r");
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, EndsWhenItsOwnerIsHiddenOrDestroyed) {
    Actor* hidden = MakeActor();
    actor->StartRoutine(actor->Say('a', 1, 'x'));
    hidden->StartRoutine(hidden->Say('b', 1, 'x'));
    actor->GetNode()->Destroy();
    hidden->SetActive(false);
    // Showing the object again does not revive what hiding it ended.
    hidden->SetActive(true);
    engine.Run(2);
    EXPECT_EQ(trace, "ab");
}

TEST_F(RoutineTest, AnAwaitedChildOutlivesAStopOfTheObjectItActsOn) {
    Actor* other = MakeActor();
    actor->StartRoutine(actor->Ask(other));
    // Say acts on the other object but runs as part of the first actor's routine, so stopping or
    // hiding the other does not touch it.
    other->StopAllRoutines();
    other->SetActive(false);
    engine.Run(1);
    EXPECT_EQ(trace, "abc");
}

TEST_F(RoutineTest, AChildOfADestroyedObjectIsDroppedAndItsCallerGoesOn) {
    Actor* other = MakeActor();
    actor->StartRoutine(actor->Ask(other));
    other->GetNode()->Destroy();
    engine.Step(2);
    // The 'b' is lost with its object, and the caller goes on within two steps instead of waiting
    // out the second.
    EXPECT_EQ(trace, "ac");
}

TEST_F(RoutineTest, AnExceptionEndsTheWholeChainAndReachesTheLog) {
    actor->StartRoutine(actor->Follow());
    engine.Step(3);
    EXPECT_EQ(trace, "");
    // Neither caller resumes, so no 'x' appears, and the error surfaces in the log rather than in
    // Step.
    EXPECT_THAT(engine.TakeErrors(), ElementsAre("stumbled"));
}

TEST_F(RoutineTest, WaitsAndTimersStandStillWhileTheTimeScaleIsZero) {
    actor->StartRoutine(actor->Say('a', 0.5f, 'b'));
    actor->InvokeRepeating(1, 1, [this] { trace += 't'; });
    Time::scale = 0;
    engine.Run(5);
    EXPECT_EQ(trace, "a");
    Time::scale = 1;
    // The frozen five seconds count for nothing: 'b' comes after 0.5 seconds from here, and the
    // timer fires at 1 and 2.
    engine.Run(2);
    actor->CancelInvoke();
    engine.Run(2);
    EXPECT_EQ(trace, "abtt");
}

}  // namespace
}  // namespace vorak
