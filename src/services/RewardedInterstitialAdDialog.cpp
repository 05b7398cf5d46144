#include "services/RewardedInterstitialAdDialog.h"

#include "platform/async/Wait.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/Node.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "services/RewardedInterstitialAdManager.h"
#include "services/ServiceRoles.h"
#include "services/ServiceUi.h"

namespace pk {

namespace {

Label& AddText(Node& parent, const char* name, Vec2 at, Vec2 size, float fontSize, Color color, bool bold) {
    return AddPlainLabel(parent, name, at, size, PlainText{fontSize, color, bold, TextAlign::Center});
}

std::string LanFormat(const std::string& key, int value) {
    return FormatWithNumber(ServiceRoles::Current().Text(key), value);
}

}  // namespace

RewardedInterstitialAdDialog& RewardedInterstitialAdDialog::Open(
    const char* name, RewardedInterstitialAdDialog& (*add)(Node&)) {
    if (Node* open = World::Instance().KeptScene().FindByTail(name))
        if (auto* dialog = open->GetComponent<RewardedInterstitialAdDialog>()) return *dialog;
    Node& root = World::Instance().KeptScene().AddRoot(name);
    root.AddComponent<CanvasScaler>();
    Canvas& canvas = root.AddComponent<Canvas>();
    canvas.SetSortingLayer("UIAbove");
    canvas.SetSortingOrder(500);
    Node& dim = root.AddChild("dim");
    dim.SetAnchors({0, 0}, {1, 1});
    dim.AddComponent<Image>().SetSprite(
        Sprite::FromSvgText("<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'><rect width='4' "
                            "height='4' fill='#050A16' "
                            "fill-opacity='0.7'/></svg>",
                            "offer.dim"));
    dim.AddComponent<Button>();
    RewardedInterstitialAdDialog& dialog = add(root);
    Node& panel = root.AddChild("panel");
    panel.SetSizeDelta({960, 560});
    Image& frame = panel.AddComponent<Image>();
    frame.SetSprite(Sprite::FromSvgFile("art/ui/dialog.svg").WithBorder({64, 64, 64, 64}));
    frame.type = Image::Type::Sliced;
    const Color text = Color::FromHex("#F6F1E4");
    dialog.titleTxt.Reset(
        &AddText(panel, "titleTxt", {0, 190}, {820, 72}, 44, Color::FromHex("#F7DC8E"), true));
    dialog.msgTxt.Reset(&AddText(panel, "msgTxt", {0, 40}, {820, 180}, 34, text, false));
    dialog.countDownTxt.Reset(
        &AddText(panel, "countDownTxt", {0, -100}, {820, 60}, 32, Color::FromHex("#B7C2DA"), false));
    Node& cancel = panel.AddChild("cancelBtn");
    cancel.SetAnchoredPosition({0, -200});
    cancel.SetSizeDelta({360, 96});
    Button& button = cancel.AddComponent<Button>();
    Label& link = AddText(cancel, "label", {0, 0}, {360, 96}, 34, text, true);
    link.SetText(ServiceRoles::Current().Text("rewarded_interstitial_ad_cancel"));
    dialog.cancelBtn.Reset(&button);
    button.onClick.Add([d = &dialog] { d->OnCancel(); });
    return dialog;
}

void RewardedInterstitialAdDialog::SetTexts(const std::string& title, const std::string& message) {
    if (Label* t = titleTxt.Get()) t->SetText(title);
    if (Label* m = msgTxt.Get()) m->SetText(message);
}

void RewardedInterstitialAdDialog::OnBegin() {
    auto& manager = RewardedInterstitialAdManager::Instance();
    showedId_ = manager.onAdShowed.Add([this] { onAdShowed.Invoke(); });
    rewardId_ = manager.onReward.Add([this](bool rewarded) { onReward.Invoke(rewarded); });
    closedId_ = manager.onAdClosed.Add([this] { OnAdClosed(); });
    joined_ = true;
    countDownRoutine_ = Routines::Start(*this, CountDown(this));
}

Task RewardedInterstitialAdDialog::CountDown(RewardedInterstitialAdDialog* self) {
    while (self->interval_ > 0) {
        if (Label* text = self->countDownTxt.Get())
            text->SetText(LanFormat("rewarded_interstitial_ad_showing_in_{0}", self->interval_));
        --self->interval_;
        co_await Wait::Realtime(1.0f);
    }
    if (Button* cancel = self->cancelBtn.Get()) cancel->SetInteractable(false);
    auto& manager = RewardedInterstitialAdManager::Instance();
    if (manager.IsAdLoaded()) {
        manager.ShowRewardedInterstitialAd(self->rewardVideoType);
    } else {
        // Nothing to show: the offer ends unrewarded rather than waiting for a close that never comes.
        self->onReward.Invoke(false);
        self->Dismiss();
    }
}

void RewardedInterstitialAdDialog::OnCancel() {
    if (dismissed_) return;
    countDownRoutine_.Stop();
    onReward.Invoke(false);
    Dismiss();
}

void RewardedInterstitialAdDialog::Dismiss() {
    if (dismissed_) return;
    dismissed_ = true;
    Leave();
    GetNode().Destroy();
}

void RewardedInterstitialAdDialog::Leave() {
    if (!joined_) return;
    joined_ = false;
    auto& manager = RewardedInterstitialAdManager::Instance();
    manager.onAdShowed.Remove(showedId_);
    manager.onReward.Remove(rewardId_);
    manager.onAdClosed.Remove(closedId_);
}

void RewardedInterstitialAdDialog::OnRemove() {
    Leave();
}

}  // namespace pk
