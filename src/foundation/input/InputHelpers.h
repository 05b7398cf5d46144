#pragma once
// Components that shape touch input: a screen-wide touch blocker switched by EatRaycasterEvt, a
// limiter against double taps, a cool-down flag, and a row of image buttons that act as one
// exclusive choice.

#include <functional>
#include <vector>

#include "foundation/Events.h"
#include "foundation/base/GameBehaviour.h"
#include "platform/render/Sprite.h"

namespace pk {

class Button;
class Graphic;
class Image;

// Sits on a canvas above the interface whose graphic covers the screen; while the graphic is
// enabled, no control below receives a touch. A block that begins while game time stands still
// belongs to a phase that cannot go on until whatever stopped the time (the side menu, a dialog)
// is closed, so it leaves the screen to that until time runs again.
class EatRaycasterView : public Component {
  public:
    Weak<Graphic> raycaster;

    // The blocker with its clear cover, on `canvas`: one for the whole game, on a canvas that
    // sorts above every other, so that it covers the lobby, the table, the dialogs and the
    // pointers alike.
    static EatRaycasterView& Create(Node& canvas);

    void Eat(const EatRaycasterEvt& evt);
    bool Covering() const;

  protected:
    void OnBegin() override;
    void OnFrame() override;
    void OnRemove() override;

  private:
    void Apply();
    bool eating_ = false;
    bool beganPaused_ = false;
};

// Makes the button on the same node untappable for `interval` seconds of real time after a click.
class ButtonClickLimit : public GameBehaviour {
  public:
    float interval = 1;

    bool IsLimiting() const { return pending_.IsRunning(); }

  protected:
    void OnCreate() override;
    // Deactivated during the interval, the button gets its flag back at once instead of staying
    // dead: the delayed call that would restore it ends with the deactivation.
    void OnDeactivate() override;

  private:
    void OnClick();
    void Restore();
    Weak<Button> btn_;
    bool originState_ = true;
    RoutineHandle pending_;
};

// A cool-down: after Interacted(), not interactable until `uninteractionSeconds` of game time have
// passed, and back on the frame after that.
class InteractionBuffer : public Component {
  public:
    float uninteractionSeconds = 0;

    bool IsInteractable() const { return interactable_; }
    void Interacted();

  protected:
    void OnFrame() override;

  private:
    float coldDown_ = 0;
    bool interactable_ = true;
};

// An image that shows selectSprites[1] when selected and selectSprites[0] when not.
class SelectableImage : public Component {
  public:
    Sprite selectSprites[2];
    Weak<Image> image;

    bool Selected() const { return selected_; }
    void SetSelected(bool selected);
    void UpdateUI();

  private:
    bool selected_ = true;
};

// The direct children that carry both a button and a SelectableImage become the choices, in order.
class RadioGroup : public Component {
  public:
    // The previous and the new index, also when they are equal.
    std::function<void(int, int)> onSelected;

    int CurrentSelectedIndex() const { return currentSelectedIndex_; }
    // From code: no onSelected.
    void SelectItem(int index);
    std::size_t ChoiceCount() const { return selectableImages_.size(); }

  protected:
    void OnCreate() override;

  private:
    void Click(int index);
    static void Redraw(const std::vector<SelectableImage*>& images, int current);
    std::vector<Weak<SelectableImage>> selectableImages_;
    int currentSelectedIndex_ = 0;
};

}  // namespace pk
