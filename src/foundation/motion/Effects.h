#pragma once
// Decorations that act through their hooks: a constant spinner, a particle trigger, and a vertex
// modifier that paints multi-stop colour gradients over a widget.

#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Graphic.h"

namespace pk {

class ParticleSystem;

class AutoRotate : public Component {
  public:
    float speed = 0;  // degrees a second of game time, about the axis facing the viewer

  protected:
    void OnFrame() override;
};

class ParticlePlay : public Component {
  public:
    Weak<ParticleSystem> particle;
    void Play();
};

struct ColorGradient {
    Color color;
    float percent = 0;  // 0 to 1 along the widget
};

enum class GradientDir { Vertical = 0, Horizontal = 1 };

// Replaces each quad of the widget with bands between the stops, taken in array order. Vertical
// runs the colours from the left edge to the right, Horizontal from the bottom edge to the top.
class CustomGradient : public MeshModifier {
  public:
    std::vector<ColorGradient> gradients;
    GradientDir dir = GradientDir::Vertical;

    void ModifyMesh(MeshBuilder& mesh) override;
};

}  // namespace pk
