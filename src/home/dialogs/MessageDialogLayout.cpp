// The message dialog: a framed text and one button. The gift: a coin, its amount and collect.
#include "foundation/kit/Kit.h"
#include "home/dialogs/HomeDialogKit.h"
#include "home/dialogs/MessageDialog.h"
#include "platform/assets/NodeTemplates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace pk {

namespace {

// Both dialogs below use this frame, so a change here moves the controls of each.
constexpr Vec2 kFrame{1040, 560};
constexpr Vec2 kContent{880, 240};
// The message box covers 24 ± 120, from -96 to 144. Its top meets the lower edge of the title,
// which Frame centres at 184 with a height of 80, so a taller box would run into the title.
constexpr float kContentY = 24;
constexpr float kButtonY = -kFrame.y / 2 + 104;
constexpr float kCoinHeight = 96;
constexpr Vec2 kCoinText{320, 88};

std::unique_ptr<Node> BuildMessageDialog() {
    auto root = HomeDialogKit::Root("MessageDialog");
    MessageDialog& dialog = root->AddComponent<MessageDialog>();
    Node& frame = HomeDialogKit::Frame(*root, kFrame, "message_title");
    Label& content = Kit::Text(frame, "contentTxt", TextRole::Body, "", kContent);
    content.GetNode().SetAnchoredPosition({0, kContentY});
    dialog.contentTxt.Reset(&content);
    KitButton ok = Kit::MakeButton(frame, "positiveBtn", ButtonTone::Gold, "");
    HomeDialogKit::Localise(ok, "ok");
    ok.node.SetAnchoredPosition({0, kButtonY});
    // The reference stays good because the dialog is a component of the root that also owns this
    // button.
    ok.button.onClick.Add([&dialog] { dialog.Dismiss(); });
    dialog.positiveBtnTxt.Reset(&ok.label);
    HomeDialogKit::CloseButton(frame, dialog);
    return root;
}

std::unique_ptr<Node> BuildUpdateRewardDialog() {
    auto root = HomeDialogKit::Root("UpdateRewardDialog");
    UpdateRewardDialog& dialog = root->AddComponent<UpdateRewardDialog>();
    Node& frame = HomeDialogKit::Frame(*root, kFrame, "message_title");
    // Frame creates the title itself, so it is fetched by name here; the string must match the one
    // used in HomeDialogKit::Frame.
    dialog.titleTxt.Reset(frame.Find("titleTxt")->GetComponent<Label>());
    // Takes the upper half of the message box, 120 high around 84 and so from 24 to 144, which
    // leaves the lower half for the coin and its amount.
    Label& content = Kit::Text(frame, "contentTxt", TextRole::Body, "", {kContent.x, kContent.y / 2});
    content.GetNode().SetAnchoredPosition({0, kContentY + kContent.y / 4});
    dialog.contentTxt.Reset(&content);
    Image& coin = Kit::Picture(frame, "coin", "coin.svg", kCoinHeight);
    coin.GetNode().SetAnchoredPosition({-kCoinText.x / 2, -kit::kGrid * 4});
    Label& amount = Kit::Text(frame, "coinTxt", TextRole::Number, "", kCoinText, TextAlign::Left);
    // The coin is centred at -160, so a square one ends at -112. The amount's box starts at 48 -
    // 160 = -112 plus one grid step, which is the gap between them.
    amount.GetNode().SetAnchoredPosition({kCoinHeight / 2 + kit::kGrid, -kit::kGrid * 4});
    dialog.coinTxt.Reset(&amount);
    KitButton collect = Kit::MakeButton(frame, "collectBtn", ButtonTone::Gold, "");
    HomeDialogKit::Localise(collect, "daily_collect_btn");
    collect.node.SetAnchoredPosition({0, kButtonY});
    dialog.collectBtn.Reset(&collect.button);
    dialog.btnTxt.Reset(&collect.label);
    // No CloseButton call is made for the gift, so collect is the one button this builder adds.
    return root;
}

}  // namespace

void MessageDialog::RegisterTemplate() {
    NodeTemplates::Register("MessageDialog", &BuildMessageDialog);
}
void UpdateRewardDialog::RegisterTemplate() {
    NodeTemplates::Register("UpdateRewardDialog", &BuildUpdateRewardDialog);
}

}  // namespace pk
