/*
 * Reads rigs from XML and keeps each loaded one for the life of the program. Load finds the file
 * and hands its text to Parse, which runs a RigReader over it; a base rig leads back into Load.
 * The reader works in document order, so bones must come before the tracks that name them, and a
 * clip before those modelled on it. A fault throws with origin and line.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

#include "engine/figure/Rig.h"
#include "platform/Files.h"
#include "platform/Paths.h"

namespace vorak {
namespace {

// In seconds.
constexpr float kShortestClip = 0.001f;

// Serves for one Read, which moves the rig out. It holds views only, so the text and the origin
// must outlive it.
class RigReader {
public:
    RigReader(std::string_view xml, std::string_view origin) : xml_(xml), origin_(origin) {}

    Rig Read() {
        pugi::xml_document document;
        const pugi::xml_parse_result parsed = document.load_buffer(xml_.data(), xml_.size());
        if (!parsed) Fail(parsed.offset, parsed.description());

        const pugi::xml_node root = document.document_element();
        Expect(root, "Rig", {"base"});
        // Starts from a copy of the base. Its bones keep their indexes because new ones are
        // appended, so the tracks of inherited clips still point at the right bones.
        if (const auto base = root.attribute("base")) rig_ = Rig::Load(base.value());
        for (const pugi::xml_node element : root.children()) {
            if (Is(element, "Bone")) {
                ReadBone(element, std::nullopt);
            } else {
                // Takes every other element too; the Expect in ReadClip refuses what is not a
                // Clip.
                ReadClip(element);
            }
        }
        return std::move(rig_);
    }

private:
    static bool Is(pugi::xml_node element, std::string_view name) { return element.name() == name; }

    [[noreturn]] void Fail(std::ptrdiff_t offset, std::string_view problem) const {
        const auto line = std::ranges::count(xml_.substr(0, static_cast<std::size_t>(offset)), '\n') + 1;
        throw std::runtime_error(fmt::format("{}:{}: {}", origin_, line, problem));
    }
    [[noreturn]] void Fail(pugi::xml_node element, std::string_view problem) const {
        Fail(element.offset_debug(), problem);
    }

    // Checks the element's own name and attributes, so a misspelt attribute is an error instead of
    // being silently left at its default. Children are checked when they are read.
    void Expect(pugi::xml_node element, std::string_view name, std::initializer_list<std::string_view> known) const {
        if (!Is(element, name)) Fail(element, fmt::format("unexpected <{}>", element.name()));
        for (const pugi::xml_attribute attribute : element.attributes()) {
            if (std::ranges::find(known, attribute.name()) == known.end()) {
                Fail(element, fmt::format("unknown attribute \"{}\"", attribute.name()));
            }
        }
    }

    void ReadBone(pugi::xml_node element, std::optional<std::size_t> parent) {
        Expect(element, "Bone", {"name"});
        const std::string name = element.attribute("name").value();
        // The search includes the bones of the base, so a rig cannot declare an inherited bone
        // again.
        if (name.empty() || rig_.FindBone(name)) Fail(element, "a bone needs a name of its own");
        const std::size_t index = rig_.bones.size();
        // Stored before its children are read, which gives them a valid parent index and keeps
        // parents ahead of children, as Puppet needs.
        rig_.bones.push_back({name, parent});
        for (const pugi::xml_node child : element.children()) ReadBone(child, index);
    }

    void ReadClip(pugi::xml_node element) {
        Expect(element, "Clip", {"name", "length", "like"});
        Clip clip;
        if (const auto like = element.attribute("like")) {
            const Clip* model = rig_.FindClip(like.value());
            if (!model) Fail(element, fmt::format("no clip \"{}\"", like.value()));
            // A full copy, length included. Tracks read below are appended to the model's, and
            // since Sample lets the later track hold, a new one replaces all four curves of its
            // bone.
            clip = *model;
        } else {
            // A missing length reads as 0 and is refused below.
            clip.length = element.attribute("length").as_float();
        }
        // Events are raised lap by lap, so a clip without a finite length would raise them without end.
        if (!(clip.length >= kShortestClip) || !std::isfinite(clip.length)) Fail(element, "a clip needs a length");

        for (const pugi::xml_node child : element.children()) {
            if (Is(child, "Event")) {
                const Clip::Event event = ReadEvent(child, clip.length);
                // Keeps the events in order of time, as playback expects. Of two at the same time,
                // the one read later comes second, after any inherited from the model.
                clip.events.insert(std::ranges::upper_bound(clip.events, event.time, {}, &Clip::Event::time), event);
            } else {
                clip.tracks.push_back(ReadTrack(child, clip.length));
            }
        }
        // Replaces a clip of the same name, so a rig can override one of its base, even with a
        // clip that is `like` the one it replaces.
        rig_.clips[element.attribute("name").value()] = std::move(clip);
    }

    Clip::Event ReadEvent(pugi::xml_node element, float length) const {
        Expect(element, "Event", {"at", "name"});
        // The default of -1 makes a missing time fail the range check, and the negated form
        // refuses NaN as well.
        const float time = element.attribute("at").as_float(-1);
        if (!(time >= 0 && time <= length)) Fail(element, "the event lies outside its clip");
        return {time, element.attribute("name").value()};
    }

    Clip::Track ReadTrack(pugi::xml_node element, float length) const {
        Expect(element, "Track", {"bone", "move", "turn", "scale", "alpha"});
        const auto bone = rig_.FindBone(element.attribute("bone").value());
        if (!bone) Fail(element, fmt::format("no bone \"{}\"", element.attribute("bone").value()));
        return {.bone = *bone,
                .move = ReadCurve(element, "move", 0, length),
                .turn = ReadCurve(element, "turn", 0, length),
                .scale = ReadCurve(element, "scale", 1, length),
                .alpha = ReadCurve(element, "alpha", 1, length)};
    }

    // Reads keys separated by semicolons. An absent attribute yields no keys and so a single one
    // at rest, which means Curve::At has a key to return.
    Curve ReadCurve(pugi::xml_node track, const char* attribute, float rest, float length) const {
        Curve curve;
        std::istringstream keys(track.attribute(attribute).value());
        for (std::string text; std::getline(keys, text, ';');) {
            const std::optional<Curve::Key> key = ParseKey(text);
            if (!key) Fail(track, fmt::format("malformed key \"{}\"", text));
            // Times must strictly rise, since Curve::At divides by the distance between
            // neighbouring keys.
            if (key->time > length || (!curve.keys.empty() && key->time <= curve.keys.back().time)) {
                Fail(track, fmt::format("key \"{}\" is out of order or past the end", text));
            }
            curve.keys.push_back(*key);
        }
        if (curve.keys.empty() || curve.keys.front().time > 0) {
            // With rest 0, a curve whose first key is 5 at 0.2 s starts at 0 and moves to 5 with
            // that key's ease.
            curve.keys.insert(curve.keys.begin(), Curve::Key{.time = 0, .value = {rest, rest}});
        }
        return curve;
    }

    // "time: x [y] [ease]"
    static std::optional<Curve::Key> ParseKey(const std::string& text) {
        std::istringstream in(text);
        Curve::Key key;
        char colon = 0;
        if (!(in >> key.time >> colon >> key.value.x) || colon != ':' || key.time < 0) return std::nullopt;
        // One number serves both axes: "0.5: 2" gives (2, 2), "0.5: 2 3" gives (2, 3).
        key.value.y = key.value.x;
        // After x, a letter starts the ease and the end of the text ends the key; anything else
        // has to parse as y.
        const bool hasY = !std::isalpha((in >> std::ws).peek()) && !in.eof();
        if (hasY && !(in >> key.value.y)) return std::nullopt;
        if (std::string word; in >> word) {
            const std::optional<Ease> ease = ParseEase(word);
            if (!ease || in >> word) return std::nullopt;
            key.ease = *ease;
        }
        return key;
    }

    std::string_view xml_;
    std::string_view origin_;
    Rig rig_;
};

}  // namespace

Rig Rig::Parse(std::string_view xml, std::string_view origin) {
    return RigReader(xml, origin).Read();
}

// Entries of a std::map stay where they are when others are added, so the reference remains valid
// and callers may keep pointers to the rig.
const Rig& Rig::Load(std::string_view name) {
    static std::map<std::string, Rig, std::less<>> loaded;
    if (const auto found = loaded.find(name); found != loaded.end()) return found->second;

    const std::string file = fmt::format("6_Figure/Rig/{}.xml", name);
    const std::optional<std::string> xml = Files::Read(Paths::Assets() / file);
    if (!xml) throw std::runtime_error(fmt::format("Missing rig {}", file));

    // A rig that is its own base, however far round, would be read without end.
    static std::vector<std::string> reading;
    // If A is based on B and B on A, `reading` holds A and B when A is asked for again.
    if (std::ranges::count(reading, name) > 0) throw std::runtime_error(fmt::format("{} is its own base", file));
    reading.emplace_back(name);
    try {
        Rig rig = Parse(*xml, file);
        reading.pop_back();
        // Stored only once parsed, so a rig that failed is read again at the next request.
        return loaded.emplace(name, std::move(rig)).first->second;
    } catch (...) {
        // Without this, a later attempt at the rig would be taken for a cycle.
        reading.pop_back();
        throw;
    }
}

}  // namespace vorak
