/*
 * Connects the two buttons to onYesOrNo and lets callers replace the texts. OnBegin decides once
 * how a click is handled, either closing first through BaseDialog or answering with the dialog
 * still up. A missing label, button or callback is skipped.
 */
#include "foundation/dialog/AskYesNoDialog.h"

#include "foundation/dialog/GameDialogManager.h"
#include "foundation/text/LocalizeText.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace pk {

namespace {
// Gives the label a text of the caller's, which a switch of language must not replace.
void SetOwnText(Label* label, const std::string& text) {
    if (!label) return;
    // The binding would otherwise write its own key's text over the caller's.
    if (LocalizeText* binding = label->GetNode().GetComponent<LocalizeText>()) binding->SetEnabled(false);
    label->SetText(text);
}
}  // namespace

void AskYesNoDialog::SetTitle(const std::string& text) {
    SetOwnText(titleTxt.Get(), text);
}

void AskYesNoDialog::SetContent(const std::string& text) {
    if (Label* label = contentTxt.Get()) label->SetText(text);
}

void AskYesNoDialog::SetPositiveBtn(const std::string& text) {
    SetOwnText(positiveBtnTxt.Get(), text);
}

void AskYesNoDialog::SetNegativeBtn(const std::string& text) {
    SetOwnText(negativeBtnTxt.Get(), text);
}

void AskYesNoDialog::OnBegin() {
    Button* ok = okBtn.Get();
    Button* cancel = cancelBtn.Get();
    // The flag is read here only, so it must be set before OnBegin runs; later changes do not
    // rewire the buttons.
    if (dismissOnBtnClick) {
        if (ok) ok->onClick.Add(CloseThenRunListener([this] { OnOk(); }));
        if (cancel) cancel->onClick.Add(CloseThenRunListener([this] { OnNo(); }));
    } else {
        // The dialog stays open on this path, so each further click calls onYesOrNo again, and
        // closing is up to the caller.
        if (ok) ok->onClick.Add([this] { OnOk(); });
        if (cancel) cancel->onClick.Add([this] { OnNo(); });
    }
}

void AskYesNoDialog::OnOk() {
    SafeInvoke(onYesOrNo, true);
}
void AskYesNoDialog::OnNo() {
    SafeInvoke(onYesOrNo, false);
}

bool AskYesNoDialog::IsDialogShowing() {
    const GameDialogManager* host = HoldLastCompoent<GameDialogManager>::Instance();
    // Without a dialog host the answer is false.
    return host && !host->GetNode().GetComponentsInChildren<AskYesNoDialog>(false).empty();
}

}  // namespace pk
