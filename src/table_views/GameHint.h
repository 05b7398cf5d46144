#pragma once
// The table's hint banner: a line, with an optional second line, that slides up into view, stays,
// and slides on up as it fades. A hint that comes while another shows is dropped, not queued; the
// tutorial match shows none. It runs on game time, so a dimmed dialog holds it.

#include <functional>
#include <string>

#include "foundation/base/GameBehaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Weak.h"
#include "platform/tween/TweenHandle.h"

namespace pk {

class CanvasGroup;
class Label;

class GameHint : public GameBehaviour {
  public:
    static constexpr float kSlide = 0.5f;
    static constexpr float kStartY = -70;
    static constexpr float kShownY = -50;
    static constexpr float kLeaveY = -30;

    Weak<Node> trans;
    Weak<CanvasGroup> cg;
    Weak<Label> text, subInfo;
    // Where the banner stands and how large it is when nothing needs it elsewhere.
    Vec2 restPosition{};
    float restWidth = 0, restHeight = 0;
    // The main line's place while a second line shows: its height above the banner's middle and
    // its own height. Alone it fills the banner's middle, tall enough to wrap onto two lines.
    Vec2 textSpotWithSub{0, 0};
    float textHeightAlone = 0;

    // holdTime < 0 keeps the banner up until HideHint.
    void ShowHint(const std::string& hintInfo, float holdTime, std::function<void()> update = {},
                  std::function<void()> complete = {}, const std::string& sub = {});
    void UpdateHint(const std::string& hint, const std::string& sub = {});
    void HideHint();
    bool Playing() const { return playing_; }
    // Moves the banner and makes it `width` wide and its rest height tall; its texts keep their
    // margins.
    void Place(Vec2 anchoredPosition, float width);
    // Makes the banner taller, its middle where it stands, so that `hint` fits it on its own.
    // Returns the height it grew by.
    float GrowToFit(const std::string& hint);
    // How far above its place the banner's top edge reaches as it slides out.
    float ReachAbove() const;
    // How far below its place the banner's bottom edge reaches as it slides in.
    float ReachBelow() const;

  private:
    void SetSubInfo(const std::string& sub);
    void PlaceText(bool withSub);
    void Resize(Vec2 grow);

    SequenceHandle seq_;
    bool playing_ = false;
};

}  // namespace pk
