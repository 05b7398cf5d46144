#include "platform/ui/Label.h"

#include <algorithm>

#include "platform/scene/Node.h"
#include "platform/text/TextEngine.h"
#include "platform/text/TextLanguage.h"

namespace pk {

namespace {

// Column and row of an alignment: 0 left or upper, 1 centre, 2 right or lower.
int Column(TextAlign align) {
    return static_cast<int>(align) % 3;
}
int Row(TextAlign align) {
    return static_cast<int>(align) / 3;
}

// The lower-left corner of a block of `size` aligned in `rect` (y up).
Vec2 PlaceBlock(const Rect& rect, Vec2 size, TextAlign align) {
    const float x = rect.x + (rect.width - size.x) * 0.5f * static_cast<float>(Column(align));
    const float y = rect.y + (rect.height - size.y) * (1 - 0.5f * static_cast<float>(Row(align)));
    return {x, y};
}

// Cells of the text's quad, so that a tilted label maps its bitmap closely.
int CellsFor(int pixels) {
    constexpr int kCellPixels = 64, kMaxCells = 8;
    return std::clamp((pixels + kCellPixels - 1) / kCellPixels, 1, kMaxCells);
}

}  // namespace

void Label::SetText(std::string utf8) {
    if (utf8 == text_) return;
    text_ = std::move(utf8);
    SetMeshDirty();
}

void Label::SetStyle(const TextStyle& style) {
    if (style == style_) return;
    style_ = style;
    SetMeshDirty();
}

void Label::SetRichText(bool rich) {
    if (rich == rich_) return;
    rich_ = rich;
    SetMeshDirty();
}

void Label::SetVisibleClusters(int count) {
    count = std::max(count, -1);
    if (count == visibleClusters_) return;
    visibleClusters_ = count;
    SetMeshDirty();
}

void Label::SetLanguage(std::string code) {
    if (code == language_) return;
    language_ = std::move(code);
    SetMeshDirty();
}

TextRequest Label::Request() const {
    TextRequest request;
    request.text = text_;
    request.rich = rich_;
    request.style = style_;
    request.language = language_;
    request.pixelsPerUnit = pixelsPerUnit_;
    request.box = GetNode().Size();
    request.visibleClusters = visibleClusters_;
    return request;
}

float Label::PreferredWidth() const {
    return TextEngine::Instance().Measure(text_, rich_, style_, language_, 0).x;
}

float Label::PreferredHeight() const {
    return TextEngine::Instance().Measure(text_, rich_, style_, language_, GetNode().Size().x).y;
}

bool Label::Clipped() const {
    return TextEngine::Instance().Fit(Request()).clipped;
}

bool Label::Shortened() const {
    return style_.ellipsize && !style_.wrap && TextEngine::Instance().Fit(Request()).breaksWords;
}

float Label::UsedSize() const {
    return TextEngine::Instance().Fit(Request()).usedSize;
}

int Label::ClusterCount() const {
    return TextEngine::Instance().Fit(Request()).clusterCount;
}

void Label::OnLateFrame() {
    // A text drawn in the background is shown in the first frame after it is ready.
    if (awaitingRaster_ && TextEngine::Instance().Ready(Request())) {
        awaitingRaster_ = false;
        awaitingBuild_ = true;
        SetMeshDirty();
    }
    // Wrapping and alignment depend on the rectangle, which a layout may change at any time. A
    // label that waits for its build already is not marked again: that would touch the world
    // every frame, and a still screen would never stop drawing.
    if (!awaitingBuild_) {
        const bool resized = GetNode().Size() != builtSize_;
        const bool relanguaged = language_.empty() && builtLanguage_ != TextLanguage::Revision();
        if (resized || relanguaged) {
            awaitingBuild_ = true;
            SetMeshDirty();
        }
    }
    // A new size, text or style touches the node and so wakes the label; a build that waits for
    // its text wakes it too.
    if (!awaitingRaster_) SleepUntilReshaped(language_.empty() ? &TextLanguage::Revision : nullptr);
}

void Label::BuildMesh(MeshBuilder& mesh, const MeshContext& context) {
    awaitingBuild_ = false;
    builtSize_ = GetNode().Size();
    builtLanguage_ = TextLanguage::Revision();
    pixelsPerUnit_ = context.pixelsPerUnit > 0 ? context.pixelsPerUnit : 1;
    TextEngine& engine = TextEngine::Instance();
    auto rendered = shown_ || text_.empty() ? engine.Render(Request()) : engine.RenderWhenReady(Request());
    awaitingRaster_ = rendered == nullptr;
    if (!rendered) {
        Wake();
        return;
    }
    shown_ = true;
    const TextRaster& raster = rendered->raster;
    if (!raster.bitmap) return;

    // The logical block is aligned in the rectangle; the bitmap reaches past it by the ink, the
    // outline and the shadow.
    const float unit = 1 / pixelsPerUnit_;
    const Vec2 block =
        PlaceBlock(GetNode().LocalRect(), rendered->fit.size, style_.align) - Vec2(0, rendered->fit.inkShift);
    const float left = block.x - raster.left * unit;
    const float top = block.y + rendered->fit.size.y + raster.top * unit;
    const float right = left + raster.bitmap->Width() * unit;
    const float bottom = top - raster.bitmap->Height() * unit;
    const Rect quad{left, bottom, right - left, top - bottom};
    const int cols = CellsFor(raster.bitmap->Width()), rows = CellsFor(raster.bitmap->Height());
    mesh.AddGridQuad(quad, {0, 0, 1, 1}, Color::White(), cols, rows);
    mesh.bitmap = raster.bitmap;
}

}  // namespace pk
