/*
 * Steps the engine frame by frame on virtual time and plays the user's part through queued input.
 * Every wait comes down to Step, so listeners of stepped see each frame. Nodes are looked up by
 * path among the active ones, and a tap or drag on a node first waits until it rests and nothing
 * covers it. Errors written to the log are gathered along the way and fail the test when the
 * engine is destroyed.
 */
#include "support/engine/TestEngine.h"

#include <thread>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "platform/MainThread.h"

namespace vorak {
namespace {

// Real time, unlike the seconds that tests pass in.
constexpr auto kLongestAnswer = std::chrono::seconds(90);

// Each part of the path matches at any depth below the one before, not only among direct children.
// An index counts from 0 within each parent match, so "List/Item[1]" gives the second Item of
// every List. An inactive node hides everything beneath it.
void CollectShown(const Node& within, std::string_view path, std::vector<Node*>& found) {
    const auto slash = path.find('/');
    std::string_view name = path.substr(0, slash);
    std::optional<std::size_t> index;
    if (const auto bracket = name.find('['); bracket != std::string_view::npos) {
        index = std::stoul(std::string(name.substr(bracket + 1)));
        name = name.substr(0, bracket);
    }

    std::vector<Node*> matches;
    std::vector<Node*> queue = within.Children();
    // Goes by index because the queue grows inside the loop, which would invalidate iterators.
    // Appending children at the end makes the search breadth first, so shallower nodes are found
    // earlier.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        Node* node = queue[i];
        if (!node->IsActive()) continue;
        if (node->Name() == name) matches.push_back(node);
        queue.insert(queue.end(), node->Children().begin(), node->Children().end());
    }
    // An index past the last match leaves nothing, which callers see as not shown.
    if (index) matches = *index < matches.size() ? std::vector{matches[*index]} : std::vector<Node*>{};

    for (Node* match : matches) {
        if (slash == std::string_view::npos) {
            found.push_back(match);
        } else {
            CollectShown(*match, path.substr(slash + 1), found);
        }
    }
}

// Only views that coast are scrolled: a pager is turned by its buttons, as a player would.
void ScrollIntoView(Node* node) {
    // Climbs through all ancestors so that a list inside another list is scrolled in both, the
    // inner one first. A view that already shows the node's centre stays put.
    for (Node* above = node->Parent(); above; above = above->Parent()) {
        auto* view = above->Get<ScrollView>();
        if (view && view->inertia && !above->CanvasRect().Contains(node->CanvasRect().Center())) view->CenterOn(node);
    }
}

}  // namespace

TestEngine::TestEngine(Vec2 pixels) {
    // The pixel size is set first because the root takes its size from the screen.
    Screen::SetPixelSize(pixels);
    Scene::Root()->SetSizeDelta(Screen::Size());
    logged_ = Log::written.Connect([this](const LogEntry& entry) {
        if (entry.type == LogType::Error || entry.type == LogType::Exception) errors_.push_back(entry.message);
    });
}

// Adds a failure instead of throwing, which a destructor must not do.
TestEngine::~TestEngine() {
    if (!errors_.empty()) ADD_FAILURE() << errors_.size() << " error(s) in the log, first: " << errors_.front();
}

// Pending answers are awaited in real time before the frame, while virtual time stands still, so
// their speed does not change how many frames a test takes. The deadline starts anew with each
// frame. With waitsForAnswers off, frames go on regardless.
void TestEngine::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        const auto giveUp = std::chrono::steady_clock::now() + kLongestAnswer;
        while (waitsForAnswers && MainThread::IsAwaiting()) {
            if (std::chrono::steady_clock::now() > giveUp) throw std::runtime_error("an answer never came");
            MainThread::Pump();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        engine_.Step(frameSeconds);
        stepped.Emit(frameSeconds);
    }
}

// Rounds to the nearest frame, so less than half a frame steps nothing.
void TestEngine::Run(float seconds) {
    Step(static_cast<int>(std::lround(seconds / frameSeconds)));
}

// Tests before each step and once more after the last, so a state already reached costs no frame
// and 0 seconds still gives one test.
bool TestEngine::RunUntil(const std::function<bool()>& done, float seconds) {
    for (auto frames = std::lround(seconds / frameSeconds); frames > 0; --frames) {
        if (done()) return true;
        Step();
    }
    return done();
}

Node* TestEngine::Shown(std::string_view path) const {
    std::vector<Node*> found;
    CollectShown(*Scene::Root(), path, found);
    return found.empty() ? nullptr : found.front();
}

Node* TestEngine::WaitFor(std::string_view path, float seconds) {
    if (!RunUntil([&] { return Shown(path) != nullptr; }, seconds)) {
        throw std::runtime_error(fmt::format("{} was never shown", path));
    }
    return Shown(path);
}

void TestEngine::WaitUntilGone(std::string_view path, float seconds) {
    if (!RunUntil([&] { return !Shown(path); }, seconds)) throw std::runtime_error(fmt::format("{} never went", path));
}

// Takes the first active text inside the node. A node that is not shown and one without active
// text both throw.
std::string TestEngine::TextOf(std::string_view path) const {
    if (Node* node = Shown(path)) {
        for (const Text* text : node->GetInChildren<Text>()) {
            if (text->GetNode()->IsActiveInHierarchy()) return text->PlainText();
        }
    }
    throw std::runtime_error(fmt::format("{} shows no text", path));
}

std::string TestEngine::SpriteOf(std::string_view path) const {
    Node* node = Shown(path);
    if (!node) throw std::runtime_error(fmt::format("{} is not shown", path));
    const Sprite* sprite = node->As<Image>()->GetSprite();
    // An image without a sprite gives an empty name, whereas a missing node throws.
    return sprite ? sprite->name : "";
}

// The pointer must meet the node or something inside it at its centre, so a label on a button does
// not count as cover. A centre off the screen is out of reach.
bool TestEngine::IsReachable(Node* node) {
    const Vec2 middle = node->CanvasRect().Center();
    const Node* hit = Screen::Bounds().Contains(middle) ? Input::HitTest(middle) : nullptr;
    return hit && (hit == node || hit->IsDescendantOf(node));
}

// Calls find anew every frame, so a node that is rebuilt while waiting is still followed. The
// first sighting never suffices, as there is no earlier position to compare with.
Vec2 TestEngine::AwaitReachable(const std::function<Node*()>& find, std::string_view what) {
    // A button that pulses in place counts as at rest.
    constexpr float kRestingDrift = 1;
    std::optional<Vec2> before;
    const bool reached = RunUntil([&] {
        Node* node = find();
        if (!node || !node->IsActiveInHierarchy()) return false;
        ScrollIntoView(node);
        const Vec2 middle = node->CanvasRect().Center();
        // Stores the new centre and yields the previous one. A move from y 100 to 104 keeps
        // waiting, and a further one to 104.5 counts as rest.
        const auto earlier = std::exchange(before, middle);
        return earlier && (middle - *earlier).Length() < kRestingDrift && IsReachable(node);
    });
    if (reached) return *before;

    // No position was ever noted, so the node was never active. Otherwise the message names what
    // lies over it.
    if (!before) throw std::runtime_error(fmt::format("{} was never shown", what));
    const Node* cover = Input::HitTest(*before);
    throw std::runtime_error(fmt::format("{} cannot be tapped: at ({}, {}) the pointer meets {}", what, before->x,
                                         before->y, cover ? cover->Path() : "nothing"));
}

void TestEngine::Tap(std::string_view path) {
    TapAt(AwaitReachable([&] { return Shown(path); }, path));
}

void TestEngine::Tap(Node* node) {
    // Asks a Ref each frame instead of keeping the bare pointer, and null from it counts as not
    // shown. The path is read now, for the error message.
    TapAt(AwaitReachable([held = Ref<Node>(node)] { return held.Get(); }, node->Path()));
}

void TestEngine::TapAt(Vec2 point) {
    Press(point);
    Release(point);
}

void TestEngine::Drag(std::string_view path, Vec2 by, float seconds) {
    DragAt(AwaitReachable([&] { return Shown(path); }, path), by, seconds);
}

// Moves in equal parts, one per frame: 80 units over 4 frames pass 20, 40, 60 and 80. Even a drag
// of 0 seconds makes one move before the release.
void TestEngine::DragAt(Vec2 from, Vec2 by, float seconds) {
    Press(from);
    const auto frames = std::max(std::lround(seconds / frameSeconds), 1L);
    for (long frame = 1; frame <= frames; ++frame) {
        Input::QueuePointerMove(from + by * (static_cast<float>(frame) / static_cast<float>(frames)));
        Step();
    }
    Release(from + by);
}

// Steps at once, so that the press is handled in a frame of its own before any move or release is
// queued.
void TestEngine::Press(Vec2 point) {
    Input::QueuePointerDown(point);
    Step();
}

void TestEngine::Release(Vec2 point) {
    Input::QueuePointerUp(point);
    Step();
}

void TestEngine::PressKey(Key key) {
    Input::QueueKey(key);
    Step();
}

void TestEngine::Type(std::string text) {
    Input::QueueText(std::move(text));
    Step();
}

}  // namespace vorak
