/*
 * Builds the mesh for a sprite and rebuilds it when something it was built from changes. BuildMesh
 * records the current shape and asks for a raster; if that is not ready it draws nothing, notes
 * the wish in awaited_ and wakes the component. OnLateFrame then polls until the raster is there
 * and marks the mesh dirty, and it does the same when the recorded shape no longer matches.
 * Drawing and hit testing share DrawRect, so they agree on where the picture lies.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Camera.h"
#include "platform/scene/Node.h"
#include "platform/ui/ImageMesh.h"

namespace pk {
namespace {

// Cells of a tilted picture: small enough that the affine error of one cell stays under a pixel
// at the table's tilt and through a card's turn, and no smaller, as every cell costs vertex work
// in each frame that draws it.
constexpr float kCellPixels = 64;
// Past 1024 pixels a side the cells grow instead of multiplying: 200 pixels give 4 cells, 2000
// give 16, not 32.
constexpr int kMaxCells = 16;

int CellsFor(float pixels) {
    return std::clamp(static_cast<int>(std::ceil(pixels / kCellPixels)), 1, kMaxCells);
}

image_mesh::Fill ToFill(Image::FillMethod method) {
    switch (method) {
        case Image::FillMethod::Horizontal:
            return image_mesh::Fill::Horizontal;
        case Image::FillMethod::Vertical:
            return image_mesh::Fill::Vertical;
        case Image::FillMethod::Radial360:
            return image_mesh::Fill::Radial360;
    }
    return image_mesh::Fill::Horizontal;
}

Rect Grow(Rect rect, Vec2 by) {
    return {rect.x - by.x, rect.y - by.y, rect.width + 2 * by.x, rect.height + 2 * by.y};
}

// The small subtraction keeps rounding noise from costing a pixel: 100.0005 gives 100, not 101.
// The result is at least 1, even for an empty rectangle.
int Pixels(float units) {
    return std::max(1, static_cast<int>(std::ceil(units - 1e-3f)));
}

}  // namespace

// Each waking field is built anew with this as its owner, so that setting it wakes the copy and
// not the original.
Image::Image(const Image& other)
    : Cloneable(other),
      type(this, other.type),
      fillMethod(this, other.fillMethod),
      fillClockwise(this, other.fillClockwise),
      preserveAspect(this, other.preserveAspect),
      alphaHitThreshold(other.alphaHitThreshold),
      rasterScale(this, other.rasterScale),
      built_(other.built_),
      sprite_(other.sprite_),
      raster_(other.raster_),
      awaited_(other.awaited_),
      fillAmount_(other.fillAmount_) {}

void Image::SetSprite(Sprite sprite) {
    if (sprite == sprite_) return;
    sprite_ = std::move(sprite);
    SetMeshDirty();
}

void Image::SetFillAmount(float amount) {
    // Clamped before the comparison, so that 1.5 on a full image changes nothing.
    amount = Clamp01(amount);
    if (amount == fillAmount_) return;
    fillAmount_ = amount;
    // The fill amount is not part of Shape, so OnLateFrame would not notice the change by itself.
    SetMeshDirty();
}

void Image::SetNativeSize() {
    if (sprite_) GetNode().SetSize(sprite_.Size());
}

bool Image::OnPerspectiveCanvas() const {
    const Camera* camera = RectUtility::CameraAbove(GetNode());
    return camera && !camera->orthographic;
}

Rect Image::DrawRect() const {
    const Rect rect = GetNode().LocalRect();
    // Sliced images ignore preserveAspect and stretch over the whole rectangle.
    return preserveAspect && type != Type::Sliced && sprite_ ? image_mesh::FitAspect(rect, sprite_.Size())
                                                             : rect;
}

// Whatever should trigger a rebuild by comparison in OnLateFrame has to be in here.
Image::Shape Image::CurrentShape() const {
    return {GetNode().LocalRect(), type, fillMethod, fillClockwise, preserveAspect, rasterScale};
}

void Image::OnLateFrame() {
    // A raster drawn in the background is shown in the first frame after it is ready.
    if (awaited_ && sprite_.RasterReady(awaited_->pixelWidth, awaited_->pixelHeight)) {
        awaited_.reset();
        SetMeshDirty();
    }
    if (built_ && CurrentShape() != *built_) {
        // Emptied so that one change is reported once; BuildMesh records the new shape.
        built_.reset();
        SetMeshDirty();
    }
    // While a raster is awaited the component stays awake, as this hook is what polls for it.
    if (!awaited_) SleepUntilReshaped();
}

Sprite::RasterWish Image::RasterWanted(const MeshContext& context) const {
    // A shown width of 100 units at 1.5 pixels per unit and a rasterScale of 2 asks for 300
    // pixels. The floor of 0.01 keeps a zero or negative scale from spoiling the size.
    const float ppu = context.pixelsPerUnit * std::max(rasterScale.Get(), 0.01f);
    // Sliced corners keep their design size, so the raster is the sprite's own size.
    const Vec2 shown = type == Type::Sliced ? sprite_.Size() : DrawRect().Size();
    return {&sprite_, Pixels(shown.x * ppu), Pixels(shown.y * ppu)};
}

void Image::AddRasterWish(const MeshContext& context, std::vector<Sprite::RasterWish>& wishes) const {
    // Uses the same calculation as BuildMesh, so for the same context both ask for the same raster
    // size.
    if (sprite_) wishes.push_back(RasterWanted(context));
}

void Image::BuildMesh(MeshBuilder& mesh, const MeshContext& context) {
    mesh.Clear();
    // Recorded before the early returns, so that an image without a sprite or raster is also
    // rebuilt when its shape changes.
    built_ = CurrentShape();
    raster_ = nullptr;
    awaited_.reset();
    const Color color = Color::White();  // the draw list applies the tint
    const Rect rect = DrawRect();
    if (!sprite_) {
        mesh.AddQuad({{rect.x, rect.y, 0}, color, {0, 0}}, {{rect.x, rect.y + rect.height, 0}, color, {0, 1}},
                     {{rect.x + rect.width, rect.y + rect.height, 0}, color, {1, 1}},
                     {{rect.x + rect.width, rect.y, 0}, color, {1, 0}});
        return;
    }
    const Sprite::RasterWish wanted = RasterWanted(context);
    const Vec2 shown = type == Type::Sliced ? sprite_.Size() : rect.Size();
    raster_ = sprite_.RasterWhenReady(wanted.pixelWidth, wanted.pixelHeight);
    if (!raster_) {
        awaited_ = wanted;
        // Makes OnLateFrame run again even if the component was asleep.
        Wake();
        return;
    }
    mesh.bitmap = raster_;
    const Rect content = sprite_.ContentUv(*raster_);
    // The margin is in raster pixels and is converted to units below: a margin of 2 in a raster
    // 204 wide leaves 200 pixels for, say, 100 units, so the quad grows by 1 unit on each side.
    const int margin = sprite_.RasterMargin();
    // The raster's transparent margin is drawn just outside the rectangle, so that the edge
    // blends instead of ending on a hard triangle edge.
    const Vec2 marginUnits = Vec2(static_cast<float>(margin)) * shown /
                             Vec2(static_cast<float>(raster_->Width() - 2 * margin),
                                  static_cast<float>(raster_->Height() - 2 * margin));
    const bool tilted = OnPerspectiveCanvas();
    const int cols = tilted ? CellsFor(rect.width * context.pixelsPerUnit) : 1;
    const int rows = tilted ? CellsFor(rect.height * context.pixelsPerUnit) : 1;
    switch (type) {
        case Type::Simple:
            mesh.AddGridQuad(Grow(rect, marginUnits), {0, 0, 1, 1}, color, cols, rows);
            break;
        case Type::Sliced:
            // Size and border grow by the same margin as the rectangle, so that the slice lines
            // still match the raster: a border of 10 with a margin of 1 becomes 11.
            image_mesh::AddSliced(mesh, Grow(rect, marginUnits), {0, 0, 1, 1},
                                  sprite_.Size() + 2.f * marginUnits,
                                  sprite_.Border() + Vec4(marginUnits, marginUnits), color);
            break;
        case Type::Filled:
            // Takes the rectangle without the margin, and the content's part of the raster to
            // match, as InsideFill measures the fraction against that same rectangle.
            image_mesh::AddFilled(mesh, ToFill(fillMethod), fillAmount_, fillClockwise, rect, content, color,
                                  cols, rows);
            break;
    }
}

// Tests only the edge of the fill; HitTest has already checked that the point is in the rectangle.
bool Image::InsideFill(Vec2 point, Rect rect) const {
    if (type != Type::Filled) return true;
    switch (fillMethod) {
        case FillMethod::Horizontal:
            return point.x <= rect.x + rect.width * fillAmount_;
        case FillMethod::Vertical:
            return point.y <= rect.y + rect.height * fillAmount_;
        case FillMethod::Radial360: {
            const Vec2 d = point - rect.Center();
            // With x and y swapped, atan2 gives 0 at the top and grows clockwise: a point to the
            // right is at 90 degrees, one to the left at -90, raised to 270 below. At half fill
            // the first is inside and the second is not.
            float degrees = std::atan2(fillClockwise ? d.x : -d.x, d.y) * 180 / kPi;
            if (degrees < 0) degrees += 360;
            return degrees <= fillAmount_ * 360;
        }
    }
    return true;
}

bool Image::HitTest(Vec2 localPoint) const {
    const Rect rect = DrawRect();
    if (!rect.Contains(localPoint) || !InsideFill(localPoint, rect)) return false;
    // Without a raster, as before the first build or after LetRastersGo, the whole filled area
    // counts as hit.
    if (alphaHitThreshold <= 0 || !raster_) return true;
    const Rect content = sprite_.ContentUv(*raster_);
    const Vec2 uv =
        type == Type::Sliced
            ? image_mesh::SlicedUvAt(localPoint, rect, content, sprite_.Size(), sprite_.Border())
            : Vec2{content.x + content.width * (localPoint.x - rect.x) / std::max(rect.width, 1e-6f),
                   content.y + content.height * (localPoint.y - rect.y) / std::max(rect.height, 1e-6f)};
    // A point on the far edge has uv 1, one pixel past the end, hence the clamp.
    const int x =
        std::clamp(static_cast<int>(uv.x * static_cast<float>(raster_->Width())), 0, raster_->Width() - 1);
    const int y = std::clamp(static_cast<int>((1 - uv.y) * static_cast<float>(raster_->Height())), 0,
                             raster_->Height() - 1);
    // Rows run from the top, four bytes a pixel with alpha last: in a 100 by 50 raster, uv (0.25,
    // 0.75) is pixel (25, 12), whose alpha is byte (12 * 100 + 25) * 4 + 3 = 4903.
    const float alpha =
        raster_->Pixels()[(static_cast<std::size_t>(y) * raster_->Width() + x) * 4 + 3] / 255.f;
    return alpha >= alphaHitThreshold;
}

}  // namespace pk
