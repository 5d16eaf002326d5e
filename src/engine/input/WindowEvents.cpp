/*
 * Turns SDL events into queued keys, text, pointer and wheel input, a quit, or a pause of the
 * engine. Poll first brings SDL's text input into line with the focused field and then drains the
 * queue without blocking, while WaitWhileMinimised blocks on the same queue; both pass each event
 * to Handle. The wait loop runs on minimised_, which changes only through events that reach
 * Handle. Mouse positions come in window points and are scaled to pixels before they become canvas
 * positions.
 */
#include "engine/input/WindowEvents.h"

#include <SDL.h>

#include "engine/Engine.h"
#include "engine/audio/Voice.h"
#include "engine/core/Screen.h"
#include "engine/widgets/InputField.h"

namespace vorak {
namespace {

// The longest wait for an event between two calls of Voice::Settle.
constexpr int kSettleMilliseconds = 20;

// Copies and frees a string that SDL handed over.
std::string Take(char* text) {
    // Taking ownership before the copy frees the text even if building the string throws. On null
    // the deleter is not called.
    const std::unique_ptr<char, decltype(&SDL_free)> owner(text, SDL_free);
    return text ? text : "";
}

void HandleKey(const SDL_KeyboardEvent& event) {
    // A held key sends further key-down events. Back and Enter act on the first alone, while the
    // editing keys let the repeats through.
    const auto once = [&](Key key) {
        if (!event.repeat) Input::QueueKey(key);
    };
    // Each modifier mask covers the left and the right key, so one matching bit is enough.
    const auto pasteWith = [&](int modifier) {
        if (event.keysym.mod & modifier) Input::QueueText(Take(SDL_GetClipboardText()));
    };
    switch (event.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return once(Key::Back);
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return once(Key::Enter);
        case SDLK_BACKSPACE: return Input::QueueKey(Key::Backspace);
        case SDLK_DELETE: return Input::QueueKey(Key::Delete);
        case SDLK_LEFT: return Input::QueueKey(Key::Left);
        case SDLK_RIGHT: return Input::QueueKey(Key::Right);
        case SDLK_HOME: return Input::QueueKey(Key::Home);
        case SDLK_END: return Input::QueueKey(Key::End);
        case SDLK_v: return pasteWith(KMOD_CTRL);
        case SDLK_INSERT: return pasteWith(KMOD_SHIFT);
        default: return;
    }
}

}  // namespace

void WindowEvents::Poll() {
    FollowKeyboardFocus();
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void WindowEvents::WaitWhileMinimised() {
    for (SDL_Event event; minimised_ && !Engine::IsQuitting();) {
        // The sounds fade out before they pause, and that is seen to while the frames stand still.
        if (Voice::IsSettling()) {
            Voice::Settle();
            // On a timeout there is no event to handle, and the loop comes round to settle the
            // sounds again.
            if (SDL_WaitEventTimeout(&event, kSettleMilliseconds)) Handle(event);
        } else if (SDL_WaitEvent(&event)) {
            Handle(event);
        } else {
            // SDL_WaitEvent has failed, so going on could spin without ever blocking.
            return;
        }
    }
}

void WindowEvents::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return Engine::Quit();
        case SDL_MOUSEMOTION: return Input::QueuePointerMove(ToCanvas(event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.button != SDL_BUTTON_LEFT) return;
            const Vec2 at = ToCanvas(event.button.x, event.button.y);
            // A release counts wherever it happens, so that a press is ended even after the
            // pointer has left the bounds. Only presses are held to them.
            if (event.type == SDL_MOUSEBUTTONUP) return Input::QueuePointerUp(at);
            if (Screen::Bounds().Contains(at)) Input::QueuePointerDown(at);
            return;
        }
        case SDL_MOUSEWHEEL:
            return Input::QueueWheel(ToCanvas(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
        case SDL_KEYDOWN: return HandleKey(event.key);
        case SDL_TEXTINPUT: return Input::QueueText(event.text.text);
        case SDL_TEXTEDITING: return Input::QueueComposition(event.edit.text);
        // This event owns a heap string that the receiver must free, unlike the array inside
        // SDL_TEXTEDITING.
        case SDL_TEXTEDITING_EXT: return Input::QueueComposition(Take(event.editExt.text));
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED: return SetMinimised(true);
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_FOCUS_GAINED: return SetMinimised(false);
                default: return;
            }
        default: return;
    }
}

void WindowEvents::SetMinimised(bool minimised) {
    // The exchange yields the old value, so the engine hears of changes only: a restore followed
    // by a focus gain resumes it once.
    if (std::exchange(minimised_, minimised) != minimised) engine_.SetPaused(minimised);
}

// An input method is on only while a field has the keyboard, and shows its candidates beside that field.
void WindowEvents::FollowKeyboardFocus() const {
    const InputField* field = InputField::Focused();
    if (!field) {
        if (SDL_IsTextInputActive()) SDL_StopTextInput();
        return;
    }
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
    const Rect bounds = field->GetNode()->CanvasRect();
    // SDL wants the top left corner and the size in window points, so the pixel values are divided
    // by the scale that ToCanvas multiplies by.
    const Vec2 corner = Screen::CanvasToPixel({bounds.min.x, bounds.max.y}) / PixelsPerPoint();
    const Vec2 size = bounds.Size() * Screen::PixelsPerUnit() / PixelsPerPoint();
    const SDL_Rect area{static_cast<int>(corner.x), static_cast<int>(corner.y), static_cast<int>(size.x),
                        static_cast<int>(size.y)};
    SDL_SetTextInputRect(&area);
}

float WindowEvents::PixelsPerPoint() const {
    int width = 0;
    SDL_GetWindowSize(&window_, &width, nullptr);
    // A window 1280 points wide that is drawn with 2560 pixels gives 2. The lower bound of 1 keeps
    // a width of 0 from dividing by zero.
    return Screen::PixelSize().x / static_cast<float>(std::max(width, 1));
}

Vec2 WindowEvents::ToCanvas(int x, int y) const {
    return Screen::PixelToCanvas(Vec2{static_cast<float>(x), static_cast<float>(y)} * PixelsPerPoint());
}

}  // namespace vorak
