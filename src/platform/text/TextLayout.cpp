/*
 * Builds a Pango layout from styled runs, measures it, and paints it with cairo into a Bitmap. The
 * constructor does the measuring: it sets font, direction, width and text, then keeps the ink box,
 * the logical box and the byte offsets at which a partial reveal may stop. Rasterise sizes its
 * image from those boxes and paints shadow, outline and fill in that order. Layouts share one font
 * map and one context per language, so the public methods take LockFonts before they touch Pango,
 * while the helpers that receive a layout rely on the caller holding it. Boxes are in pixels with
 * y down, measured from the layout's origin.
 */
#include "platform/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>

#include <pango/pangocairo.h>

#include "platform/core/FontLock.h"
#include "platform/core/Log.h"
#include "platform/text/SoftShadow.h"
#include "platform/text/TextLanguage.h"

namespace pk {

namespace {

// Wider than any window: a text that needs more is cut, with a warning, rather than take 64 MiB.
constexpr int kMaxRasterSide = 4096;

// Pango's font maps and contexts may be used by one thread at a time: the game's texts have one
// map, its contexts and layouts used under LockFonts by whichever thread lays out or draws a text.
// Never destroyed: a layout may be let go after the statics are.
struct Fonts {
    PangoFontMap* map = pango_cairo_font_map_new();
    // The transparent comparison lets a string_view be looked up without building a string.
    std::map<std::string, PangoContext*, std::less<>> contexts;  // by language
};

Fonts& SharedFonts() {
    static Fonts* const fonts = new Fonts;
    return *fonts;
}

// One context for each language: its base direction and shaping language. Hinting is off, so
// that a layout at twice the pixel size is exactly twice as large. With LockFonts held.
PangoContext* ContextFor(std::string_view code) {
    Fonts& fonts = SharedFonts();
    auto& contexts = fonts.contexts;
    // Contexts are kept under the resolved code, so an empty or unknown code shares the context of
    // the language it stands for.
    const std::string_view resolved = TextLanguage::Resolve(code);
    if (auto it = contexts.find(resolved); it != contexts.end()) return it->second;

    PangoContext* context = pango_font_map_create_context(fonts.map);
    pango_cairo_context_set_resolution(context, 72);  // one point is one pixel
    cairo_font_options_t* fontOptions = cairo_font_options_create();
    cairo_font_options_set_antialias(fontOptions, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(fontOptions, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(fontOptions, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, fontOptions);
    cairo_font_options_destroy(fontOptions);
    // Glyph positions keep their fractions. Rounded to whole pixels, widths would no longer grow
    // in proportion to the font size.
    pango_context_set_round_glyph_positions(context, FALSE);
    const std::string tag(TextLanguage::ShapingTag(resolved));
    pango_context_set_language(context, pango_language_from_string(tag.c_str()));
    pango_context_set_base_dir(
        context, TextLanguage::IsRightToLeft(resolved) ? PANGO_DIRECTION_RTL : PANGO_DIRECTION_LTR);
    contexts.emplace(std::string(resolved), context);
    return context;
}

PangoAlignment HorizontalAlignment(TextAlign align) {
    switch (align) {
        case TextAlign::UpperLeft:
        case TextAlign::Left:
        case TextAlign::LowerLeft:
            return PANGO_ALIGN_LEFT;
        case TextAlign::UpperRight:
        case TextAlign::Right:
        case TextAlign::LowerRight:
            return PANGO_ALIGN_RIGHT;
        default:
            return PANGO_ALIGN_CENTER;
    }
}

PixelBox ToPixels(const PangoRectangle& r) {
    // Pango counts in 1/1024 of a pixel here, so a width of 1536 becomes 1.5.
    constexpr float scale = 1.0f / PANGO_SCALE;
    return {r.x * scale, r.y * scale, r.width * scale, r.height * scale};
}

PixelBox Union(PixelBox a, PixelBox b) {
    const float left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    const float right = std::max(a.x + a.width, b.x + b.width);
    const float bottom = std::max(a.y + a.height, b.y + b.height);
    return {left, top, right - left, bottom - top};
}

PixelBox Grow(PixelBox box, float by) {
    return {box.x - by, box.y - by, box.width + 2 * by, box.height + 2 * by};
}

void SetSource(cairo_t* cr, Color color) {
    cairo_set_source_rgba(cr, color.r, color.g, color.b, color.a);
}

void ApplyMarkup(PangoLayout* layout, const std::vector<TextRun>& runs, float pixelsPerUnit) {
    const std::string markup = RichText::ToMarkup(runs, pixelsPerUnit);
    PangoAttrList* attributes = nullptr;
    char* text = nullptr;
    GError* error = nullptr;
    if (pango_parse_markup(markup.c_str(), -1, 0, &attributes, &text, nullptr, &error)) {
        pango_layout_set_text(layout, text, -1);
        pango_layout_set_attributes(layout, attributes);
        // The layout holds its own reference to the attributes, so the one from the parser is
        // dropped here.
        pango_attr_list_unref(attributes);
        g_free(text);
        return;
    }
    log::Error("[Text] markup rejected ({}); drawing the text plain", error ? error->message : "?");
    if (error) g_error_free(error);
    // The fallback loses the styling of single runs but keeps the layout usable: measuring and
    // clusters then work on this plain text.
    pango_layout_set_text(layout, RichText::PlainText(runs).c_str(), -1);
}

// Byte offset of every character start, and the end.
std::vector<int> CharacterOffsets(const char* text) {
    // For "aé" this gives 0, 1, 3, since é takes two bytes. Empty text gives a single 0, so the
    // list is never empty and back() may be called on it.
    std::vector<int> offsets;
    for (const char* p = text; *p; p = g_utf8_next_char(p)) offsets.push_back(static_cast<int>(p - text));
    offsets.push_back(static_cast<int>(std::char_traits<char>::length(text)));
    return offsets;
}

// Glyphs past `revealEnd` are blanked for one draw and then given back.
class GlyphHider {
  public:
    // Edits the glyphs inside the layout itself, so the layout must outlive this object and the
    // font lock must be held until the destructor has put them back.
    GlyphHider(PangoLayout* layout, int revealEnd) {
        for (GSList* l = pango_layout_get_lines_readonly(layout); l; l = l->next) {
            auto* line = static_cast<PangoLayoutLine*>(l->data);
            for (GSList* r = line->runs; r; r = r->next)
                Hide(static_cast<PangoGlyphItem*>(r->data), revealEnd);
        }
    }
    ~GlyphHider() {
        for (auto& [slot, id] : hidden_) *slot = id;
    }
    GlyphHider(const GlyphHider&) = delete;
    GlyphHider& operator=(const GlyphHider&) = delete;

  private:
    void Hide(PangoGlyphItem* run, int revealEnd) {
        PangoGlyphString* glyphs = run->glyphs;
        for (int i = 0; i < glyphs->num_glyphs; ++i) {
            // log_clusters counts bytes from the start of the run's item, so the sum is a byte
            // offset in the whole text. With an item at 6 and a cluster at 2, the glyph belongs to
            // byte 8 and is hidden when revealEnd is 8. Glyphs of one cluster share that offset
            // and are hidden together.
            if (run->item->offset + glyphs->log_clusters[i] < revealEnd) continue;
            hidden_.emplace_back(&glyphs->glyphs[i].glyph, glyphs->glyphs[i].glyph);
            // Only the glyph id changes. Its width and position stay, so the visible part of the
            // text does not move as more is revealed.
            glyphs->glyphs[i].glyph = PANGO_GLYPH_EMPTY;
        }
    }
    std::vector<std::pair<PangoGlyph*, PangoGlyph>> hidden_;
};

struct CairoImage {
    // `surface` must be declared before `cr`, because members are initialised in this order and
    // the context is created from the surface.
    cairo_surface_t* surface;
    cairo_t* cr;
    CairoImage(cairo_format_t format, int width, int height)
        : surface(cairo_image_surface_create(format, width, height)), cr(cairo_create(surface)) {}
    ~CairoImage() {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    CairoImage(const CairoImage&) = delete;
    CairoImage& operator=(const CairoImage&) = delete;
};

}  // namespace

struct TextLayout::Impl {
    PangoLayout* layout = nullptr;
    ~Impl() {
        if (!layout) return;
        // Letting the layout go also lets go of its reference to the shared context, so this needs
        // the lock as much as drawing does.
        const auto fontsLock = LockFonts();
        g_object_unref(layout);
    }
};

namespace {
// One count per thread, so the difference of two readings tells how many layouts the calling
// thread itself made in between.
thread_local std::uint64_t madeOnThisThread = 0;
}  // namespace

std::uint64_t TextLayout::MadeOnThisThread() {
    return madeOnThisThread;
}

// The lock covers the whole constructor, ComputeClusters included, which takes none itself. Font,
// width, wrapping and text must all be set before the extents are read, since the stored boxes and
// cluster ends are not computed again later.
TextLayout::TextLayout(const std::vector<TextRun>& runs, const TextStyle& style, std::string_view language,
                       const Options& options)
    : impl_(std::make_unique<Impl>()), style_(style), options_(options) {
    ++madeOnThisThread;
    const auto fontsLock = LockFonts();
    PangoLayout* layout = impl_->layout = pango_layout_new(ContextFor(language));
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, TextLanguage::FontFamilies(language).c_str());
    // Sizes are given in Pango units, so 20 pixels is 20480. The lower bound of one unit keeps a
    // zero or negative size from reaching Pango.
    pango_font_description_set_absolute_size(font, std::max(1.0, double(options.fontPixels) * PANGO_SCALE));
    pango_font_description_set_weight(font, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(font, style.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);

    pango_layout_set_auto_dir(layout, FALSE);  // the language decides the base direction
    pango_layout_set_alignment(layout, HorizontalAlignment(style.align));
    // A factor of 1, or of 0 and below, leaves Pango's own spacing in place.
    if (style.lineSpacing != 1 && style.lineSpacing > 0)
        pango_layout_set_line_spacing(layout, style.lineSpacing);
    // Wrapping wins over the ellipsis when both widths are set. With neither, no width is given
    // and lines end only where the text itself breaks.
    if (options.wrapWidth > 0) {
        pango_layout_set_width(layout, static_cast<int>(options.wrapWidth * PANGO_SCALE));
        // Wrapping at words alone leaves a word wider than the line whole, so the logical width
        // comes out larger than the wrap width and a caller can see that the text does not fit.
        // With breakWords such a word is split between characters.
        pango_layout_set_wrap(layout, options.breakWords ? PANGO_WRAP_WORD_CHAR : PANGO_WRAP_WORD);
    } else if (options.ellipsizeWidth > 0) {
        pango_layout_set_width(layout, static_cast<int>(options.ellipsizeWidth * PANGO_SCALE));
        pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
    }
    ApplyMarkup(layout, runs, options.pixelsPerUnit);

    PangoRectangle ink, logical;
    pango_layout_get_extents(layout, &ink, &logical);
    // With a width set, a centred or right-aligned block does not start at 0: a line of 80 pixels
    // centred in 200 has x = 60. Code that wants offsets from the block must subtract logical_.x.
    ink_ = ToPixels(ink);
    logical_ = ToPixels(logical);
    ComputeClusters();
}

TextLayout::~TextLayout() = default;

float TextLayout::LineShare(std::string_view language) {
    // Each thread keeps its own results, so a repeated question needs neither the font lock nor
    // Pango.
    thread_local std::map<std::string, float, std::less<>> shares;
    const std::string_view resolved = TextLanguage::Resolve(language);
    if (auto it = shares.find(resolved); it != shares.end()) return it->second;
    const auto fontsLock = LockFonts();
    // The size cancels out in the ratio: an ascent of 150 and a descent of 50 pixels at size 100
    // give 2.0. Metrics hinting is off in the context, so the ratio holds for other sizes.
    constexpr double kSize = 100;
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, TextLanguage::FontFamilies(resolved).c_str());
    pango_font_description_set_absolute_size(font, kSize * PANGO_SCALE);
    PangoFontMetrics* metrics = pango_context_get_metrics(ContextFor(resolved), font, nullptr);
    const int line = pango_font_metrics_get_ascent(metrics) + pango_font_metrics_get_descent(metrics);
    pango_font_metrics_unref(metrics);
    pango_font_description_free(font);
    const float share = static_cast<float>(line) / PANGO_SCALE / static_cast<float>(kSize);
    shares.emplace(std::string(resolved), share);
    return share;
}

int TextLayout::LineCount() const {
    const auto fontsLock = LockFonts();
    return pango_layout_get_line_count(impl_->layout);
}

bool TextLayout::RightToLeft() const {
    const auto fontsLock = LockFonts();
    // The direction is that of the language, not of the characters: English words laid out for
    // Arabic still answer true.
    return pango_context_get_base_dir(pango_layout_get_context(impl_->layout)) == PANGO_DIRECTION_RTL;
}

int TextLayout::UnknownGlyphCount() const {
    const auto fontsLock = LockFonts();
    return pango_layout_get_unknown_glyphs_count(impl_->layout);
}

std::string TextLayout::FirstFamily() const {
    const auto fontsLock = LockFonts();
    PangoLayoutLine* line = pango_layout_get_line_readonly(impl_->layout, 0);
    if (!line || !line->runs) return {};
    // Runs are in visual order; the first character is in the run whose item starts at 0.
    for (GSList* r = line->runs; r; r = r->next) {
        auto* run = static_cast<PangoGlyphItem*>(r->data);
        if (run->item->offset != 0) continue;
        // Describes the font that Pango really chose for this run, which may be a fallback further
        // down the family list.
        PangoFontDescription* description = pango_font_describe(run->item->analysis.font);
        std::string family = pango_font_description_get_family(description);
        pango_font_description_free(description);
        return family;
    }
    return {};
}

float TextLayout::CaretX(int byteIndex) const {
    const auto fontsLock = LockFonts();
    const char* text = pango_layout_get_text(impl_->layout);
    const int length = static_cast<int>(std::char_traits<char>::length(text));
    PangoRectangle strong;
    // The index is clamped, so -5 means the start and anything past the text means its end. Where
    // writing directions meet there are two carets; only the strong one, for text of the base
    // direction, is used.
    pango_layout_get_cursor_pos(impl_->layout, std::clamp(byteIndex, 0, length), &strong, nullptr);
    return static_cast<float>(strong.x) / PANGO_SCALE - logical_.x;
}

// Works out where a reveal may stop, in two passes: first every cursor position in the text, then
// without those that fall inside one glyph cluster, since a ligature cannot be drawn in part. The
// offsets left are ascending, and Rasterise takes their number as its count of steps.
void TextLayout::ComputeClusters() {
    PangoLayout* layout = impl_->layout;
    const std::vector<int> offsets = CharacterOffsets(pango_layout_get_text(layout));
    int attrCount = 0;
    const PangoLogAttr* attrs = pango_layout_get_log_attrs_readonly(layout, &attrCount);

    std::set<int> ends;
    // Pango gives one attribute per character plus one for the end, in step with `offsets`, so one
    // index serves both. Position 0 is skipped because no cluster ends there.
    for (int i = 1; i < attrCount && i < static_cast<int>(offsets.size()); ++i)
        if (attrs[i].is_cursor_position) ends.insert(offsets[i]);
    ends.insert(offsets.back());

    // A glyph cluster spans from its first byte to the next cluster's first byte in its run.
    for (GSList* l = pango_layout_get_lines_readonly(layout); l; l = l->next) {
        auto* line = static_cast<PangoLayoutLine*>(l->data);
        for (GSList* r = line->runs; r; r = r->next) {
            auto* run = static_cast<PangoGlyphItem*>(r->data);
            // The set sorts the starts and drops repeats. In a right-to-left run the glyphs come
            // with falling byte offsets, and one cluster may have several glyphs.
            std::set<int> starts;
            for (int i = 0; i < run->glyphs->num_glyphs; ++i)
                starts.insert(run->item->offset + run->glyphs->log_clusters[i]);
            // The run's end closes its last cluster, which has no following start.
            starts.insert(run->item->offset + run->item->length);
            for (auto it = starts.begin(); std::next(it) != starts.end(); ++it) {
                // Erases the ends strictly between two cluster starts. For a ligature over bytes 4
                // to 7 with ends 4, 5, 6 and 7, the search begins at 5, removes 5 and 6, and keeps
                // 7.
                auto inside = ends.upper_bound(*it);
                while (inside != ends.end() && *inside < *std::next(it)) inside = ends.erase(inside);
            }
        }
    }
    clusterEnds_.assign(ends.begin(), ends.end());
    // Empty text would otherwise keep the single end 0 and count as one step; cleared, it makes
    // Rasterise return nothing.
    if (offsets.back() == 0) clusterEnds_.clear();
}

// The pixels that the drawing may touch: the logical box (so that placement can rely on it), the
// ink grown by the outline, and the shadow's offset and soft edge.
PixelBox TextLayout::RasterBounds() const {
    const float ppu = options_.pixelsPerUnit;
    // One pixel beyond the outline leaves room for antialiased edges. Ink 40 wide with a 2 pixel
    // outline grows by 3 on each side, to 46.
    const PixelBox stroked = Grow(ink_, std::max(0.0f, style_.outlineWidth * ppu) + 1);
    PixelBox bounds = Union(logical_, stroked);
    // Rasterise draws a shadow under the same alpha test and with the same outline and blur
    // widths. If one place changes, the other must follow, or the shadow is cut off at the image's
    // edge.
    if (style_.shadowColor.a <= 0) return bounds;
    const Vec2 offset = ShadowOffsetPixels();
    const PixelBox shadow{stroked.x + offset.x, stroked.y + offset.y, stroked.width, stroked.height};
    return Union(bounds, Grow(shadow, std::max(0.0f, style_.shadowBlur * ppu)));
}

Vec2 TextLayout::ShadowOffsetPixels() const {
    // An offset of (2, -3) at 2 pixels per unit becomes (4, 6), six pixels downwards.
    return Vec2(style_.shadowOffset.x, -style_.shadowOffset.y) * options_.pixelsPerUnit;  // y down here
}

namespace {

void TracePath(cairo_t* cr, PangoLayout* layout, float outline) {
    cairo_new_path(cr);
    pango_cairo_layout_path(cr, layout);
    // A stroke lies half on each side of the path, so twice the width puts `outline` pixels
    // outside the letter.
    cairo_set_line_width(cr, 2 * outline);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
}

// The shadow's shape is the text with its outline, blurred, in one colour.
void DrawShadow(cairo_t* cr, PangoLayout* layout, int left, int top, int width, int height, Vec2 offset,
                float outline, float blur, Color color) {
    // The mask is as large as the target image and covers the same area, so the blur has the same
    // room as the final picture.
    CairoImage mask(CAIRO_FORMAT_A8, width, height);
    cairo_translate(mask.cr, -left + offset.x, -top + offset.y);
    TracePath(mask.cr, layout, outline);
    // Keeps the path, which the stroke below uses again.
    cairo_fill_preserve(mask.cr);
    if (outline > 0) cairo_stroke(mask.cr);
    // BlurAlpha changes the pixels behind cairo's back, so pending drawing must be flushed before
    // it and the surface marked dirty after it.
    cairo_surface_flush(mask.surface);
    BlurAlpha(cairo_image_surface_get_data(mask.surface), width, height,
              cairo_image_surface_get_stride(mask.surface), blur);
    cairo_surface_mark_dirty(mask.surface);
    SetSource(cr, color);
    // `cr` is already moved by (-left, -top), so this places the mask on the image's first pixel.
    cairo_mask_surface(cr, mask.surface, left, top);
}

}  // namespace

// A negative count, or one at or above the number of steps, draws the whole text; 0 or an empty
// text gives a raster without a bitmap. The image is sized for the whole text even when only part
// is shown, so each step of a reveal has the same size and placement.
TextRaster TextLayout::Rasterise(int visibleClusters, Bitmap::Redraw redraw) const {
    const int steps = static_cast<int>(clusterEnds_.size());
    if (steps == 0 || visibleClusters == 0) return {};
    const PixelBox bounds = RasterBounds();
    // Rounds outwards to whole pixels: x = -1.3 with width 10 gives left = -2 and a right edge of
    // 9, so the image is 11 wide.
    const int left = static_cast<int>(std::floor(bounds.x)), top = static_cast<int>(std::floor(bounds.y));
    int width = static_cast<int>(std::ceil(bounds.x + bounds.width)) - left;
    int height = static_cast<int>(std::ceil(bounds.y + bounds.height)) - top;
    if (width > kMaxRasterSide || height > kMaxRasterSide) {
        log::Warn("[Text] a text of {}x{} pixels is cut to {} a side", width, height, kMaxRasterSide);
        // Left and top stay as they are, so what is lost lies at the right and the bottom.
        width = std::min(width, kMaxRasterSide);
        height = std::min(height, kMaxRasterSide);
    }
    if (width <= 0 || height <= 0) return {};

    // The drawing contexts hold fonts until they are destroyed, at the end of this block.
    const auto fontsLock = LockFonts();
    PangoLayout* layout = impl_->layout;
    // Declared after the lock, so it is destroyed first and the glyphs are restored while the lock
    // is still held.
    std::optional<GlyphHider> hider;
    // With cluster ends 1, 3 and 4 and two visible clusters, glyphs from byte 3 on are hidden. The
    // shadow and the outline are drawn from the same layout, so they leave them out too.
    if (visibleClusters > 0 && visibleClusters < steps)
        hider.emplace(layout, clusterEnds_[visibleClusters - 1]);

    const float ppu = options_.pixelsPerUnit;
    const float outline = std::max(0.0f, style_.outlineWidth * ppu);
    CairoImage image(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = image.cr;
    cairo_translate(cr, -left, -top);
    if (style_.shadowColor.a > 0)
        DrawShadow(cr, layout, left, top, width, height, ShadowOffsetPixels(), outline,
                   std::max(0.0f, style_.shadowBlur * ppu), style_.shadowColor);
    // Stroked before the fill, which then covers the inner half of the stroke.
    if (outline > 0) {
        TracePath(cr, layout, outline);
        SetSource(cr, style_.outlineColor);
        cairo_stroke(cr);
    }
    // Pango draws from the current point, and (0, 0) is the origin that the measured boxes refer
    // to.
    cairo_move_to(cr, 0, 0);
    SetSource(cr, style_.color);
    pango_cairo_show_layout(cr, layout);
    // Cairo may still hold drawing back; without the flush, the pixels read below could be
    // incomplete.
    cairo_surface_flush(image.surface);

    auto bitmap = std::make_shared<Bitmap>(width, height);
    bitmap->LoadPremultipliedArgb(cairo_image_surface_get_data(image.surface),
                                  cairo_image_surface_get_stride(image.surface));
    bitmap->SetRedraw(std::move(redraw));
    // Tells where the logical box starts inside the bitmap: with logical x = 0 and left = -3, it
    // is 3 pixels in. Neither value is negative, because the bounds include the logical box.
    return {std::move(bitmap), logical_.x - left, logical_.y - top};
}

}  // namespace pk
