// The coin offer: a bag of coins, the message and the gold watch button.
#include "home/dialogs/GetCoinDialog.h"
#include "home/dialogs/HomeDialogKit.h"
#include "platform/assets/NodeTemplates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace pk {

namespace {

// Heights from the frame's centre: the bag covers 24 to 176, the message -156 to -4, and the watch
// button, centred at -340 + 104 = -236, ends at -184. That leaves 28 units between neighbours, so
// a change to one height or offset needs the others checked.
constexpr Vec2 kFrame{1040, 680};
constexpr float kBagHeight = 152;
constexpr float kBagY = 100;
// Two lines: that the balance is short, then the offer; room for Nastaliq's tall words.
constexpr Vec2 kMessage{880, 152};
constexpr float kMessageY = -80;
constexpr float kWatchY = -kFrame.y / 2 + 104;
constexpr Vec2 kWatch{400, 104};

std::unique_ptr<Node> BuildGetCoinDialog() {
    auto root = HomeDialogKit::Root("GetCoinDialog");
    GetCoinDialog& dialog = root->AddComponent<GetCoinDialog>();
    Node& frame = HomeDialogKit::Frame(*root, kFrame, "message_title");
    Kit::Picture(frame, "coinBag", "coin_bag_large.svg", kBagHeight)
        .GetNode()
        .SetAnchoredPosition({0, kBagY});
    // Empty here: OnBegin writes the message and the button's caption, because both contain the
    // reward's amount.
    Label& message = Kit::Text(frame, "msgTxt", TextRole::Body, "", kMessage);
    message.GetNode().SetAnchoredPosition({0, kMessageY});
    dialog.msgTxt.Reset(&message);
    KitButton watch = Kit::MakeButton(frame, "watchBtn", ButtonTone::Gold, "", kWatch);
    watch.node.SetAnchoredPosition({0, kWatchY});
    // Puts the icon's left edge two grid steps inside the button's left edge, whatever the
    // button's width.
    Kit::Icon(watch.node, "videoIcon", "video", kit::kIconSize, KitStyle::Main().Named("textDark"))
        .GetNode()
        .SetAnchoredPosition({-kWatch.x / 2 + kit::kIconSize / 2 + 2 * kit::kGrid, 0});
    dialog.watchBtn.Reset(&watch.button);
    dialog.watchTxt.Reset(&watch.label);
    // Sets defaultCloseBtn, whose click OnBegin replaces with the answer "no video".
    HomeDialogKit::CloseButton(frame, dialog);
    return root;
}

}  // namespace

void GetCoinDialog::RegisterTemplate() {
    NodeTemplates::Register("GetCoinDialog", &BuildGetCoinDialog);
}

}  // namespace pk
