// Pango, cairo and the two dozen libraries of fonts and text that they bring load when the game first lays out a
// text, after its first frame, instead of with the program. These stand in for their functions that the game calls.
// Without them a text has no lines and no glyphs, and is drawn as nothing.
#include <pango/pangocairo.h>

#include "platform/OnDemand.h"

namespace {

// Its own dependencies hold the rest.
constexpr const char* kLibrary = "libpangocairo-1.0.so.0";

}  // namespace

using vorak::OnDemand;

#pragma GCC visibility push(hidden)
extern "C" {

void g_free(gpointer mem) {
    return OnDemand<&g_free>(kLibrary, "g_free")(mem);
}

// TextBlock gives this to its layout as the deleter. A unique_ptr does not call its deleter on
// null, so a layout that was not made needs no care here.
void g_object_unref(gpointer object) {
    return OnDemand<&g_object_unref>(kLibrary, "g_object_unref")(object);
}

// The length is in bytes. The result is a new string that the caller frees with g_free, as
// Utf8::Mend does through its unique_ptr.
gchar* g_utf8_make_valid(const gchar* str, gssize len) {
    return OnDemand<&g_utf8_make_valid>(kLibrary, "g_utf8_make_valid")(str, len);
}

// The families are one string separated by commas, in order of preference; a character missing
// from the first is looked for in the next.
PangoAttribute* pango_attr_family_new(const char* family) {
    return OnDemand<&pango_attr_family_new>(kLibrary, "pango_attr_family_new")(family);
}

PangoAttribute* pango_attr_foreground_new(guint16 red, guint16 green, guint16 blue) {
    return OnDemand<&pango_attr_foreground_new>(kLibrary, "pango_attr_foreground_new")(red, green, blue);
}

// Pango may add a hyphen where it breaks a word. TextBlock turns that off for its whole text.
PangoAttribute* pango_attr_insert_hyphens_new(gboolean insert_hyphens) {
    return OnDemand<&pango_attr_insert_hyphens_new>(kLibrary, "pango_attr_insert_hyphens_new")(insert_hyphens);
}

PangoAttribute* pango_attr_language_new(PangoLanguage* language) {
    return OnDemand<&pango_attr_language_new>(kLibrary, "pango_attr_language_new")(language);
}

// The list takes ownership of the attribute, so the caller must not free it or insert it twice.
// The range has to be set before, as the list is sorted by start.
void pango_attr_list_insert(PangoAttrList* list, PangoAttribute* attr) {
    return OnDemand<&pango_attr_list_insert>(kLibrary, "pango_attr_list_insert")(list, attr);
}

PangoAttrList* pango_attr_list_new() {
    return OnDemand<&pango_attr_list_new>(kLibrary, "pango_attr_list_new")();
}

void pango_attr_list_unref(PangoAttrList* list) {
    return OnDemand<&pango_attr_list_unref>(kLibrary, "pango_attr_list_unref")(list);
}

// Both rectangles are copied into the attribute, so TextBlock can pass a local one, and the same
// for both.
PangoAttribute* pango_attr_shape_new(const PangoRectangle* ink_rect, const PangoRectangle* logical_rect) {
    return OnDemand<&pango_attr_shape_new>(kLibrary, "pango_attr_shape_new")(ink_rect, logical_rect);
}

// The size is in Pango units and not in points, so the resolution of the font map has no say in
// it.
PangoAttribute* pango_attr_size_new_absolute(int size) {
    return OnDemand<&pango_attr_size_new_absolute>(kLibrary, "pango_attr_size_new_absolute")(size);
}

PangoAttribute* pango_attr_weight_new(PangoWeight weight) {
    return OnDemand<&pango_attr_weight_new>(kLibrary, "pango_attr_weight_new")(weight);
}

// The context copies the options, which is why Context() can destroy them right after.
void pango_cairo_context_set_font_options(PangoContext* context, const cairo_font_options_t* options) {
    return OnDemand<&pango_cairo_context_set_font_options>(kLibrary, "pango_cairo_context_set_font_options")(context,
                                                                                                             options);
}

// The font map belongs to Pango, and the caller must not release it. The context made from it is
// the caller's own.
PangoFontMap* pango_cairo_font_map_get_default() {
    return OnDemand<&pango_cairo_font_map_get_default>(kLibrary, "pango_cairo_font_map_get_default")();
}

// Adds the outlines to the current path, starting at the current point. TextRaster::Fill therefore
// calls cairo_move_to before each run.
void pango_cairo_glyph_string_path(cairo_t* cr, PangoFont* font, PangoGlyphString* glyphs) {
    return OnDemand<&pango_cairo_glyph_string_path>(kLibrary, "pango_cairo_glyph_string_path")(cr, font, glyphs);
}

void pango_context_set_language(PangoContext* context, PangoLanguage* language) {
    return OnDemand<&pango_context_set_language>(kLibrary, "pango_context_set_language")(context, language);
}

void pango_context_set_round_glyph_positions(PangoContext* context, gboolean round_positions) {
    return OnDemand<&pango_context_set_round_glyph_positions>(kLibrary, "pango_context_set_round_glyph_positions")(
        context, round_positions);
}

PangoContext* pango_font_map_create_context(PangoFontMap* fontmap) {
    return OnDemand<&pango_font_map_create_context>(kLibrary, "pango_font_map_create_context")(fontmap);
}

// Either rectangle may be null when it is not wanted. The result is relative to the run's origin
// on the baseline, so ink above it has a negative y.
void pango_glyph_string_extents(PangoGlyphString* glyphs, PangoFont* font, PangoRectangle* ink_rect,
                                PangoRectangle* logical_rect) {
    return OnDemand<&pango_glyph_string_extents>(kLibrary, "pango_glyph_string_extents")(glyphs, font, ink_rect,
                                                                                         logical_rect);
}

int pango_glyph_string_get_width(PangoGlyphString* glyphs) {
    return OnDemand<&pango_glyph_string_get_width>(kLibrary, "pango_glyph_string_get_width")(glyphs);
}

// Languages are interned and live as long as the program; nothing frees them.
PangoLanguage* pango_language_from_string(const char* language) {
    return OnDemand<&pango_language_from_string>(kLibrary, "pango_language_from_string")(language);
}

// The list and its lines belong to the layout, and the caller must not alter them. A null list is
// simply an empty one, so the loop in TextBlock::Arrange does not run.
GSList* pango_layout_get_lines_readonly(PangoLayout* layout) {
    return OnDemand<&pango_layout_get_lines_readonly>(kLibrary, "pango_layout_get_lines_readonly")(layout);
}

int pango_layout_get_unknown_glyphs_count(PangoLayout* layout) {
    return OnDemand<&pango_layout_get_unknown_glyphs_count>(kLibrary, "pango_layout_get_unknown_glyphs_count")(layout);
}

// The index is in bytes and the position in Pango units. The line number may be null, as
// TextBlock::CaretX passes it.
void pango_layout_index_to_line_x(PangoLayout* layout, int index_, gboolean trailing, int* line, int* x_pos) {
    return OnDemand<&pango_layout_index_to_line_x>(kLibrary, "pango_layout_index_to_line_x")(layout, index_, trailing,
                                                                                             line, x_pos);
}

PangoLayout* pango_layout_new(PangoContext* context) {
    return OnDemand<&pango_layout_new>(kLibrary, "pango_layout_new")(context);
}

void pango_layout_set_attributes(PangoLayout* layout, PangoAttrList* attrs) {
    return OnDemand<&pango_layout_set_attributes>(kLibrary, "pango_layout_set_attributes")(layout, attrs);
}

// The layout copies the text, and the length is in bytes, so no terminating zero is needed.
void pango_layout_set_text(PangoLayout* layout, const char* text, int length) {
    return OnDemand<&pango_layout_set_text>(kLibrary, "pango_layout_set_text")(layout, text, length);
}

// A new width makes the layout drop its lines, and with them the runs that TextBlock has stored.
void pango_layout_set_width(PangoLayout* layout, int width) {
    return OnDemand<&pango_layout_set_width>(kLibrary, "pango_layout_set_width")(layout, width);
}

// It has an effect only while a width is set.
void pango_layout_set_wrap(PangoLayout* layout, PangoWrapMode wrap) {
    return OnDemand<&pango_layout_set_wrap>(kLibrary, "pango_layout_set_wrap")(layout, wrap);
}

// Multiplies by 1024 and rounds: 100 becomes 102400.
int pango_units_from_double(double d) {
    return OnDemand<&pango_units_from_double>(kLibrary, "pango_units_from_double")(d);
}

// The points come back in the user space of the moment, so the matrix decides their units. The
// caller frees the copy with cairo_path_destroy.
cairo_path_t* cairo_copy_path(cairo_t* cr) {
    return OnDemand<&cairo_copy_path>(kLibrary, "cairo_copy_path")(cr);
}

// The context holds its own reference to the surface until cairo_destroy.
cairo_t* cairo_create(cairo_surface_t* target) {
    return OnDemand<&cairo_create>(kLibrary, "cairo_create")(target);
}

void cairo_destroy(cairo_t* cr) {
    return OnDemand<&cairo_destroy>(kLibrary, "cairo_destroy")(cr);
}

cairo_font_options_t* cairo_font_options_create() {
    return OnDemand<&cairo_font_options_create>(kLibrary, "cairo_font_options_create")();
}

void cairo_font_options_destroy(cairo_font_options_t* options) {
    return OnDemand<&cairo_font_options_destroy>(kLibrary, "cairo_font_options_destroy")(options);
}

void cairo_font_options_set_antialias(cairo_font_options_t* options, cairo_antialias_t antialias) {
    return OnDemand<&cairo_font_options_set_antialias>(kLibrary, "cairo_font_options_set_antialias")(options,
                                                                                                     antialias);
}

void cairo_font_options_set_hint_metrics(cairo_font_options_t* options, cairo_hint_metrics_t hint_metrics) {
    return OnDemand<&cairo_font_options_set_hint_metrics>(kLibrary, "cairo_font_options_set_hint_metrics")(
        options, hint_metrics);
}

void cairo_font_options_set_hint_style(cairo_font_options_t* options, cairo_hint_style_t hint_style) {
    return OnDemand<&cairo_font_options_set_hint_style>(kLibrary, "cairo_font_options_set_hint_style")(options,
                                                                                                       hint_style);
}

// Rows are padded to whole groups of four bytes: an A8 image 5 pixels wide has a stride of 8.
int cairo_format_stride_for_width(cairo_format_t format, int width) {
    return OnDemand<&cairo_format_stride_for_width>(kLibrary, "cairo_format_stride_for_width")(format, width);
}

void cairo_identity_matrix(cairo_t* cr) {
    return OnDemand<&cairo_identity_matrix>(kLibrary, "cairo_identity_matrix")(cr);
}

// The surface borrows the pixels and does not free them. They must outlive it, so Fill declares
// its mask before the surface.
cairo_surface_t* cairo_image_surface_create_for_data(unsigned char* data, cairo_format_t format, int width, int height,
                                                     int stride) {
    return OnDemand<&cairo_image_surface_create_for_data>(kLibrary, "cairo_image_surface_create_for_data")(
        data, format, width, height, stride);
}

void cairo_move_to(cairo_t* cr, double x, double y) {
    return OnDemand<&cairo_move_to>(kLibrary, "cairo_move_to")(cr, x, y);
}

void cairo_path_destroy(cairo_path_t* path) {
    return OnDemand<&cairo_path_destroy>(kLibrary, "cairo_path_destroy")(path);
}

void cairo_scale(cairo_t* cr, double sx, double sy) {
    return OnDemand<&cairo_scale>(kLibrary, "cairo_scale")(cr, sx, sy);
}

void cairo_surface_destroy(cairo_surface_t* surface) {
    return OnDemand<&cairo_surface_destroy>(kLibrary, "cairo_surface_destroy")(surface);
}

// The only one with a second template argument. CAIRO_STATUS_SUCCESS is zero, so an answer of
// plain zero would tell Fill that it has a working surface.
cairo_status_t cairo_surface_status(cairo_surface_t* surface) {
    return OnDemand<&cairo_surface_status, CAIRO_STATUS_NULL_POINTER>(kLibrary, "cairo_surface_status")(surface);
}

// Cairo applies the latest transform to points first. Translating and then scaling, as Fill does,
// leaves the translation in unscaled pixels.
void cairo_translate(cairo_t* cr, double tx, double ty) {
    return OnDemand<&cairo_translate>(kLibrary, "cairo_translate")(cr, tx, ty);
}

}  // extern "C"
#pragma GCC visibility pop
