/*
 * Expands template files into trees of Blueprints. Document reads and keeps the XML, and Expand
 * walks its elements: it fills in parameters, drops what a condition rules out, and hands Repeat
 * and Slot to their own functions. An element that stands for another file goes through ExpandUse,
 * which expands that file in a Scope of its own and lays the user's attributes, components and
 * children over the resulting root. ExpandUse and Expand call each other, with a depth count to
 * stop circles. Load keeps its results by path, so a template is expanded once however often it is
 * made.
 */
#include "engine/templates/Blueprint.h"

#include <deque>
#include <fstream>
#include <map>
#include <ranges>
#include <sstream>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "platform/Paths.h"

namespace vorak {
namespace {

using Entry = Attributes::Entry;

// Bounds both chains that could run in a circle: styles based on styles, and templates using
// templates.
constexpr int kDeepestNesting = 32;

std::filesystem::path FileOf(std::string_view path) {
    return Paths::Assets() / "4_Prefab" / fmt::format("{}.xml", path);
}

std::string BaseName(std::string_view path) {
    return std::string(path.substr(path.rfind('/') + 1));
}

std::vector<std::string> Words(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

// One parsed XML file, with the offsets of its line ends, so that an element's offset can be
// turned into a line number for messages.
class Document {
public:
    Document(std::string path, std::string_view text) : path_(std::move(path)) {
        // Gathered before parsing, because a parse error already needs Place.
        for (auto at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', at + 1)) {
            lineEnds_.push_back(static_cast<std::ptrdiff_t>(at));
        }
        const auto result = xml_.load_buffer(text.data(), text.size());
        if (!result) throw TemplateError(fmt::format("{}: {}", Place(result.offset), result.description()));
    }

    static std::map<std::string, std::unique_ptr<Document>>& Opened() {
        static std::map<std::string, std::unique_ptr<Document>> opened;
        return opened;
    }

    // Null when there is no such file.
    static const Document* Open(const std::string& path) {
        auto& opened = Opened();
        // A missing file is remembered as null, so the lookup made for plain component tags goes
        // to the disk once per tag.
        if (const auto known = opened.find(path); known != opened.end()) return known->second.get();
        std::unique_ptr<Document> document;
        if (std::ifstream file(FileOf(path)); file) {
            document = std::make_unique<Document>(path, std::string(std::istreambuf_iterator<char>(file), {}));
        }
        return opened.emplace(path, std::move(document)).first->second.get();
    }

    const std::string& Path() const { return path_; }
    pugi::xml_node Top() const { return xml_.document_element(); }
    std::string Place(std::ptrdiff_t offset) const {
        return fmt::format("{}.xml:{}", path_, std::ranges::lower_bound(lineEnds_, offset) - lineEnds_.begin() + 1);
    }

private:
    std::string path_;
    std::vector<std::ptrdiff_t> lineEnds_;
    pugi::xml_document xml_;
};

// What the elements of one use of one file can refer to.
struct Scope {
    const Document* document = nullptr;
    std::map<std::string, std::string, std::less<>> parameters;
    // The user's children that no Slot has taken yet.
    std::vector<Blueprint>* guests = nullptr;
    // How many uses deep this file is; ExpandUse checks it against kDeepestNesting.
    int depth = 0;
};

// Replaces {name} by the parameter's value: "item{n}" with n = 3 gives "item3". An unclosed brace
// leaves the rest as it stands.
std::string Substitute(std::string text, const Scope& scope) {
    for (auto open = text.find('{'); open != std::string::npos; open = text.find('{', open)) {
        const auto close = text.find('}', open);
        if (close == std::string::npos) break;
        const auto parameter = scope.parameters.find(std::string_view(text).substr(open + 1, close - open - 1));
        if (parameter == scope.parameters.end()) {
            // An unknown name stays, and the search goes on just behind its brace, so "{a{n}}"
            // with n = 3 becomes "{a3}".
            ++open;
        } else {
            text.replace(open, close - open + 1, parameter->second);
            // Steps over the inserted value, so braces inside it are not substituted again and
            // cannot cause an endless loop.
            open += parameter->second.size();
        }
    }
    return text;
}

Entry* EntryOf(Attributes& attributes, std::string_view name) {
    const auto found = std::ranges::find(attributes.entries, name, &Entry::name);
    return found == attributes.entries.end() ? nullptr : &*found;
}

// Removes the entry along with reading it, so it neither reaches the node nor counts as unread.
// Nothing means absent, which differs from an empty value.
std::optional<std::string> Take(Attributes& attributes, std::string_view name) {
    Entry* entry = EntryOf(attributes, name);
    if (!entry) return std::nullopt;
    std::string value = std::move(entry->value);
    attributes.entries.erase(attributes.entries.begin() + (entry - attributes.entries.data()));
    return value;
}

// Empty is false, so if="{flag}" drops the element when flag was not given. Other words, even "0",
// are true.
bool IsTrue(const std::string& value) {
    return !value.empty() && value != "false";
}

// Adds what the element does not say itself. A style may hold more than one element needs, so its entries count as
// read.
void ApplyStyles(Attributes& attributes, const std::string& names, int depth = 0) {
    if (depth > kDeepestNesting) attributes.Fail("styles are based on each other in a circle");
    const auto words = Words(names);
    // Runs from the last name to the first, because an entry that exists is not replaced: in "a b"
    // the values of b beat those of a, and the element's own beat both.
    for (const std::string& name : std::views::reverse(words)) {
        const Document* styles = Document::Open("Kit/Styles");
        const auto style =
            styles ? styles->Top().find_child_by_attribute("Style", "name", name.c_str()) : pugi::xml_node();
        if (!style) attributes.Fail(fmt::format("there is no style \"{}\"", name));
        for (const auto attribute : style.attributes()) {
            const std::string key = attribute.name();
            if (key == "name" || key == "base" || EntryOf(attributes, key)) continue;
            attributes.entries.push_back({key, attribute.value(), true});
        }
        // The base comes after the style's own entries, which therefore win. A style without a
        // base passes an empty list, and that ends the recursion.
        ApplyStyles(attributes, style.attribute("base").value(), depth + 1);
    }
}

void Expand(pugi::xml_node element, const Scope& scope, std::vector<Blueprint>& out);

void ExpandChildren(pugi::xml_node element, const Scope& scope, std::vector<Blueprint>& out) {
    for (const auto child : element.children()) {
        if (child.type() == pugi::node_element) Expand(child, scope, out);
    }
}

// The scope is a copy, so i and n are gone again afterwards and a nested Repeat hides the outer
// ones. From 2 with a count of 3, i runs 2, 3, 4 and n runs 3, 4, 5.
void ExpandRepeat(pugi::xml_node element, const Attributes& attributes, Scope scope, std::vector<Blueprint>& out) {
    const int from = attributes.GetInt("from", 0);
    for (int i = from; i < from + attributes.GetInt("count", 0); ++i) {
        scope.parameters["i"] = std::to_string(i);
        scope.parameters["n"] = std::to_string(i + 1);
        ExpandChildren(element, scope, out);
    }
}

void FillSlot(const std::string& slot, std::vector<Blueprint>& guests, std::vector<Blueprint>& out) {
    // Moves the guests for this slot to the back and keeps the order within both groups. They
    // leave the list for good, so a second Slot of the same name stays empty.
    const auto taken =
        std::ranges::stable_partition(guests, [&](const Blueprint& guest) { return guest.slot != slot; });
    for (Blueprint& guest : taken) {
        // The name has served. If this Slot lies inside the use of another piece, the guest counts
        // as unnamed there.
        guest.slot.clear();
        out.push_back(std::move(guest));
    }
    guests.erase(taken.begin(), taken.end());
}

// The root of `document`, as `user` asks for it.
Blueprint ExpandUse(const Document& document, Blueprint user, int depth) {
    Attributes& given = user.attributes;
    if (depth > kDeepestNesting) given.Fail("templates use each other in a circle");

    Scope scope{&document, {}, &user.children, depth + 1};
    const auto top = document.Top();
    const bool isPiece = std::string_view(top.name()) == "Piece";
    // A piece that declares a style parameter takes the style itself, below. Otherwise it is
    // applied here, before the parameters are read, so a style can supply those too.
    if (!isPiece || !top.attribute("style")) ApplyStyles(given, Take(given, "style").value_or(""));

    std::vector<Blueprint> roots;
    if (isPiece) {
        for (const auto parameter : top.attributes()) {
            // Taken out of the given attributes, so a parameter does not also land on the root.
            // The piece's own attribute value is the default.
            scope.parameters[parameter.name()] = Take(given, parameter.name()).value_or(parameter.value());
        }
        ExpandChildren(top, scope, roots);
    } else {
        Expand(top, scope, roots);
    }
    // Conditions and repeats at the top can leave none or several.
    if (roots.size() != 1) given.Fail(document.Path() + " must make exactly one root");

    Blueprint root = std::move(roots.front());
    // Unnamed guests that no Slot took become children of the root. Named ones left over are an
    // error, which catches a misspelt slot.
    FillSlot("", user.children, root.children);
    if (!user.children.empty()) given.Fail(document.Path() + " has no slot \"" + user.children.front().slot + "\"");

    // The root's own width and height would override the user's size when the node is placed, so
    // they give way.
    if (EntryOf(given, "size")) {
        Take(root.attributes, "width");
        Take(root.attributes, "height");
    }
    // The user's value replaces the root's of the same name.
    for (Entry& entry : given.entries) {
        Take(root.attributes, entry.name);
        root.attributes.entries.push_back(std::move(entry));
    }
    // Later errors then point to the place of use. At the outermost level there is no user, and
    // the root keeps its own origin.
    if (!given.origin.empty()) root.attributes.origin = given.origin;
    root.components.insert(root.components.end(), user.components.begin(), user.components.end());
    root.name = BaseName(document.Path());
    root.slot = user.slot;
    return root;
}

// The file that an element stands for; null when it is a node or a component.
const Document* UsedBy(const std::string& tag, Attributes& attributes, const Scope& scope) {
    if (tag != "Use") {
        const Document* piece = Document::Open("Kit/" + tag);
        // Inside the file of a piece, its own tag means the component of that name, not the piece
        // again.
        return piece == scope.document ? nullptr : piece;
    }
    const std::string path = Take(attributes, "template").value_or("");
    const Document* used = Document::Open(path);
    if (!used) attributes.Fail(fmt::format("there is no template \"{}\"", path));
    return used;
}

void Expand(pugi::xml_node element, const Scope& scope, std::vector<Blueprint>& out) {
    const std::string tag = element.name();
    Blueprint made{.name = tag};
    Attributes& attributes = made.attributes;
    attributes.origin = scope.document->Place(element.offset_debug());
    for (const auto attribute : element.attributes()) {
        attributes.entries.push_back({attribute.name(), Substitute(attribute.value(), scope)});
    }
    // Checked before the children are expanded, so a dropped element takes its subtree with it.
    if (!IsTrue(Take(attributes, "if").value_or("true")) || IsTrue(Take(attributes, "unless").value_or(""))) return;
    if (tag == "Repeat") return ExpandRepeat(element, attributes, scope, out);
    if (tag == "Slot") return FillSlot(attributes.GetString("name"), *scope.guests, out);

    made.slot = Take(attributes, "slot").value_or("");
    made.components = Words(Take(attributes, "component").value_or(""));
    // Expanded in the scope of the file they are written in, before the piece is entered, so their
    // parameters are this file's and not the piece's.
    ExpandChildren(element, scope, made.children);
    if (const Document* used = UsedBy(tag, attributes, scope)) {
        out.push_back(ExpandUse(*used, std::move(made), scope.depth));
        return;
    }
    // Only reached by nodes and components; for a used file ExpandUse decides what the style
    // means.
    ApplyStyles(attributes, Take(attributes, "style").value_or(""));
    // The tag itself is the first component, ahead of those listed in the component attribute.
    // "Node" stands for a node without one.
    if (tag != "Node") made.components.insert(made.components.begin(), tag);
    out.push_back(std::move(made));
}

}  // namespace

const Blueprint& Blueprint::Load(std::string_view path) {
    static std::map<std::string, Blueprint, std::less<>> loaded;
    if (const auto known = loaded.find(path); known != loaded.end()) return known->second;
    const Document* document = Document::Open(std::string(path));
    if (!document) throw TemplateError(fmt::format("there is no template \"{}\"", path));
    // Map entries stay where they are as others are added, so the reference remains good. A failed
    // expansion throws before anything is stored.
    return loaded.emplace(path, ExpandUse(*document, {}, 0)).first->second;
}

const Blueprint& Blueprint::Parse(std::string_view xml) {
    // A deque does not move its elements when it grows at the end, so earlier references hold. The
    // same text parsed twice is expanded and kept twice.
    static std::deque<Blueprint> parsed;
    return parsed.emplace_back(ExpandUse(Document("Inline", xml), {}, 0));
}

void Blueprint::Define(const std::string& path, std::string_view xml) {
    // Replaces the document for later expansions. A Blueprint that Load already holds for this
    // path stays as it is, so define before the first Load.
    Document::Opened()[path] = std::make_unique<Document>(path, xml);
}

bool Blueprint::Exists(std::string_view path) {
    return Document::Open(std::string(path)) != nullptr;
}

}  // namespace vorak
