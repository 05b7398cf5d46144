#pragma once
// Base of every dialog. A dialog is made on request from the catalogue's template named after its
// class, under the dialog host, at most one per class at a time, and destroyed when it closes.
// A class is free, loading (Build asked for it), open, or closing (Dismiss ran, the object not yet
// gone); a new one may be asked for as soon as the old one is closing.

#include <functional>
#include <map>
#include <string>
#include <typeinfo>
#include <vector>

#include "foundation/ObjectHolders.h"
#include "foundation/base/GameBehaviour.h"
#include "platform/core/Weak.h"

namespace pk {

class Button;

class BaseDialog : public GameBehaviour {
  public:
    using Action = std::function<void()>;

    Weak<Button> defaultCloseBtn;
    // Stands for the whole dialog when it closes; the dialog's own node when unset.
    Weak<Node> realRoot;

    // Opens the dialog of class T unless one is loading or open; `onComplete` gets it before its
    // first frame, for its set-up. With `dim` it counts in the dim overlay.
    template <class T>
    static void Build(std::function<void(T&)> onComplete = {}, bool dim = true) {
        BuildByName(ShortTypeName(typeid(T)), dim, [onComplete = std::move(onComplete)](BaseDialog& dialog) {
            if (!onComplete) return true;
            T* typed = dynamic_cast<T*>(&dialog);
            if (typed) onComplete(*typed);
            return typed != nullptr;
        });
    }
    // The open dialog of class T, or nullptr.
    template <class T>
    static T* Opened() {
        return dynamic_cast<T*>(OpenedByName(ShortTypeName(typeid(T))));
    }
    static BaseDialog* OpenedByName(const std::string& className);
    // Loading or open.
    static bool IsRequested(const std::string& className);
    // The class names of the open dialogs, oldest first.
    static std::vector<std::string> OpenedNames();

    // Starts closing; a dialog that is already closing ignores it, so that a double tap can run
    // neither the after-close chain nor the dim count twice.
    virtual void Dismiss();
    void AppendAfterClose(Action action);
    void CloseThenRunAction(Action action);
    // A click listener that closes the dialog and then runs `action`.
    std::function<void()> CloseThenRunListener(Action action);
    virtual bool SoundEffect() const { return true; }

    bool Dim() const { return dim_; }
    bool IsClosing() const { return closing_; }
    const std::string& ClassName() const { return className_; }

    // Drops a template made for this game session (the catalogue's templates are code, so there
    // is nothing to unload; kept for callers that release presets by name).
    static void Release(const std::string& name);

  protected:
    void OnCreate() override;
    void OnActivate() override;
    // A dialog destroyed without closing (its scene went) frees its class.
    void OnRemove() override;
    // Finishes closing: destroys the root, lowers the dim count, runs the after-close chain.
    virtual void DestroyDialog();

  private:
    using Ready = std::function<bool(BaseDialog&)>;
    static void BuildByName(const std::string& className, bool dim, Ready ready);
    static void Arrived(const std::string& className, bool dim, const Ready& ready, Node* node);
    Node& Root() const;
    static void DispatchDialogEvent(bool show);

    static inline std::map<std::string, Weak<BaseDialog>> openedDialogs_;
    static inline std::vector<std::string> openOrder_;
    std::vector<Action> afterClose_;
    std::string className_;
    bool dim_ = false;
    bool closing_ = false;
    bool destroyed_ = false;
};

}  // namespace pk
