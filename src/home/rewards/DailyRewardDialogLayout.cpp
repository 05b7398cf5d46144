// The seven-day bonus: a row of day tiles (the day, its pile, its sum; today lit, past days
// ticked and dimmed), the reward page with the pile, the plus and the bag, and the two buttons.
#include <fmt/format.h>

#include "foundation/kit/Kit.h"
#include "foundation/kit/KitArt.h"
#include "foundation/widgets/CoinCountView.h"
#include "home/WidthFit.h"
#include "home/dialogs/HomeDialogKit.h"
#include "home/rewards/DailyRewardDialog.h"
#include "home/rewards/RewardEffects.h"
#include "platform/assets/NodeTemplates.h"
#include "platform/scene/Canvas.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ParticleSystem.h"

namespace pk {
namespace {

constexpr Vec2 kFrame{1720, 880};
// A tile is 16 narrower than kTileStep, which leaves that gap between neighbours.
constexpr Vec2 kTile{208, 320};
constexpr float kTileStep = 224;
constexpr float kRowY = 40;
constexpr float kHintY = -200;
// Measured from the frame's centre: -440 + 104 = -336, so the row stands 104 above the lower edge.
constexpr float kButtonsY = -kFrame.y / 2 + 104;
constexpr Vec2 kButton{360, 104};
constexpr Vec2 kCounter{392, 96};

// The pile grows every two days: days 0 and 1 show level 1, days 2 and 3 level 2, days 4 and 5
// level 3, and the last day alone level 4.
int PileLevel(int day) {
    return day < 2 ? 1 : day < 4 ? 2 : day < 6 ? 3 : 4;
}

Image& Cover(Node& parent, std::string name, const Sprite& sprite, Color tint = Color::White()) {
    Image& image = Kit::Fill(parent, std::move(name)).AddComponent<Image>();
    image.SetSprite(sprite);
    image.SetTint(tint);
    // A cover spans the whole tile, so it must let taps through to the button beneath.
    image.raycastTarget = false;
    return image;
}

// Builds one tile back to front, as later children draw over earlier ones. State-dependent parts
// are only created here; ShowTiles sets them at each activation.
void BuildDay(Node& row, DailyRewardDialog& dialog, int d) {
    DailyRewardDialog::DayTile& tile = dialog.days[static_cast<std::size_t>(d)];
    // Day index 3 stands in the middle. With a Mirror() of 1, day 0 is at -672 and day 6 at 672.
    const float x = (static_cast<float>(d) - 3) * kTileStep * HomeDialogKit::Mirror();
    Node& node = Kit::Box(row, fmt::format("day.{}", d + 1), kTile, anchor::Center, {x, 0});
    tile.node.Reset(&node);
    // An invisible image that gives the button a surface to be tapped on, since the covers take no
    // taps.
    Image& hit = node.AddComponent<Image>();
    hit.SetTint(Color::Clear());
    Button& button = node.AddComponent<Button>();
    button.pressScale = 0.95f;
    tile.button.Reset(&button);
    tile.uncollectBG.Reset(&Cover(node, "uncollectBG", KitArt::Ui("panel_inset.svg")).GetNode());
    tile.collectBG.Reset(&Cover(node, "collectBG", KitArt::Ui("panel.svg")).GetNode());
    // Today's tile: a gold rim and a warm glow with sparkles.
    Node& light = Kit::Fill(node, "coinLight");
    Cover(light, "rim", KitArt::Ui("day_glow.svg"));
    // About the pile only, so that no sparkle crosses the day's name or its sum.
    RewardEffects::Sparkles(light, "sparkles", {kTile.x - 48, 112}, 6).GetNode().SetAnchoredPosition({0, 8});
    tile.coinLight.Reset(&light);

    Label& title = HomeDialogKit::KeyText(node, "dayTxt", TextRole::Heading, "", {kTile.x - 16, 48});
    title.SetText(GameBehaviour::LanFormat("daily_day", d + 1));
    title.GetNode().SetAnchoredPosition({0, kTile.y / 2 - 40});
    Image& pile = Kit::CoinPile(node, "coinItem", PileLevel(d), 136);
    pile.GetNode().SetAnchoredPosition({0, 8});
    Label& amount = Kit::Text(node, "amountTxt", TextRole::Number, "", {kTile.x - 16, 56});
    amount.GetNode().SetAnchoredPosition({0, -kTile.y / 2 + 44});
    // Sums differ in length by day and by the device's digit grouping, so the text shrinks to stay
    // inside the tile.
    HomeDialogKit::ShrinkToFit(amount);
    tile.amount.Reset(&amount);

    // Added after the pile and the texts so that it darkens them too, and before the tick so that
    // the tick stays bright. It starts clear; ShowTiles raises its alpha on collected days.
    Image& mask = Cover(node, "dailyMask", KitArt::Ui("panel.svg"), {0, 0, 0, 0});
    tile.mask.Reset(&mask);
    Node& token = Kit::Box(node, "collectedToken", {96, 96}, anchor::Center, {0, 8});
    Image& disc = token.AddComponent<Image>();
    disc.SetSprite(KitArt::Ui("tick_disc.svg"));
    disc.raycastTarget = false;
    tile.collectedToken.Reset(&token);
}

void BuildWeek(Node& frame, DailyRewardDialog& dialog) {
    Node& week = Kit::Box(frame, "signIn", {kFrame.x - 64, kFrame.y - 160}, anchor::Center, {0, -24});
    // One group over the row and the hint lets the dialog fade them together without touching the
    // frame or the buttons.
    dialog.signIn.Reset(&week.AddComponent<CanvasGroup>());
    Node& row = Kit::Box(week, "days", {7 * kTileStep, kTile.y}, anchor::Center, {0, kRowY});
    for (int d = 0; d < DailyRewardDialog::kDays; ++d) BuildDay(row, dialog, d);
    Label& hint = Kit::Text(week, "hintText", TextRole::Body, "", {kFrame.x - 160, 80});
    hint.GetNode().SetAnchoredPosition({0, kHintY});
    dialog.hintText.Reset(&hint);
}

// Makes a picture with an optional amount below it. No position is set, because ShowCoinMove
// places the piece on today's tile before it moves.
Node& Piece(Node& page, std::string name, const std::string& file, float height, Weak<Label>* text) {
    Node& node = Kit::Box(page, std::move(name), {280, 280});
    Kit::Picture(node, "picture", file, height).GetNode().SetAnchoredPosition({0, 24});
    if (text) {
        Label& label = Kit::Text(node, "amount", TextRole::Display, "", {280, 80});
        label.GetNode().SetAnchoredPosition({0, -116});
        label.SetTint(KitStyle::Main().Named("textGold"));
        text->Reset(&label);
    }
    return node;
}

// Built after the week, so it draws above it. The page reaches down to 56 - 260 = -204 and the
// buttons up to -336 + 52 = -284, so they do not overlap.
void BuildRewardPage(Node& frame, DailyRewardDialog& dialog) {
    Node& page = Kit::Box(frame, "rewerdPage", {kFrame.x - 64, 520}, anchor::Center, {0, 56});
    dialog.rewerdPage.Reset(&page);
    RewardEffects::Sparkles(page, "glow", {900, 360}, 14);
    dialog.rewardCoin.Reset(&Piece(page, "rewardCoin", "coin_pile_3.svg", 200, &dialog.rewardCoinText));
    Node& plus = Kit::Box(page, "rewardPlus", {96, 96});
    Kit::Icon(plus, "icon", "plus", 80, KitStyle::Main().Named("textGold"));
    dialog.rewardPlus.Reset(&plus);
    Node& bag = Piece(page, "rewardBag", "coin_bag_large.svg", 220, &dialog.rewardBagText);
    dialog.rewardBag.Reset(&bag);
    // A child of the bag, so the burst follows the bag's move and growth; BurstBag's scale comes
    // on top of the bag's own.
    dialog.coinEffect.Reset(&RewardEffects::CoinBurst(bag, "coinEffect", 28));
}

void BuildButtons(Node& frame, DailyRewardDialog& dialog) {
    auto buttons = HomeDialogKit::MakeCollectRow(frame, kFrame.x - 96, kButtonsY, kButton, "collect",
                                                 "daily_collect_btn", "dbCollect", "daily_double_btn");
    // The group carries only the fade. The buttons are switched on and off one by one in
    // SetButtons.
    dialog.buttonsCanvasGroup.Reset(&buttons.row.AddComponent<CanvasGroup>());
    dialog.collect.Reset(&buttons.collect.button);
    dialog.dbCollect.Reset(&buttons.twice.button);
}

// Hung on the root and not on the frame, so the frame's width fitting does not shrink it. The
// counter and topBar are the same node: hiding the bar hides the count.
void BuildBalance(Node& root, DailyRewardDialog& dialog) {
    CoinCountView& coins = HomeDialogKit::BalanceBar(root, kCounter, {-40, -20});
    dialog.coinNums.Reset(&coins);
    dialog.topBar.Reset(&coins.GetNode());
}

std::unique_ptr<Node> BuildDailyRewardDialog() {
    auto root = HomeDialogKit::Root("DailyRewardDialog");
    // Added before the parts are built, because each builder stores weak handles in its fields.
    // The node tree owns the parts, and the caller owns the tree through the returned root.
    DailyRewardDialog& dialog = root->AddComponent<DailyRewardDialog>();
    Node& frame = HomeDialogKit::Frame(*root, kFrame, "daily_title");
    // The week is wide: on a narrow window the whole panel shrinks to fit.
    frame.AddComponent<WidthFit>().designWidth = kFrame.x + 2 * kit::kMinTouch;
    BuildWeek(frame, dialog);
    BuildRewardPage(frame, dialog);
    BuildButtons(frame, dialog);
    HomeDialogKit::CloseButton(frame, dialog);
    BuildBalance(*root, dialog);
    // Shown only once today's bonus has been opened.
    for (const Weak<Node>& hidden : {dialog.rewerdPage, dialog.topBar})
        if (Node* node = hidden.Get()) node->SetActive(false);
    return root;
}

}  // namespace

void DailyRewardDialog::RegisterTemplate() {
    // Hands over the function and builds nothing yet. The name is the key under which the template
    // is found.
    NodeTemplates::Register("DailyRewardDialog", &BuildDailyRewardDialog);
}

}  // namespace pk
