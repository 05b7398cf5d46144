#pragma once
// A drawn component. It builds its mesh in local space when it is dirty; the draw list transforms,
// projects and clips it, and the event system hit-tests it through the same projection.
// BuildMesh writes vertex colours without the tint: the draw list multiplies them by the tint and
// the groups' alpha (DrawItem::color), so that a tweened tint or alpha never rebuilds the mesh.

#include "platform/core/Math.h"
#include "platform/render/Mesh.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace pk {

class Camera;
class Canvas;

// Pixel facts the mesh may depend on (a picture is rasterised for the size it shows at).
struct MeshContext {
    float pixelsPerUnit = 1;  // canvas scale factor times the node's scale without tweens
};

class Graphic : public Component {
  public:
    Graphic() = default;
    Graphic(const Graphic& other) = default;

    Color Tint() const { return color_; }
    void SetTint(Color color);
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha);

    bool raycastTarget = true;
    // Skips triangles that face away from the camera (two images back to back).
    bool cullBackFace = false;

    // Rebuilds the mesh before the next draw.
    void SetMeshDirty();
    // The mesh, rebuilt when dirty or when the pixel density changed. Modifiers on the node run after.
    const MeshBuilder& Mesh(const MeshContext& context);
    // Whether Mesh(context) would return the mesh as it stands.
    bool MeshBuiltFor(const MeshContext& context) const { return !MeshStale(context); }
    // Hit test in local space; the default is the node's rectangle.
    virtual bool HitTest(Vec2 localPoint) const;
    // True while the mesh waits for a raster drawn in the background, and draws nothing.
    virtual bool AwaitsRaster() const { return false; }
    // Adds the raster that Mesh(context) will ask for, when it is to be rebuilt.
    void WishRaster(const MeshContext& context, std::vector<Sprite::RasterWish>& wishes) const {
        if (MeshStale(context)) AddRasterWish(context, wishes);
    }

  protected:
    virtual void BuildMesh(MeshBuilder& mesh, const MeshContext& context) = 0;
    // The raster that BuildMesh(context) will ask for, if any.
    virtual void AddRasterWish(const MeshContext&, std::vector<Sprite::RasterWish>&) const {}
    // Drops the rasters held beside the mesh, once the graphic is hidden.
    virtual void LetRastersGo() {}
    void OnActivate() override;
    void OnDeactivate() override;

  private:
    bool MeshStale(const MeshContext& context) const {
        return meshDirty_ || context.pixelsPerUnit != builtPixelsPerUnit_;
    }

    Color color_;
    MeshBuilder mesh_;
    bool meshDirty_ = true;
    float builtPixelsPerUnit_ = 0;
};

// A component beside a graphic that narrows where it takes touch (a spotlight lets touches through
// its holes). False: the touch ignores this graphic and reaches what lies below.
class RaycastFilter {
  public:
    virtual ~RaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vec2 screen, const Camera* camera) const = 0;
};

// Changes the mesh of the graphic on the same node after it is built (vertex effects, bends).
class MeshModifier : public Component {
  public:
    virtual void ModifyMesh(MeshBuilder& mesh) = 0;
    // Asks the node's graphic to rebuild.
    void SetGraphicDirty();
};

}  // namespace pk
