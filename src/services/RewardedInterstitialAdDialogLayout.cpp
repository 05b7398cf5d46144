// The nodes of the rewarded-interstitial offers: a framed title and message, the seconds left
// before the ad, and the cancel button beneath.
#include "foundation/dialog/FramedDialog.h"
#include "foundation/text/LocalizeText.h"
#include "platform/assets/NodeTemplates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "services/RewardedInterstitialAdDialog.h"

namespace pk {

namespace {

// Positions below are derived from this size: half the height is 304, which puts the title at 304
// - 96 = 208 and the cancel button at -304 + 112 = -192.
constexpr Vec2 kFrame{1040, 608};

// Lets long translations shrink down to the kit's minimum size. The style is copied, changed and
// set back, so its other properties are kept.
void FitText(Label& label) {
    TextStyle style = label.Style();
    style.shrinkToFit = true;
    style.minSize = kit::kMinText;
    label.SetStyle(style);
}

// Builds one layout for either dialog type; T must have the widget fields of
// RewardedInterstitialAdDialog. The three labels start empty: SetTexts fills the title and
// message, and the countdown fills the seconds.
template <class T>
std::unique_ptr<Node> BuildOffer() {
    auto [root, dialog] = MakeFramedDialog<T>(kFrame);
    const float top = kFrame.y / 2;
    Label& title = Kit::Text(*root, "titleTxt", TextRole::Title, "", {kFrame.x - 208, 72}, TextAlign::Center);
    title.GetNode().SetAnchoredPosition({0, top - 96});
    FitText(title);
    dialog.titleTxt.Reset(&title);
    Label& message = Kit::Text(*root, "msgTxt", TextRole::Body, "", {kFrame.x - 160, 176}, TextAlign::Center);
    message.GetNode().SetAnchoredPosition({0, 48});
    FitText(message);
    dialog.msgTxt.Reset(&message);
    Label& seconds =
        Kit::Text(*root, "countDownTxt", TextRole::Caption, "", {kFrame.x - 160, 56}, TextAlign::Center);
    seconds.GetNode().SetAnchoredPosition({0, -88});
    FitText(seconds);
    dialog.countDownTxt.Reset(&seconds);

    KitButton cancel = Kit::MakeButton(*root, "cancelBtn", ButtonTone::Blue,
                                       GameBehaviour::Language("rewarded_interstitial_ad_cancel"));
    cancel.node.SetAnchoredPosition({0, -top + 112});
    // The same key as the initial text above; change both together.
    cancel.label.GetNode().AddComponent<LocalizeText>().key = "rewarded_interstitial_ad_cancel";
    dialog.cancelBtn.Reset(&cancel.button);
    // The explicit move is needed because a structured binding is not moved implicitly on return,
    // and a unique_ptr cannot be copied.
    return std::move(root);
}

}  // namespace

void RewardedInterstitialAdDialog::RegisterTemplates() {
    NodeTemplates::Register("RewardedInterstitialAdDialog", &BuildOffer<RewardedInterstitialAdDialog>);
    NodeTemplates::Register("RewardedUndoInterAdDialog", &BuildOffer<RewardedUndoInterAdDialog>);
}

}  // namespace pk
