/*
 * Walks the scene tree from the root, gathers flaws of texts and buttons in one list, and turns
 * each into a test failure that lets the test go on. The scene is arranged before the walk,
 * because the checks read the rectangles of the nodes. A hidden node ends the walk for its whole
 * subtree, and a mask is remembered on the way down. Two helpers read the window size and the
 * language from the environment.
 */
#include "support/ui/ScreenCheck.h"

#include <regex>

#include "engine/core/Screen.h"
#include "engine/render/Display.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Text.h"
#include "support/ui/TestUi.h"

namespace vorak {
namespace {

void CheckText(Text& text, std::vector<std::string>& flaws) {
    // Two capitals, an underscore and one more capital or digit give a key away, as in GIVE_UP;
    // "{0" is a placeholder that was never filled. Static, so the pattern is compiled once.
    static const std::regex kUnfilled(
        R"([A-Z]{2,}_[A-Z0-9]|\{[0-9]|#(V|C|R|SKILL|STAGE|SC|ADD_CONDI)|</?(color|size|sprite))");
    const std::string reads = text.PlainText();
    const auto note = [&](std::string_view flaw) {
        flaws.push_back(fmt::format("{} {}: \"{}\"", text.GetNode()->Path(), flaw, reads));
    };
    if (std::regex_search(reads, kUnfilled)) note("shows a raw key or tag");
    if (text.LacksGlyph()) note("lacks a glyph");
    if (text.Overflows()) note("does not fit");
}

// Backdrops that catch a tap anywhere may well be larger than the screen.
bool LeavesTheScreen(const Node& control) {
    constexpr float kTolerance = 2;
    const Rect area = control.CanvasRect();
    const Vec2 size = area.Size();
    // What the control loses on each axis by being cut to the screen: 100 wide with 97 inside
    // loses 3 and is flagged, a loss of 2 is not.
    const Vec2 lost = size - area.Intersection(Screen::Bounds()).Size();
    return size.x < Screen::Size().x && size.y < Screen::Size().y && std::max(lost.x, lost.y) > kTolerance;
}

// A finger needs 72 units each way.
bool IsTooSmallToTap(const Node& control) {
    constexpr float kFinger = 72;
    constexpr float kTolerance = 0.5f;
    const Vec2 size = control.CanvasRect().Size();
    return std::min(size.x, size.y) < kFinger - kTolerance;
}

void Check(Node& node, bool isClipped, std::vector<std::string>& flaws) {
    // Returning here leaves out the children too, so nothing below a fully faded node is judged.
    if (!node.IsActive() || (node.traits.fade && node.traits.fade->alpha == 0)) return;
    if (Text* text = node.Get<Text>(); text && text->IsLive()) CheckText(*text, flaws);
    if (node.traits.button && !isClipped && LeavesTheScreen(node)) flaws.push_back(node.Path() + " leaves the screen");
    if (node.traits.button && IsTooSmallToTap(node)) {
        const Vec2 size = node.CanvasRect().Size();
        flaws.push_back(fmt::format("{} is too small to tap: {:.0f} x {:.0f}", node.Path(), size.x, size.y));
    }
    // A mask counts for the nodes below it, not for its own node. It lifts the screen check alone;
    // a masked button must still be large enough.
    for (Node* child : node.Children()) Check(*child, isClipped || node.traits.mask, flaws);
}

}  // namespace

void CheckScreen(const std::string& name) {
    std::vector<std::string> flaws;
    Scene::Root()->Arrange();
    Check(*Scene::Root(), false, flaws);
    for (const std::string& flaw : flaws) ADD_FAILURE() << name << ": " << flaw;
    // tools/check-screens reads these lines to learn whether every popup has been looked at.
    for (const std::string& popup : TestUi::OpenPopups()) fmt::print("checked popup {}\n", popup);
}

Vec2 JourneyWindow() {
    const char* size = std::getenv("VORAK_WINDOW");
    // A size that cannot be parsed throws here instead of falling back to the default.
    return size ? Display::ParseSize(size).value() : Vec2{720, 1280};
}

int JourneyLanguage() {
    const char* code = std::getenv("VORAK_LANGUAGE");
    return code ? std::stoi(code) : SystemLanguage::English;
}

}  // namespace vorak
