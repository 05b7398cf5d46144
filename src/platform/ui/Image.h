#pragma once
// Draws a sprite (or a plain colour) in the node's rectangle: simple, nine-sliced, or filled. The
// picture is rasterised for the pixels it covers at rest. Changed fields and a changed rectangle
// take effect in the next frame (or at once with SetMeshDirty()). On a perspective canvas a simple image is
// split into cells so that its texture does not warp when tilted.

#include <optional>

#include "platform/render/Sprite.h"
#include "platform/scene/Graphic.h"

namespace pk {

// A field of a component that is read in its frame hook: setting it wakes the component.
template <class T>
class WakingField {
  public:
    WakingField(Component* owner, T value) : owner_(owner), value_(value) {}
    WakingField(const WakingField&) = delete;
    WakingField& operator=(const WakingField& other) { return *this = other.value_; }
    WakingField& operator=(T value) {
        value_ = value;
        owner_->Wake();

        return *this;
    }
    operator T() const { return value_; }
    T Get() const { return value_; }

  private:
    Component* owner_;
    T value_;
};

class Image : public Cloneable<Image, Graphic> {
  public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    Image() = default;
    Image(const Image& other);

    const Sprite& GetSprite() const { return sprite_; }
    void SetSprite(Sprite sprite);
    bool AwaitsRaster() const override { return awaited_.has_value(); }
    WakingField<Type> type{this, Type::Simple};
    WakingField<FillMethod> fillMethod{this, FillMethod::Horizontal};
    // Radial fill starts at the top and runs clockwise unless this is false.
    WakingField<bool> fillClockwise{this, true};
    WakingField<bool> preserveAspect{this, false};
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    // Sets the node's size to the sprite's natural size.
    void SetNativeSize();
    // Hit only where the sprite's alpha reaches this threshold (0: the whole rectangle).
    float alphaHitThreshold = 0;
    // Raster pixels for each pixel shown at rest: above 1 for a picture that is shown larger than
    // its design size (a card lifted towards the camera).
    WakingField<float> rasterScale{this, 1};

    bool HitTest(Vec2 localPoint) const override;

  protected:
    void BuildMesh(MeshBuilder& mesh, const MeshContext& context) override;
    void AddRasterWish(const MeshContext& context, std::vector<Sprite::RasterWish>& wishes) const override;
    void LetRastersGo() override { raster_ = nullptr; }
    // Rebuilds after the node's rectangle or a field changed (layout, a resized window); asleep
    // while neither changes.
    void OnLateFrame() override;

  private:
    // What the mesh was built from; empty until built, and again once found stale.
    struct Shape {
        Rect rect;
        Type type;
        FillMethod fillMethod;
        bool fillClockwise, preserveAspect;
        float rasterScale;
        bool operator==(const Shape&) const = default;
    };
    Shape CurrentShape() const;
    std::optional<Shape> built_;
    bool OnPerspectiveCanvas() const;
    Rect DrawRect() const;
    // The raster's size in pixels: the shown size, or the design size for sliced corners.
    Sprite::RasterWish RasterWanted(const MeshContext& context) const;
    bool InsideFill(Vec2 point, Rect rect) const;

    Sprite sprite_;
    BitmapPtr raster_;  // the last one built, for the alpha hit test
    // The raster being drawn in the background; nothing is drawn until it is ready.
    std::optional<Sprite::RasterWish> awaited_;
    float fillAmount_ = 1;
};

}  // namespace pk
