/*
 * Plays the clips of a rig on a skin. Play starts a clip, Update advances its clock and raises
 * events and completion, and Draw hands the pose at the current time to the puppet. The puppet
 * exists only once both rig and skin are set, while playing needs the rig alone. Callbacks may
 * start another clip at any point of Update, so the playing state can change under it.
 */
#include "engine/figure/SkeletonView.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/core/Time.h"
#include "engine/templates/Attributes.h"
#include "engine/templates/Templates.h"

namespace vorak {
namespace {

constexpr double kCrossFadeSeconds = 0.1;
constexpr std::size_t kPhases = 64;

}  // namespace

VORAK_COMPONENT(SkeletonView);

void SkeletonView::Configure(const Attributes& attributes) {
    Graphic::Configure(attributes);
    const std::string rig = attributes.GetString("rig");
    const std::string skin = attributes.GetString("skin");
    const std::string clip = attributes.GetString("clip");
    const bool loop = attributes.GetBool("loop", true);
    try {
        // The rig goes first, because Play throws when the rig has no such clip.
        if (!rig.empty()) SetRig(rig);
        if (!skin.empty()) SetSkin(skin);
        if (!clip.empty()) Play(clip, loop);
    } catch (const std::runtime_error& error) {
        attributes.Fail(error.what());
    }
}

void SkeletonView::SetRig(std::string_view rig) {
    const Rig* loaded = &Rig::Load(rig);
    // Load returns the same object for the same name, so setting the current rig again leaves its
    // clip running.
    if (loaded == rig_) return;
    rig_ = loaded;
    // The old state points to a clip of the old rig, and its fade pose has one entry for each of
    // the old bones.
    playing_ = {};
    Dress();
}

void SkeletonView::SetSkin(std::string_view skin) {
    const std::string name =
        skin.find('/') == std::string_view::npos ? fmt::format("Skin/{}", skin) : std::string(skin);
    const Sheet* sheet = Sprites::FindSheet(name);
    if (!sheet) throw std::runtime_error(fmt::format("Missing skin \"{}\"", name));
    // Reached only when the sheet exists, so a missing skin leaves the present one in place.
    sheet_ = sheet;
    picture_ = Sprites::Find(name);
    // A hash with remainder 16 gives 16 / 64 = 0.25 of a lap. Figures with the same skin share a
    // phase.
    phase_ = static_cast<float>(std::hash<std::string>{}(name) % kPhases) / kPhases;
    Dress();
}

void SkeletonView::Dress() {
    // Called by both setters, so rig and skin may come in either order.
    if (rig_ && sheet_) puppet_.emplace(*rig_, *sheet_);
}

bool SkeletonView::HasClip(std::string_view clip) const {
    return rig_ && rig_->FindClip(clip);
}

void SkeletonView::Play(std::string_view clip, bool loop, Callbacks callbacks) {
    if (!HasClip(clip)) throw std::runtime_error(fmt::format("{} has no clip \"{}\"", GetNode()->Path(), clip));
    // The new state is complete before it is assigned, so `from` captures the old clip's pose,
    // even halfway through a fade, and `clip` may be a view of the current name.
    playing_ = {.name = std::string(clip),
                .clip = rig_->FindClip(clip),
                .loop = loop,
                .callbacks = std::move(callbacks),
                .from = playing_.clip ? CurrentPose() : Pose{}};
}

void SkeletonView::Update() {
    if (!playing_.clip) return;
    playing_.elapsed += Time::Delta();

    // A callback may play another clip, so each is called from a copy and `playing_` is read afresh after it.
    while (const Clip::Event* event = TakeDueEvent()) {
        if (const auto onEvent = playing_.callbacks.onEvent) onEvent(event->name);
    }
    if (playing_.clip && !playing_.loop && playing_.elapsed >= playing_.clip->length) {
        // Emptying the callbacks first makes completion fire once and keeps those of a clip that
        // onComplete plays. The finished clip stays and holds its last pose.
        if (const auto onComplete = std::exchange(playing_.callbacks, {}).onComplete) onComplete();
    }
}

const Clip::Event* SkeletonView::TakeDueEvent() {
    // A clip that has only just been played waits for its first frame.
    if (!playing_.clip || playing_.clip->events.empty() || playing_.elapsed == 0) return nullptr;
    const std::vector<Clip::Event>& events = playing_.clip->events;
    // The running count gives both lap and event. With two events and five raised, the next is
    // event 1 of lap 2; at 0.5 s in a clip of 1 s it is due at 2.5 s. A long frame therefore
    // catches up on each event it passed.
    const std::size_t lap = playing_.eventsRaised / events.size();
    if (lap > 0 && !playing_.loop) return nullptr;

    const Clip::Event& event = events[playing_.eventsRaised % events.size()];
    if (playing_.elapsed < static_cast<double>(lap) * playing_.clip->length + event.time) return nullptr;
    ++playing_.eventsRaised;
    return &event;
}

Pose SkeletonView::CurrentPose() const {
    if (!playing_.clip) return Pose(rig_ ? rig_->bones.size() : 0);

    const Clip& clip = *playing_.clip;
    double time = playing_.elapsed;
    // Only loops without events are shifted, since events are timed by the unshifted clock and
    // would drift from the motion. A clip played once runs past its length, where the curves hold
    // their last key.
    if (playing_.loop) time = std::fmod(time + (clip.events.empty() ? phase_ * clip.length : 0), clip.length);
    Pose pose = rig_->Sample(clip, static_cast<float>(time));

    if (playing_.elapsed < kCrossFadeSeconds) {
        // At 0.05 s the pose is half the old and half the new. An empty `from` skips the fade.
        const auto progress = static_cast<float>(playing_.elapsed / kCrossFadeSeconds);
        for (std::size_t i = 0; i < playing_.from.size(); ++i) pose[i] = Mix(playing_.from[i], pose[i], progress);
    }
    return pose;
}

void SkeletonView::Draw(Painter& painter) {
    if (puppet_) puppet_->Draw(painter, CurrentPose(), paint_);
}

}  // namespace vorak
