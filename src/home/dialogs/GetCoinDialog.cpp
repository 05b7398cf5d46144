#include "home/dialogs/GetCoinDialog.h"

#include "home/dialogs/MessageDialog.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace pk {

void GetCoinDialog::OnBegin() {
    BaseDialog::OnBegin();
    if (watchBtn) watchBtn->onClick.Add([this] { Answer(true); });
    // The close button answers too: closing means no video.
    if (defaultCloseBtn) {
        defaultCloseBtn->onClick.Clear();
        defaultCloseBtn->onClick.Add([this] { Answer(false); });
    }
    if (msgTxt) msgTxt->SetText(LanFormat("get_coin_dialog_msg", rewardCoinCount));
    if (watchTxt) watchTxt->SetText(LanFormat("free_coins", rewardCoinCount));
}

// The callback is taken at the tap: the chain runs once this dialog is gone.
void GetCoinDialog::Answer(bool watch) {
    if (IsClosing()) return;
    std::function<void(bool)> callback = onWatchAction;
    CloseThenRunAction([callback, watch] { SafeInvoke(callback, watch); });
}

void TipComingSoon::CommingSoon() {
    BaseDialog::Build<MessageDialog>(
        [](MessageDialog& dialog) { dialog.SetContent(Language("comming_soon_msg")); });
}

}  // namespace pk
