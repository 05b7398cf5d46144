#pragma once
// Draws a sprite (or a plain colour) in the node's rectangle: simple, nine-sliced, or filled.

#include "platform/render/Sprite.h"
#include "platform/scene/Graphic.h"

namespace pk {

class Image : public Cloneable<Image, Graphic> {
  public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    const Sprite& GetSprite() const { return sprite_; }
    void SetSprite(Sprite sprite);
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Radial fill starts at the top and runs clockwise unless this is false.
    bool fillClockwise = true;
    bool preserveAspect = false;
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    // Sets the node's size to the sprite's natural size.
    void SetNativeSize();
    // Hit only where the sprite's alpha reaches this threshold (0: the whole rectangle).
    float alphaHitThreshold = 0;

    bool HitTest(Vec2 localPoint) const override;

  protected:
    void BuildMesh(MeshBuilder& mesh, const MeshContext& context) override;

  private:
    Sprite sprite_;
    float fillAmount_ = 1;
};

}  // namespace pk
