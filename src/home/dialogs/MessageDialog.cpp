/*
 * Fills the labels of the plain message and of the coin gift, and pays the gift out. The setters
 * skip a label that is not bound. Collecting closes the gift first and adds the coins afterwards.
 */
#include "home/dialogs/MessageDialog.h"

#include "foundation/GameData.h"
#include "foundation/text/LocalizeText.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace pk {

namespace {

void SetPlain(Weak<Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

void MessageDialog::SetContent(const std::string& text) {
    SetPlain(contentTxt, text);
}

void MessageDialog::SetPositiveBtn(const std::string& text) {
    if (!positiveBtnTxt) return;
    // The layout bound this caption to the key "ok"; left enabled, the binding would overwrite the
    // caller's text at the next switch of language.
    if (auto* binding = positiveBtnTxt->GetNode().GetComponent<LocalizeText>()) binding->SetEnabled(false);
    positiveBtnTxt->SetText(text);
}

void UpdateRewardDialog::OnCreate() {
    BaseDialog::OnCreate();
    // The amount is taken at the tap: the chain runs once this dialog is gone.
    if (collectBtn)
        collectBtn->onClick.Add([this] {
            // A second tap while it closes would pay twice.
            if (IsClosing()) return;
            const int coins = rewardCoinCount_;
            // OnCollect is static and the closure holds only the number, so nothing here needs the
            // dialog once it is destroyed.
            CloseThenRunAction([coins] { OnCollect(coins); });
        });
    // Shows the default of 500 until the opener sets another amount.
    SetRewardCoinCount(rewardCoinCount_);
}

void UpdateRewardDialog::SetTitle(const std::string& text) {
    SetPlain(titleTxt, text);
}
void UpdateRewardDialog::SetContent(const std::string& text) {
    SetPlain(contentTxt, text);
}
void UpdateRewardDialog::SetBtnText(const std::string& text) {
    SetPlain(btnTxt, text);
}

void UpdateRewardDialog::SetRewardCoinCount(int count) {
    rewardCoinCount_ = count;
    SetPlain(coinTxt, std::to_string(count));
}

void UpdateRewardDialog::OnCollect(int coins) {
    GameData& data = GameData::Instance();
    data.SetCoinCount(data.CoinCount() + coins);
    data.Save();
}

}  // namespace pk
