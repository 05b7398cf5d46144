#pragma once
// A progress bar of the kit: a rounded track and a fill that grows from the left.

#include "platform/core/Weak.h"
#include "platform/scene/Component.h"
#include "platform/scene/Node.h"

namespace pk {

class KitBar : public Cloneable<KitBar> {
  public:
    Weak<Node> fill;
    // The fill's rounded ends need this much width; below it the fill hides.
    float minFillWidth = 36;

    float Value() const { return value_; }
    // 0 to 1; values outside are clamped.
    void SetValue(float value);

  private:
    float value_ = 0;
};

}  // namespace pk
