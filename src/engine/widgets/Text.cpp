/*
 * Keeps one laid-out copy of the tagged text and serves drawing, measuring and caret queries from
 * it. LayOut is the single way to that copy and makes it on first need. SetText and a changed font
 * size drop it, while LayOut itself notices a new box or language. BeforeArrange feeds the
 * measured size back to the node on the axes that fit the text, and Draw then places the block in
 * the node's box.
 */
#include "engine/widgets/Text.h"

#include "engine/templates/Attributes.h"
#include "engine/templates/Templates.h"
#include "engine/text/TextBlock.h"
#include "engine/text/TextRaster.h"

namespace vorak {
namespace {

constexpr float kCaretWidth = 2.5f;
// The underline's distance below the baseline and its thickness, in font sizes, and at least that thick.
constexpr float kUnderlineDrop = 0.1f;
constexpr float kUnderlineWidth = 0.07f;
constexpr float kThinnestUnderline = 1.5f;
constexpr float kSmallestFont = 1;

Vec2 RoundedUp(Vec2 size) {
    return {std::ceil(size.x), std::ceil(size.y)};
}

}  // namespace

VORAK_COMPONENT(Text);

// A finished layout with the limits it was made for, which LayOut compares with the present ones.
// The raster is built from the block, so the block must stay declared before it.
struct Text::Laid {
    Laid(std::string_view text, const TextStyle& style, Vec2 limits) : box(limits), block(text, style, limits) {}

    Vec2 box;
    TextBlock block;
    TextRaster raster{block};
};

Text::Text() = default;

// Defined here because destroying the unique_ptr needs Laid to be complete, and the header only
// declares it.
Text::~Text() = default;

void Text::Configure(const Attributes& attributes) {
    Graphic::Configure(attributes);
    text_ = attributes.GetText("text");
    fit_ = attributes.GetEnum("fit", {"none", "width", "height", "both"}, fit_);
    maxWidth_ = attributes.GetFloat("maxWidth", maxWidth_);
    verticalAlign_ = attributes.GetEnum("valign", {"top", "middle", "bottom"}, verticalAlign_);
    outlineColor_ = attributes.GetColor("outlineColor", outlineColor_);
    SetFontSize(attributes.GetFloat("fontSize", style_.fontSize));
    style_.minFontSize = attributes.GetFloat("minFontSize", style_.minFontSize);
    style_.weight = attributes.GetEnum("weight", {"regular", "bold", "black"}, style_.weight);
    style_.align = attributes.GetEnum("align", {"left", "center", "right"}, style_.align);
    // The default depends on fit_, so fit must be read first. An explicit wrap overrides it.
    style_.wrap = attributes.GetBool("wrap", fit_ == Fit::Height);
    style_.outline = attributes.GetFloat("outline", style_.outline);
    style_.lineSpacing = attributes.GetFloat("lineSpacing", style_.lineSpacing);
}

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    laid_.reset();
}

std::string Text::Escape(std::string_view text) {
    return RichText::Escape(text);
}

std::string Text::PlainText() const {
    const RichText rich = RichText::Parse(text_, style_.fontSize);
    std::string plain;
    for (const RichText::Span& span : rich.spans) {
        if (span.sprite.empty()) plain.append(rich.text, span.begin, span.end - span.begin);
    }
    return plain;
}

void Text::SetFontSize(float size) {
    size = std::max(size, kSmallestFont);
    // The exchange stores the new size and yields the old one, so an unchanged size keeps the
    // layout.
    if (std::exchange(style_.fontSize, size) != size) laid_.reset();
}

float Text::ShownFontSize() {
    return LayOut().block.FontSize();
}

bool Text::Overflows() {
    return LayOut().block.Overflows();
}

bool Text::LacksGlyph() {
    return LayOut().block.LacksGlyph();
}

std::size_t Text::PositionAt(float x) {
    return LayOut().block.ByteAt(x - UpperLeft().x);
}

void Text::BeforeArrange() {
    if (fit_ == Fit::None) return;
    const Vec2 needed = RoundedUp(LayOut().block.Size());
    const Vec2 size = GetNode()->Size();
    GetNode()->SetSize({Fits(0) ? needed.x : size.x, Fits(1) ? needed.y : size.y});
}

void Text::Draw(Painter& painter) {
    // An empty text is still drawn while a caret is set, so an empty input field shows where
    // typing starts.
    if ((text_.empty() && !caret_) || paint_.color.a <= 0) return;
    // Text stays near its box unless a side is open, so a label out of sight need not even be laid out.
    const Rect box = GetNode()->LocalRect();
    const Vec2 reach{style_.fontSize, style_.fontSize};
    if (!box.IsEmpty() && !painter.Sees({box.min - reach, box.max + reach})) return;

    Laid& laid = LayOut();
    const Vec2 corner = UpperLeft();
    laid.raster.Draw(painter, corner, paint_, outlineColor_);
    if (caret_) {
        const Vec2 top = corner + Vec2{laid.block.CaretX(*caret_) - kCaretWidth / 2, 0};
        painter.Fill(nullptr, {top - Vec2{0, laid.block.Size().y}, top + Vec2{kCaretWidth, 0}}, {}, paint_);
    }
    // Equal ends, the initial state, draw nothing. The size is the one after shrinking: at 30 the
    // line is 2.1 thick and starts 3 below the baseline, and at 20 the computed 1.4 is raised to
    // 1.5.
    if (underline_.first < underline_.second) {
        const float em = laid.block.FontSize();
        const float y = corner.y - laid.block.Baseline() - kUnderlineDrop * em;
        const float width = std::max(kUnderlineWidth * em, kThinnestUnderline);
        painter.Fill(nullptr,
                     {{corner.x + laid.block.CaretX(underline_.first), y - width},
                      {corner.x + laid.block.CaretX(underline_.second), y}},
                     {}, paint_);
    }
}

bool Text::Fits(int axis) const {
    const bool asked = fit_ == Fit::Both || fit_ == (axis == 0 ? Fit::Width : Fit::Height);
    return asked && !GetNode()->sizedByLayout.at(axis);
}

// The limits for the layout. A fitted axis ignores the node's present size, since that size is
// itself taken from the text; a side of 0 or less becomes infinite.
Vec2 Text::Box() const {
    const Vec2 size = GetNode()->Size();
    const auto limit = [](float side) { return side > 0 ? side : INFINITY; };
    return {limit(Fits(0) ? maxWidth_ : size.x), limit(Fits(1) ? 0 : size.y)};
}

Text::Laid& Text::LayOut() {
    const Vec2 box = Box();
    // The language exchange stands first so that short-circuiting cannot skip it: a new layout
    // must see the current language in style_.
    if (std::exchange(style_.language, language) != language || !laid_ || laid_->box != box) {
        laid_ = std::make_unique<Laid>(text_, style_, box);
    }
    return *laid_;
}

// Alignment takes none, half or all of the spare room. A block 40 high in a box of 100 leaves 60,
// so middle puts its top 30 below the box's. Spare room is negative for a text that is too large,
// and a centred one then sticks out equally on both sides.
Vec2 Text::UpperLeft() {
    const Rect box = GetNode()->LocalRect();
    const Vec2 spare = box.Size() - LayOut().block.Size();
    return {box.min.x + spare.x * static_cast<float>(style_.align) / 2,
            box.max.y - spare.y * static_cast<float>(verticalAlign_) / 2};
}

}  // namespace vorak
