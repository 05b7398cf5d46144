#pragma once
// Shrinks its object once, when it starts, on windows narrower than 2:1: to 0.94 at 16:9 and 0.88
// at 4:3. The seat panels use the same measure for their score panels.

#include "platform/scene/Component.h"

namespace pk {

class TableScale : public Component {
  public:
    // The share between 2:1 (0) and 3:2 or narrower (1).
    static float Narrowness(float width, float height);
    static float ScaleFor(float width, float height);

  protected:
    void OnBegin() override;
};

}  // namespace pk
