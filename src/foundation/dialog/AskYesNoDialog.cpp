#include "foundation/dialog/AskYesNoDialog.h"

#include "foundation/dialog/GameDialogManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace pk {

void AskYesNoDialog::SetTitle(const std::string& text) {
    if (Label* label = titleTxt.Get()) label->SetText(text);
}

void AskYesNoDialog::SetContent(const std::string& text) {
    if (Label* label = contentTxt.Get()) label->SetText(text);
}

void AskYesNoDialog::SetPositiveBtn(const std::string& text) {
    if (Label* label = positiveBtnTxt.Get()) label->SetText(text);
}

void AskYesNoDialog::SetNegativeBtn(const std::string& text) {
    if (Label* label = negativeBtnTxt.Get()) label->SetText(text);
}

void AskYesNoDialog::OnBegin() {
    Button* ok = okBtn.Get();
    Button* cancel = cancelBtn.Get();
    if (dismissOnBtnClick) {
        if (ok) ok->onClick.Add(CloseThenRunListener([this] { OnOk(); }));
        if (cancel) cancel->onClick.Add(CloseThenRunListener([this] { OnNo(); }));
    } else {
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
    return host && !host->GetNode().GetComponentsInChildren<AskYesNoDialog>(false).empty();
}

}  // namespace pk
