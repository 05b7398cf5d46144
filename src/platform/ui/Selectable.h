#pragma once
// Base of the widgets a finger presses: button, toggle, slider, scroll bar, text field. It keeps the visual
// state (normal, highlighted, pressed, disabled) and shows it through a tint of the target graphic,
// a sprite swap on the target image and a small press scale. A press counts as a click only when
// the finger went down on the widget, comes up over it and has not dragged past the threshold.
// Drags that start on a widget which does not use them pass on to the nearest ancestor that
// handles drags, so that a list of buttons in a scroll view still scrolls; a press that catches a
// gliding list only stops it.

#include <cstdint>

#include "platform/core/Math.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/EventSystem.h"

namespace pk {

class Graphic;
class Image;

class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler {
  public:
    enum class State { Normal, Highlighted, Pressed, Disabled };

    // State colours multiply the target graphic's own tint.
    struct Tints {
        Color normal = Color::White();
        Color highlighted = Color::Grey(0.96f);
        Color pressed = Color::Grey(0.78f);
        Color disabled = Color::Grey(0.78f, 0.5f);
    };
    // Sprites shown instead of the image's own one; an invalid sprite keeps the own one.
    struct Sprites {
        Sprite highlighted;
        Sprite pressed;
        Sprite disabled;
    };

    // Tinted; its image (if it is one) takes the sprite swap. Read as the state changes: one set on
    // a settled widget shows from its next change of state.
    Weak<Graphic> targetGraphic;
    bool useTint = true;
    bool useSpriteSwap = false;
    Tints tints;
    Sprites sprites;
    float fadeDuration = 0.1f;  // seconds of real time
    // Scale of the node while pressed (1: none); the node's other scale changes are kept.
    float pressScale = 1;

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    // Own flag and every canvas group above agree, and the component is active.
    bool IsInteractable() const;
    State CurrentState() const;
    bool IsPressed() const { return pressed_; }
    // The widget that the finger last went down on, while it lives, and how many presses went to
    // widgets so far (a text field's edit ends when another widget is pressed).
    static Selectable* LastPressed() { return lastPressed_.Get(); }
    static std::uint64_t PressCount() { return pressCount_; }

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerEnter(PointerEvent& event) override;
    void OnPointerExit(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

  protected:
    Selectable() = default;
    Selectable(const Selectable& other);

    // A completed click on an interactable widget.
    virtual void OnClicked(PointerEvent& event) { (void)event; }
    // Widgets that use drags themselves (the slider) return true and get no pass-through.
    virtual bool UsesDrags() const { return false; }
    // Draws the state at once, without a fade (activation, a change from code).
    void ApplyStateNow();
    // True while a widget's own frame work must run each frame; otherwise it sleeps once its look
    // is settled, until its state or the world's structure changes.
    virtual bool KeepsAwake() const { return false; }

    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;
    void RemapAfterClone(const CloneMap& map) override;

  private:
    void ApplyState(bool instant);
    void ApplyTint(State state, bool instant);
    void ApplySprite(State state);
    void ApplyPressScale(bool instant);
    bool ReleasedInside(const PointerEvent& event) const;
    bool GroupsAllow() const;
    template <class Handler>
    Handler* DragReceiverAbove() const;

    static inline Weak<Selectable> lastPressed_;
    static inline std::uint64_t pressCount_ = 0;

    bool interactable_ = true;
    bool pressed_ = false;
    bool hovered_ = false;
    bool dragged_ = false;  // or the press only caught a gliding list: no click
    State shownState_ = State::Normal;
    // The canvas groups' answer and the revisions it was asked at: every widget asks each frame.
    mutable bool groupsAllow_ = true;
    mutable std::uint64_t groupsAskedAt_[2] = {0, 0};

    // What the widget wrote last, so that a change by someone else becomes the new base.
    Weak<Graphic> tintedGraphic_;
    Color baseTint_ = Color::White();
    Color writtenTint_ = Color::White();
    Color fadeFrom_ = Color::White();
    Color fadeTo_ = Color::White();
    float fadeElapsed_ = 0;
    Sprite ownSprite_;
    Sprite writtenSprite_;
    bool spriteSwapped_ = false;

    float scaleFactor_ = 1;
    Vec3 writtenScale_{1};
};

}  // namespace pk
