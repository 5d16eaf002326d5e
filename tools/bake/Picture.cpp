/*
 * Turns SVG files into self-contained SVG text and draws that text with librsvg. Reading a picture
 * parses it, replaces its includes by the pictures they name, each expanded in the same way, and
 * copies in the palette entries that it refers to. Only then are the size, slice and parts taken
 * from the tree and the tree saved as text. Rendering needs nothing but that text and the size, so
 * it can happen later and for one part at a time. Problems are thrown as runtime errors that begin
 * with the file's path.
 */
#include "Picture.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>
#include <librsvg/rsvg.h>

namespace fs = std::filesystem;

namespace vorak::bake {
namespace {

constexpr int kDeepestInclude = 8;
// In units of the viewBox, not in pixels.
constexpr double kLargestSide = 4096;

[[noreturn]] void Fail(const fs::path& file, std::string_view problem) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), problem));
}

pugi::xml_document Parse(const fs::path& file) {
    std::ifstream stream(file);
    if (!stream) Fail(file, "cannot be read");
    const std::string text(std::istreambuf_iterator<char>(stream), {});
    pugi::xml_document document;
    if (const auto result = document.load_buffer(text.data(), text.size()); !result) {
        const auto line = 1 + std::count(text.begin(), text.begin() + std::min(result.offset, std::ssize(text)), '\n');
        Fail(file, fmt::format("line {}: {}", line, result.description()));
    }
    if (!document.child("svg")) Fail(file, "the root is not <svg>");
    return document;
}

// Empty when the attribute is absent.
std::vector<double> Numbers(const fs::path& file, pugi::xml_attribute attribute, std::size_t count) {
    if (!attribute) return {};
    std::string text = attribute.value();
    // Lets both "0 0 64 64" and "0,0,64,64" pass.
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    std::vector<double> numbers(std::istream_iterator<double>(stream), {});
    if (numbers.size() != count) Fail(file, fmt::format("{} needs {} numbers", attribute.name(), count));
    return numbers;
}

// Visits an element before its children and skips text and other nodes that are not elements.
template <class Visitor>
void VisitElements(pugi::xml_node element, const Visitor& visit) {
    visit(element);
    for (pugi::xml_node child : element.children()) {
        if (child.type() == pugi::node_element) VisitElements(child, visit);
    }
}

// Calls `rename` with every id that is referred to at or below `root`, and puts its answer in that place.
template <class Rename>
void RewriteReferences(pugi::xml_node root, const Rename& rename) {
    // Takes an attribute or a text node, as both have value() and set_value().
    const auto rewriteUrls = [&](auto holder) {
        constexpr std::string_view kOpening = "url(#";
        if (std::string_view(holder.value()).find(kOpening) == std::string::npos) return;
        std::string text = holder.value();
        // The search goes on from the id just written, so a value with several references has each
        // one renamed: with the prefix "include1-", "url(#a) url(#b)" becomes "url(#include1-a)
        // url(#include1-b)".
        for (auto at = text.find(kOpening); at != std::string::npos; at = text.find(kOpening, at)) {
            at += kOpening.size();
            const std::string id = text.substr(at, text.find(')', at) - at);
            text.replace(at, id.size(), rename(id));
        }
        holder.set_value(text.c_str());
    };
    VisitElements(root, [&](pugi::xml_node element) {
        if (std::string_view(element.name()) == "style") rewriteUrls(element.first_child());
        for (pugi::xml_attribute attribute : element.attributes()) {
            // Matches "href" as well as "xlink:href". The '#' leaves out links to other files and
            // embedded data.
            if (std::string_view(attribute.name()).ends_with("href") && attribute.value()[0] == '#') {
                attribute.set_value(("#" + rename(attribute.value() + 1)).c_str());
            } else {
                rewriteUrls(attribute);
            }
        }
    });
}

// Removes the old attribute first, so that the name does not appear twice.
void SetAttribute(pugi::xml_node element, const char* name, const char* value) {
    element.remove_attribute(name);
    element.append_attribute(name) = value;
}

}  // namespace

Surface MakeSurface(int width, int height) {
    // A new image surface starts out fully transparent. Bitmap relies on this pixel format when it
    // reads the surface.
    return {cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy};
}

Surface Picture::Render(double scale, const std::string& part) const {
    // Rounded up to whole pixels: 101 x 33 units at a scale of 1.5 give 152 x 50.
    const RsvgRectangle viewport{0, 0, std::ceil(size.x * scale), std::ceil(size.y * scale)};
    Surface surface = MakeSurface(static_cast<int>(viewport.width), static_cast<int>(viewport.height));
    GError* error = nullptr;
    if (RsvgHandle* handle =
            rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error)) {
        cairo_t* cairo = cairo_create(surface.get());
        // A part is drawn at its place in the full viewport, so every part of a picture yields a
        // surface of the same size. A null id draws the whole picture.
        rsvg_handle_render_layer(handle, cairo, part.empty() ? nullptr : ("#" + part).c_str(), &viewport, &error);
        cairo_destroy(cairo);
        g_object_unref(handle);
    }
    if (error) {
        // Copied before the error is freed, because Fail throws and does not return.
        const std::string problem = error->message;
        g_error_free(error);
        Fail(file, problem);
    }
    return surface;
}

// `assets_` must be declared before `palette_`, whose initialiser uses it. The entries found below
// are handles into `palette_`, so they are valid only as long as it is.
PictureReader::PictureReader(fs::path assets) : assets_(std::move(assets)), palette_(Parse(assets_ / "palette.svg")) {
    for (pugi::xml_node group : palette_.child("svg").children("defs")) {
        for (pugi::xml_node entry : group.children()) {
            const std::string id = entry.attribute("id").value();
            if (!paletteEntries_.emplace(id, entry).second)
                Fail(assets_ / "palette.svg", "two entries are named " + id);
        }
    }
}

Picture PictureReader::Read(const fs::path& file) const {
    const pugi::xml_document document = Expand(file, 0);
    const pugi::xml_node root = document.child("svg");
    const auto view = Numbers(file, root.attribute("viewBox"), 4);
    // The viewBox holds the left, top, width and height, so only the last two are checked.
    if (view.empty() || std::min(view[2], view[3]) <= 0 || std::max(view[2], view[3]) > kLargestSide) {
        Fail(file, fmt::format("the root needs a viewBox of at most {0} x {0}", kLargestSide));
    }

    Picture picture{.file = file, .size = {view[2], view[3]}, .slice = Numbers(file, root.attribute("data-slice"), 4)};
    // The first and third numbers share the width, the second and fourth the height: in a 64 x 64
    // picture, "30 10 40 10" fails because 70 is more than 64.
    if (const auto& slice = picture.slice;
        !slice.empty() && (slice[0] + slice[2] > view[2] || slice[1] + slice[3] > view[3])) {
        Fail(file, "data-slice is larger than the picture");
    }
    if (root.attribute("data-parts").as_bool()) {
        // Only groups directly below the root count. An include there has become a group by now
        // and keeps its own id, so it can be a part too.
        for (pugi::xml_node group : root.children("g")) {
            if (!group.attribute("id")) continue;
            Picture::Part& part = picture.parts.emplace_back(Picture::Part{group.attribute("id").value()});
            const auto pivot = Numbers(file, group.attribute("data-pivot"), 2);
            // Makes the pivot relative to the upper left corner: with a viewBox of "-50 -100 100
            // 100", the pivot "0 -20" becomes (50, 80).
            if (!pivot.empty()) part.pivot = {pivot[0] - view[0], pivot[1] - view[1]};
        }
    }

    SetAttribute(root, "xmlns", "http://www.w3.org/2000/svg");
    // Elements copied from the palette may use the xlink prefix, which has to be declared on an
    // element around them.
    SetAttribute(root, "xmlns:xlink", "http://www.w3.org/1999/xlink");
    // The picture fills its whole pixels exactly.
    SetAttribute(root, "width", "100%");
    SetAttribute(root, "height", "100%");
    // Rounding up to whole pixels can change the proportions slightly, so both directions must be
    // free to scale apart.
    SetAttribute(root, "preserveAspectRatio", "none");
    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    picture.svg = std::move(text).str();
    return picture;
}

pugi::xml_document PictureReader::Expand(const fs::path& file, int depth) const {
    // The picture asked for has depth 0, so eight nested levels pass and the ninth fails. This is
    // what ends a circle of includes.
    if (depth > kDeepestInclude) Fail(file, "includes itself");
    pugi::xml_document document = Parse(file);
    // Puts this file's name before errors from deeper files, so that the message shows the chain
    // of includes. Parse stays outside, as its errors name the file already.
    try {
        int count = 0;
        // The list is complete before the tree changes, so copied content is not searched again;
        // it arrives with its own includes already expanded.
        for (const auto& found : document.select_nodes("//include")) {
            Include(found.node(), fmt::format("include{}-", ++count), depth);
        }
        // Comes after the includes, which bring along prefixed copies of the palette entries they
        // use.
        AddPalette(document.child("svg"));
    } catch (const std::runtime_error& error) {
        Fail(file, error.what());
    }
    return document;
}

// Turns the element into a group around the other picture, whose ids get a prefix so that they cannot clash.
void PictureReader::Include(pugi::xml_node element, const std::string& prefix, int depth) const {
    // The path is relative to the assets folder, not to the file that has the include.
    const pugi::xml_document other = Expand(assets_ / element.attribute("href").value(), depth + 1);
    element.set_name("g");
    element.remove_attribute("href");
    // A deep copy, since `other` is gone when this method returns.
    pugi::xml_node copy = element.append_copy(other.child("svg"));
    copy.set_name("g");
    // References and ids must get the same prefix, or the copy would lose its gradients and the
    // like. Nested includes add up, as in "include1-include2-glow".
    RewriteReferences(copy, [&](const std::string& id) { return prefix + id; });
    VisitElements(copy, [&](pugi::xml_node inner) {
        if (pugi::xml_attribute id = inner.attribute("id")) id = (prefix + id.value()).c_str();
    });
}

// Only what the picture uses, so that a new palette entry bakes nothing again. The picture's own ids win.
void PictureReader::AddPalette(pugi::xml_node root) const {
    std::set<std::string> known;
    std::vector<std::string> wanted;
    const auto scan = [&](pugi::xml_node tree) {
        VisitElements(tree, [&](pugi::xml_node element) { known.insert(element.attribute("id").value()); });
        // Gives each id back unchanged, so this only collects the references.
        RewriteReferences(tree, [&](const std::string& id) { return wanted.emplace_back(id); });
    };
    scan(root);
    pugi::xml_node definitions = root.append_child("defs");
    // A palette entry may refer to others, so each copy is scanned in turn. That also makes its id
    // known, which keeps repeated or circular references from being copied twice.
    while (!wanted.empty()) {
        const std::string id = std::move(wanted.back());
        wanted.pop_back();
        if (known.contains(id)) continue;
        const auto entry = paletteEntries_.find(id);
        if (entry == paletteEntries_.end()) throw std::runtime_error("#" + id + " is neither here nor in the palette");
        scan(definitions.append_copy(entry->second));
    }
}

std::vector<fs::path> FindPictures(const fs::path& path) {
    // A file named directly is taken whatever its extension, while a path that does not exist
    // gives an empty list.
    if (fs::is_regular_file(path)) return {path};
    std::vector<fs::path> files;
    if (!fs::is_directory(path)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(path)) {
        if (entry.path().extension() == ".svg") files.push_back(entry.path());
    }
    // Directories are listed in no fixed order, so sorting makes the result repeatable.
    std::ranges::sort(files);
    return files;
}

}  // namespace vorak::bake
