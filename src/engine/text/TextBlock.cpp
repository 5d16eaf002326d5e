/*
 * Turns tagged text into placed glyph runs and icons that fit a box. The constructor has Shape
 * give the text and its attributes to one Pango layout, then calls Arrange with one font size
 * after another. Arrange sets the wrap width, measures the lines that Pango returns and hands each
 * run to PlaceRun, which files it as glyphs or as an icon. The runs point into the layout's lines,
 * so they last only until the layout changes, and each Arrange collects them afresh.
 */
#include "engine/text/TextBlock.h"

#include <pango/pangocairo.h>

#include "engine/text/Utf8.h"
#include "platform/Log.h"

namespace vorak {
namespace {

// In font sizes. Lines are measured by these and not by the fonts, so that every language takes the same room.
constexpr float kLineHeight = 1.2f;
// How far the middle of the capitals lies above the baseline. It puts the baseline 0.6 + 0.36 =
// 0.96 font sizes below the line's top.
constexpr float kCapitalMiddle = 0.36f;
constexpr float kIconHeight = 1.2f;
constexpr float kIconGap = 0.06f;
// The room above and below the letters, which may stick out of the box.
constexpr float kLeading = 0.2f;

constexpr float kUsualShrink = 0.6f;
// Each step halves the range: from 16.8 to 28, five steps leave a gap of 0.35.
constexpr int kShrinkSteps = 5;
constexpr float kTolerance = 0.05f;
constexpr float kWidestLine = 1e9f;

struct Typeface {
    const char* language;
    const char* families;
};
// Indexed by TextStyle::Language, so the order must be that of the enum; the same holds for
// kWeights and Weight.
constexpr std::array kTypefaces{Typeface{"en", "Lato,Noto Sans CJK KR"}, Typeface{"ko", "Lato,Noto Sans CJK KR"},
                                Typeface{"ja", "Lato,Noto Sans CJK JP"}, Typeface{"zh-cn", "Lato,Noto Sans CJK SC"},
                                Typeface{"zh-tw", "Lato,Noto Sans CJK TC"}};
constexpr std::array kWeights{PANGO_WEIGHT_NORMAL, PANGO_WEIGHT_BOLD, PANGO_WEIGHT_HEAVY};

PangoContext* Context() {
    static PangoContext* const context = [] {
        PangoContext* made = pango_font_map_create_context(pango_cairo_font_map_get_default());
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        // With hinting and rounding off, widths grow in proportion to the size. That is what lets
        // a layout made at size 100 be scaled to any other.
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(made, options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(made, false);
        pango_context_set_language(made, pango_language_from_string("en"));
        return made;
    }();
    return context;
}

const Sprite* FindIcon(const std::string& name) {
    const Sprite* sprite = Sprites::Find(name);
    return sprite ? sprite : Sprites::Find("SkillIcon_Atlas/" + name);
}

// In font sizes.
float IconWidth(const Sprite& sprite) {
    return kIconHeight * sprite.size.x / sprite.size.y;
}

PangoGlyphItem& RunOf(const GSList* link) {
    return *static_cast<PangoGlyphItem*>(link->data);
}

}  // namespace

TextBlock::TextBlock(std::string_view tagged, const TextStyle& style, Vec2 box)
    : rich_(RichText::Parse(tagged, style.fontSize)),
      style_(style),
      layout_(pango_layout_new(Context()), g_object_unref) {
    ++count;
    Shape();
    if (Arrange(style.fontSize, box)) return;

    // With no minimum, size 28 may go down to 16.8. A minimum above the font size is cut back to
    // it, so this never enlarges.
    float fitting = std::min(style.minFontSize > 0 ? style.minFontSize : style.fontSize * kUsualShrink, style.fontSize);
    if (!Arrange(fitting, box)) {
        // Words are broken only when shrinking is not enough.
        pango_layout_set_wrap(layout_.get(), PANGO_WRAP_WORD_CHAR);
        overflows_ = !Arrange(fitting, box);
        return;
    }
    float tooLarge = style.fontSize;
    // `fitting` has passed Arrange and `tooLarge` has failed. Between 16.8 and 28 the first try is
    // 22.4, then 25.2 if that fitted or 19.6 if not.
    for (int step = 0; step < kShrinkSteps; ++step) {
        const float middle = (fitting + tooLarge) / 2;
        (Arrange(middle, box) ? fitting : tooLarge) = middle;
    }
    // The last try may have failed, and its runs and size would otherwise stay in place.
    if (fontSize_ != fitting) Arrange(fitting, box);
}

void TextBlock::Shape() {
    const Typeface& typeface = kTypefaces.at(static_cast<std::size_t>(style_.language));
    // An attribute covers the whole text unless `add` narrows it to the bytes of a span.
    PangoAttrList* attributes = pango_attr_list_new();
    pango_attr_list_insert(attributes, pango_attr_language_new(pango_language_from_string(typeface.language)));
    pango_attr_list_insert(attributes, pango_attr_family_new(typeface.families));
    pango_attr_list_insert(attributes, pango_attr_weight_new(kWeights.at(static_cast<std::size_t>(style_.weight))));
    pango_attr_list_insert(attributes, pango_attr_size_new_absolute(pango_units_from_double(kShapingSize)));
    pango_attr_list_insert(attributes, pango_attr_insert_hyphens_new(false));

    // Neighbouring spans get different numbers even where the count wraps from 65535 to 0.
    for (guint16 number = 0; const RichText::Span& span : rich_.spans) {
        const auto add = [&](PangoAttribute* attribute) {
            // Null when the text library is missing.
            if (!attribute) return;
            attribute->start_index = static_cast<guint>(span.begin);
            attribute->end_index = static_cast<guint>(span.end);
            pango_attr_list_insert(attributes, attribute);
        };
        // A colour of its own, which is never drawn, makes every span a run of its own.
        add(pango_attr_foreground_new(++number, 0, 0));
        if (span.scale != 1) add(pango_attr_size_new_absolute(pango_units_from_double(kShapingSize * span.scale)));
        if (span.sprite.empty()) continue;

        const Sprite* sprite = FindIcon(span.sprite);
        if (!sprite) Log::Warning(fmt::format("a text shows the missing sprite \"{}\"", span.sprite));
        lacksSprite_ |= !sprite;
        // A square sprite at scale 1 reserves (1.2 + 2 * 0.06) * 100 = 132. A missing one takes no
        // width.
        const float width = sprite ? (IconWidth(*sprite) + 2 * kIconGap) * kShapingSize * span.scale : 0;
        const PangoRectangle room{0, 0, pango_units_from_double(width), 0};
        add(pango_attr_shape_new(&room, &room));
    }
    pango_layout_set_text(layout_.get(), rich_.text.data(), static_cast<int>(rich_.text.size()));
    pango_layout_set_attributes(layout_.get(), attributes);
    // The layout holds its own reference, so this gives up only ours.
    pango_attr_list_unref(attributes);
}

bool TextBlock::Arrange(float fontSize, Vec2 box) {
    // Set first, since UnitsPerPangoUnit and Outline both read it.
    fontSize_ = fontSize;
    const float unit = UnitsPerPangoUnit();
    if (style_.wrap && std::isfinite(box.x)) {
        // The box is converted to the shaping size: at font size 50 with no outline, 200 units
        // become about 400 there. Pango takes a negative width as no wrapping, hence the lower
        // bound; the upper one keeps the cast within an int.
        const float width = std::clamp((box.x - 2 * Outline() + kTolerance / 2) / unit, 1.f, kWidestLine);
        pango_layout_set_width(layout_.get(), static_cast<int>(width));
    }

    struct Line {
        const GSList* runs = nullptr;
        float width = 0;
        float scale = 0;
    };
    const auto widthOf = [unit](const PangoGlyphItem& run) {
        return static_cast<float>(pango_glyph_string_get_width(run.glyphs)) * unit;
    };
    std::vector<Line> lines;
    float widest = 0;
    for (const GSList* link = pango_layout_get_lines_readonly(layout_.get()); link; link = link->next) {
        Line& line = lines.emplace_back(Line{static_cast<PangoLayoutLine*>(link->data)->runs});
        for (const GSList* run = line.runs; run; run = run->next) {
            line.width += widthOf(RunOf(run));
            line.scale = std::max(line.scale, rich_.SpanAt(RunOf(run).item->offset).scale);
        }
        widest = std::max(widest, line.width);
    }

    runs_.clear();
    icons_.clear();
    size_ = {widest + 2 * Outline(), 0};
    float top = 0;
    for (const Line& line : lines) {
        // A line without runs has scale 0 and would collapse, so it counts as 1.
        const float em = fontSize * (line.runs ? line.scale : 1);
        // Left, Center and Right are 0, 1 and 2, which puts 0, a half or all of the spare width
        // before the line.
        Vec2 pen{Outline() + (widest - line.width) * static_cast<float>(style_.align) / 2,
                 top + em * (kLineHeight / 2 + kCapitalMiddle)};
        for (const GSList* run = line.runs; run; run = run->next) {
            PlaceRun(RunOf(run), pen);
            pen.x += widthOf(RunOf(run));
        }
        // Spacing counts between lines but not after the last: two lines of size 20 at spacing 1.5
        // are 36 + 24 = 60 high.
        size_.y = top + em * kLineHeight;
        top += em * kLineHeight * style_.lineSpacing;
    }
    // One line of size 20 measures 24 but is accepted by a box 20 high.
    return size_.x <= box.x + kTolerance && size_.y - kLeading * fontSize <= box.y + kTolerance;
}

void TextBlock::PlaceRun(PangoGlyphItem& run, Vec2 origin) {
    const RichText::Span& span = rich_.SpanAt(run.item->offset);
    if (span.sprite.empty()) {
        runs_.push_back({&run, origin, span.color});
    } else if (const Sprite* sprite = FindIcon(span.sprite)) {
        const float em = fontSize_ * span.scale;
        // The icon's top is 0.96 em above the baseline, so it fills a line of its own scale from
        // top to bottom.
        const Vec2 corner = origin + Vec2{kIconGap, -kCapitalMiddle - kIconHeight / 2} * em;
        icons_.push_back({sprite, {corner, corner + Vec2{IconWidth(*sprite), kIconHeight} * em}});
    }
}

float TextBlock::UnitsPerPangoUnit() const {
    return fontSize_ / kShapingSize / PANGO_SCALE;
}

bool TextBlock::LacksGlyph() const {
    return lacksSprite_ || pango_layout_get_unknown_glyphs_count(layout_.get()) > 0;
}

float TextBlock::CaretX(std::size_t byte) const {
    int x = 0;
    pango_layout_index_to_line_x(layout_.get(), static_cast<int>(std::min(byte, rich_.text.size())), false, nullptr,
                                 &x);
    return Outline() + static_cast<float>(x) * UnitsPerPangoUnit();
}

float TextBlock::Baseline() const {
    return fontSize_ * (kLineHeight / 2 + kCapitalMiddle);
}

std::size_t TextBlock::ByteAt(float x) const {
    std::size_t nearest = 0;
    // Tries the caret after every character, so the result is a character boundary. A tie keeps
    // the earlier one, and empty text gives 0.
    for (std::size_t byte = 0; byte < rich_.text.size();) {
        byte = Utf8::Next(rich_.text, byte);
        if (std::abs(CaretX(byte) - x) < std::abs(CaretX(nearest) - x)) nearest = byte;
    }
    return nearest;
}

}  // namespace vorak
