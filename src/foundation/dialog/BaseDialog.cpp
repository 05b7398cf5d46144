/*
 * Opens at most one dialog per class name and takes it through its life. BuildByName reserves the
 * name and loads the template, Arrived registers the finished dialog, Dismiss plays the hide
 * animation, and DestroyDialog releases the nodes and runs the queued actions. openedDialogs_ is
 * the shared record: an empty entry means still loading, a filled one means open. The host's
 * overlay count goes up and down once for each dimmed dialog.
 */
#include "foundation/dialog/BaseDialog.h"

#include <algorithm>

#include "foundation/EventBusEx.h"
#include "foundation/dialog/ExtendAnima.h"
#include "foundation/dialog/GameDialogManager.h"
#include "foundation/sound/GameAudios.h"
#include "platform/assets/NodeTemplates.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"

namespace pk {

namespace {
GameDialogManager* Host() {
    return HoldLastCompoent<GameDialogManager>::Instance();
}
}  // namespace

BaseDialog* BaseDialog::OpenedByName(const std::string& className) {
    const auto it = openedDialogs_.find(className);
    return it == openedDialogs_.end() ? nullptr : it->second.Get();
}

// Also true while the template is loading, when OpenedByName still gives null.
bool BaseDialog::IsRequested(const std::string& className) {
    return openedDialogs_.count(className) > 0;
}

std::vector<std::string> BaseDialog::OpenedNames() {
    std::vector<std::string> names;
    // openOrder_ keeps the names of closed dialogs, so each is checked against the open ones.
    for (const std::string& name : openOrder_)
        if (OpenedByName(name)) names.push_back(name);
    return names;
}

void BaseDialog::BuildByName(const std::string& className, bool dim, Ready ready) {
    // A repeated request is dropped and its ready callback is not called.
    if (openedDialogs_.count(className)) return;
    GameDialogManager* host = Host();
    Node* parent = host ? host->parentTf.Get() : nullptr;
    if (!parent) {
        log::Error("[Dialog] no dialog host to open {} under", className);
        return;
    }
    // Reserved before the load starts, so that a second request made meanwhile finds the entry.
    openedDialogs_[className] = {};
    NodeTemplates::InstantiateAsync(
        className, *parent,
        [className, dim, ready = std::move(ready), under = Weak<Node>(parent)](Node* node) {
            // Asked for as the screens came down (the game is closing):
            // there is nowhere to show it, and nothing is wrong with it.
            if (!node && !under) {
                log::Info("[Dialog] {} not opened: its host is gone", className);
                openedDialogs_.erase(className);
                return;
            }
            Arrived(className, dim, ready, node);
        });
}

void BaseDialog::Arrived(const std::string& className, bool dim, const Ready& ready, Node* node) {
    BaseDialog* dialog = node ? node->GetComponent<BaseDialog>() : nullptr;
    if (!dialog) {
        // The class is free again, so that a later request can try once more.
        log::Error("[Dialog] the template {} gave no dialog", className);
        openedDialogs_.erase(className);
        if (node) NodeTemplates::Release(*node);
        return;
    }
    if (dim)
        if (GameDialogManager* host = Host()) host->DecideBlackOverlay(+1);
    node->SetName(className);
    dialog->className_ = className;
    // Remembered so that DestroyDialog lowers the overlay only if it was raised here.
    dialog->dim_ = dim;
    openedDialogs_[className].Reset(dialog);
    // A class opened again moves to the end, and its name stays in the list once.
    std::erase(openOrder_, className);
    openOrder_.push_back(className);
    if (!ready(*dialog)) log::Error("[Dialog] the template {} holds another class of dialog", className);
}

void BaseDialog::OnCreate() {
    if (Button* close = defaultCloseBtn.Get()) close->onClick.Add([this] { Dismiss(); });
}

void BaseDialog::OnRemove() {
    const auto it = openedDialogs_.find(className_);
    // The name may by now belong to a newer dialog of the class, whose entry must stay.
    if (it != openedDialogs_.end() && it->second.Get() == this) openedDialogs_.erase(it);
}

void BaseDialog::OnActivate() {
    if (SoundEffect()) GameAudios::DialogShow();
    DispatchDialogEvent(true);
}

void BaseDialog::Dismiss() {
    if (closing_) return;
    closing_ = true;
    if (SoundEffect()) GameAudios::DialogDismiss();
    const auto it = openedDialogs_.find(className_);
    // The name is freed before the hide animation, so the same class can be requested while this
    // one is still fading.
    if (it != openedDialogs_.end() && it->second.Get() == this) openedDialogs_.erase(it);
    ExtendAnima* anima = Root().GetComponent<ExtendAnima>();
    if (anima)
        anima->Hide([self = Weak<BaseDialog>(this)] {
            if (BaseDialog* dialog = self.Get()) dialog->DestroyDialog();
        });
    else
        DestroyDialog();
}

void BaseDialog::DestroyDialog() {
    // Release, overlay change and actions happen once, however often this is reached.
    if (destroyed_) return;
    destroyed_ = true;
    closing_ = true;
    NodeTemplates::Release(Root());
    if (dim_)
        if (GameDialogManager* host = Host()) host->DecideBlackOverlay(-1);
    // Taken out first: an action may open a dialog of this same class.
    std::vector<Action> chain = std::move(afterClose_);
    // A moved-from vector has unspecified contents; clearing it makes it surely empty.
    afterClose_.clear();
    for (Action& action : chain) action();
    DispatchDialogEvent(false);
}

void BaseDialog::AppendAfterClose(Action action) {
    if (action) afterClose_.push_back(std::move(action));
}

void BaseDialog::CloseThenRunAction(Action action) {
    // Queued before Dismiss, which without an ExtendAnima destroys the dialog, and runs the queue,
    // within the call.
    AppendAfterClose(std::move(action));
    Dismiss();
}

std::function<void()> BaseDialog::CloseThenRunListener(Action action) {
    return [self = Weak<BaseDialog>(this), action = std::move(action)] {
        if (BaseDialog* dialog = self.Get()) {
            // A second click during the hide animation would otherwise queue the action twice.
            if (dialog->closing_) return;
            dialog->CloseThenRunAction(action);
        }
    };
}

void BaseDialog::Release(const std::string&) {}

Node& BaseDialog::Root() const {
    Node* root = realRoot.Get();
    return root ? *root : GetNode();
}

void BaseDialog::DispatchDialogEvent(bool show) {
    // One shared event object is refilled for each dispatch, so a listener should copy what it
    // wants to keep.
    DialogEvent& event = DialogEvent::Shared();
    event.showDialog = show;
    GameDialogManager* host = Host();
    event.dialogCount = host ? host->BlackOverlayCount() : 0;
    EventBusEx::Instance().Dispatch(event);
}

}  // namespace pk
