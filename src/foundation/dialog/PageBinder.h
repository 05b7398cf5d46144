#pragma once
// Shows the portrait or the landscape page of a view, whichever fits the screen; a square screen
// shows the landscape page.

#include "foundation/base/GameBehaviour.h"
#include "platform/scene/Camera.h"

namespace pk {

class BaseDialog;

template <class T>
class PageBinder : public GameBehaviour {
  public:
    Weak<Node> portPageObj;
    Weak<Node> landPageObj;

    void Choose() {
        const bool portrait = Screen::Width() < Screen::Height();
        SafeActive(portPageObj.Get(), portrait);
        SafeActive(landPageObj.Get(), !portrait);
    }
    // The main component of the page showing.
    T* Page() const {
        for (Node* page : {portPageObj.Get(), landPageObj.Get()})
            if (page && page->ActiveSelf())
                if (T* main = page->GetComponent<T>()) return main;
        return nullptr;
    }

  protected:
    // Stands in for a resize hook: a change of the binder's rectangle re-chooses.
    void OnLateFrame() override {
        const Vec2 size = GetNode().Size();
        if (size == lastSize_) return;
        lastSize_ = size;
        if (AnyPageShown()) Choose();
    }

  private:
    bool AnyPageShown() const {
        for (Node* page : {portPageObj.Get(), landPageObj.Get()})
            if (page && page->ActiveSelf()) return true;
        return false;
    }
    Vec2 lastSize_{-1, -1};
};

class BaseDialogBinder : public PageBinder<BaseDialog> {
  protected:
    void OnBegin() override { Choose(); }
};

}  // namespace pk
