#pragma once
// A trial of the table-unlock animation: the key A shakes the lock, fades it and its masks away
// and fades the table in behind.

#include "platform/core/Math.h"
#include "platform/core/Weak.h"
#include "platform/scene/Component.h"
#include "platform/tween/TweenHandle.h"

namespace pk {

class CanvasGroup;
class Image;
class Label;
class Node;

class TestAn : public Component {
  public:
    static constexpr int kKey = 'a';

    // Set by the layout.
    Weak<Label> levelTxt;
    Weak<Image> bgMask, MultipleMask, lockImage;
    Weak<Node> lockRect;
    Weak<Node> targetObj;
    Weak<CanvasGroup> targetCanvasGroup;
    Color deColor{1, 1, 1, 0.5f};

    SequenceHandle PlayUnlock();

  protected:
    void OnFrame() override;
};

}  // namespace pk
