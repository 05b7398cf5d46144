// The free coins: the amount over a growing coin stack with the free-coin mascot beside it, the countdown bar
// with its time, and the collect and double buttons; the balance shows at the top right while the coins fly
// in.
#include "foundation/kit/Kit.h"
#include "foundation/kit/KitBar.h"
#include "foundation/motion/ButtonLoops.h"
#include "foundation/widgets/CoinCountView.h"
#include "home/dialogs/HomeDialogKit.h"
#include "home/dialogs/PigOrSheepUitls.h"
#include "home/rewards/FreeCoinDialog.h"
#include "home/rewards/RewardEffects.h"
#include "platform/assets/NodeTemplates.h"
#include "platform/scene/Canvas.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace pk {
namespace {

constexpr Vec2 kFrame{1120, 800};
constexpr Vec2 kStack{520, 232};
constexpr float kStackY = 136;
constexpr float kMascotHeight = 200;
constexpr Vec2 kMascotAt{-kStack.x / 2 - 96, kStackY - 8};
constexpr float kAmountY = -24;
constexpr Vec2 kBar{720, 36};
constexpr float kBarY = -112;
constexpr float kTimeY = -164;
constexpr float kButtonsY = -kFrame.y / 2 + 104;
constexpr Vec2 kButton{360, 104};
constexpr Vec2 kCounter{392, 96};

void BuildStack(Node& frame, FreeCoinDialog& dialog) {
    Node& stack = Kit::Box(frame, "coinStack", kStack, anchor::Center, {0, kStackY});
    // Drawn back to front: the bag behind, then the piles growing towards the viewer.
    struct Piece {
        const char* file;
        Vec2 at;
        float height;
    };
    const Piece pieces[] = {{"coin_pile_1.svg", {-150, -24}, 136},
                            {"coin_pile_2.svg", {150, -24}, 152},
                            {"coin_pile_3.svg", {0, -8}, 184},
                            {"coin_bag_large.svg", {0, 40}, 224}};
    Image& bag = Kit::Picture(stack, "coinImage3", pieces[3].file, pieces[3].height);
    bag.GetNode().SetAnchoredPosition(pieces[3].at);
    dialog.coinImages[3].Reset(&bag.GetNode());
    for (int i = 0; i < 3; ++i) {
        Image& pile = Kit::Picture(stack, "coinImage" + std::to_string(i), pieces[i].file, pieces[i].height);
        pile.GetNode().SetAnchoredPosition(pieces[i].at);
        dialog.coinImages[static_cast<std::size_t>(i)].Reset(&pile.GetNode());
    }
    RewardEffects::Sparkles(stack, "sparkles", kStack, 8);
    dialog.rewardCoinRect.Reset(&stack);
}

// The lobby's free-coin mascot, a pig or for some countries a sheep holding up a coin, hops
// beside the stack, on its reading side.
void BuildMascot(Node& frame, FreeCoinDialog& dialog) {
    Image& image = Kit::Picture(frame, "pigBtnView", "free_coins_pig.svg", kMascotHeight);
    image.GetNode().SetAnchoredPosition({HomeDialogKit::Mirror() * kMascotAt.x, kMascotAt.y});
    image.raycastTarget = false;
    PigOrSheep& look = image.GetNode().AddComponent<PigOrSheep>();
    look.image.Reset(&image);
    look.pig = KitArt::Ui("free_coins_pig.svg");
    look.sheep = KitArt::Ui("free_coins_sheep.svg");
    dialog.pigBtnView.Reset(&image.GetNode().AddComponent<VideoBtnView>());
}

void BuildAmount(Node& frame, FreeCoinDialog& dialog) {
    Node& row = Kit::Box(frame, "amountRow", {480, 88}, anchor::Center, {0, kAmountY});
    Kit::Picture(row, "coin", "coin.svg", 72).GetNode().SetAnchoredPosition({-120, 0});
    Label& amount = Kit::Text(row, "coinText", TextRole::Display, "", {320, 88}, TextAlign::Left);
    amount.GetNode().SetAnchoredPosition({80, 0});
    dialog.coinText.Reset(&amount);
}

void BuildCountdown(Node& frame, FreeCoinDialog& dialog) {
    KitBar& bar = Kit::Bar(frame, "countDownImage", kBar, 0);
    bar.GetNode().SetAnchoredPosition({0, kBarY});
    dialog.countDownImage.Reset(&bar);
    Label& time = Kit::Text(frame, "countDownText", TextRole::Heading, "", {720, 56});
    time.GetNode().SetAnchoredPosition({0, kTimeY});
    dialog.countDownText.Reset(&time);
    // Floats up from the bar's end when finished matches have shortened the wait.
    Node& animeRect = Kit::Box(frame, "animeTextRect", {320, 56}, anchor::Center, {0, 0});
    Node& animeAnchor =
        Kit::Box(animeRect, "anchor", {320, 56}, anchor::Center, {kBar.x / 2 - 40, kBarY + 56});
    Label& minus = Kit::Text(animeAnchor, "animeText", TextRole::Heading, "", {320, 56});
    minus.SetTint(KitStyle::Main().Named("textGold"));
    dialog.animeText.Reset(&minus);
    dialog.animeTextRect.Reset(&animeRect);
}

void BuildButtons(Node& frame, FreeCoinDialog& dialog) {
    auto buttons =
        HomeDialogKit::MakeCollectRow(frame, kFrame.x - 96, kButtonsY, kButton, "collectBtn",
                                      "free_coins_collect_btn", "videoBtn", "free_coins_double_btn");
    dialog.btnCanvasGroup.Reset(&buttons.row.AddComponent<CanvasGroup>());
    dialog.collectBtn.Reset(&buttons.collect.button);
    dialog.videoBtn.Reset(&buttons.twice.button);
    dialog.videoBtnObj.Reset(&buttons.twice.node);
}

// The balance as the lobby shows it, in the window's top right corner.
void BuildBalance(Node& root, FreeCoinDialog& dialog) {
    CoinCountView& coins =
        HomeDialogKit::BalanceBar(root, kCounter, {-40, -20}, {"topRightObj", "coinRtf", "coinCountTxt"});
    dialog.coinCountView.Reset(&coins);
    dialog.topRightObj.Reset(&coins.GetNode());
}

std::unique_ptr<Node> BuildFreeCoinDialog() {
    auto root = HomeDialogKit::Root("FreeCoinDialog");
    FreeCoinDialog& dialog = root->AddComponent<FreeCoinDialog>();
    Node& frame = HomeDialogKit::Frame(*root, kFrame, "free_coins_title");
    dialog.panelRect.Reset(&frame);
    BuildStack(frame, dialog);
    BuildMascot(frame, dialog);
    BuildAmount(frame, dialog);
    BuildCountdown(frame, dialog);
    BuildButtons(frame, dialog);
    HomeDialogKit::CloseButton(frame, dialog);
    BuildBalance(*root, dialog);
    dialog.topRightObj.Get()->SetActive(false);
    dialog.animeText.Get()->GetNode().SetActive(false);
    return root;
}

}  // namespace

void FreeCoinDialog::RegisterTemplate() {
    NodeTemplates::Register("FreeCoinDialog", &BuildFreeCoinDialog);
}

}  // namespace pk
