// The three level-up panels: each a stage of light over the dimmed table, a ribbon with its
// title, the reward in the middle and its way on at the bottom.
#include <fmt/format.h>

#include "foundation/kit/KitArt.h"
#include "foundation/widgets/CoinCountView.h"
#include "home/dialogs/HomeDialogKit.h"
#include "home/levelup/LevelUpPanels.h"
#include "home/result/Celebration.h"
#include "home/result/MatchEndKit.h"
#include "platform/assets/NodeTemplates.h"
#include "platform/scene/Canvas.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace pk {
namespace {

// These offsets are counted from the centre of the screen, upwards positive: the hero picture
// stands above the ribbon, with reward and buttons below it.
constexpr float kRays = 920;
constexpr float kHeroY = 150;
constexpr float kRibbonY = -60;
constexpr float kRibbonHeight = 168;
constexpr Vec2 kRibbonText{560, 72};
constexpr float kRewardY = -200;
constexpr float kButtonsY = -372;
constexpr float kTopInset = 32;
constexpr float kSideInset = 40;

const KitStyle& Style() {
    return KitStyle::Main();
}

// The panels stand over a busy table: a night veil of their own keeps their words readable.
std::unique_ptr<Node> PanelRoot(const std::string& className) {
    auto root = HomeDialogKit::Root(className);
    // The veil only darkens and takes no taps itself, which leaves them to the panel's own
    // controls.
    Kit::Dim(*root, "veil").raycastTarget = false;
    return root;
}

// The turning light behind the hero picture; it is what the panels scale in.
Node& Light(Node& root, float y) {
    // Rays and glow hang under one node, so a single scale step brings in both. The glow is 0.6 of
    // the rays: 552 units.
    Node& light = Kit::Box(root, "lightRect", {kRays, kRays}, anchor::Center, {0, y});
    Celebration::Rays(light, "rays", kRays).SetAlpha(0.5f);
    Celebration::Glow(light, "glow", kRays * 0.6f);
    return light;
}

// The coral ribbon with the panel's title on it.
Node& Ribbon(Node& root, const std::string& titleKey) {
    // Picture and title share this node, so closing its width hides the words along with the
    // ribbon.
    Node& ribbon = Kit::Box(root, "ribbonRect", {640, kRibbonHeight}, anchor::Center, {0, kRibbonY});
    MatchEndKit::Picture(ribbon, "ribbon", "ribbon.svg", kRibbonHeight);
    HomeDialogKit::KeyText(ribbon, "title", TextRole::Title, titleKey, kRibbonText)
        .GetNode()
        .SetAnchoredPosition({0, 12});
    return ribbon;
}

// The reward's sum in gold figures, right of its coins.
Label& GoldAmount(Node& coin, Vec2 size, Vec2 offset) {
    Label& amount =
        MatchEndKit::Text(coin, "CoinText", TextRole::Display, size, anchor::Center, offset, TextAlign::Left);
    // The language is fixed to English for the figures, whichever language the captions use.
    amount.SetLanguage("en");
    // A copy of the style is changed and put back with SetStyle; the other settings of the role
    // are kept.
    TextStyle gold = amount.Style();
    gold.color = Style().Named("textGold");
    amount.SetStyle(gold);
    return amount;
}

// Sizes and places of one reward block. The builders fill it by position in nested braces, so
// reordering fields means reordering both lists; neighbouring floats would swap without a compile
// error.
struct RewardLook {
    Vec2 size;
    struct {
        const char* name;
        TextRole role;
        const char* key;
        Vec2 size;
        float y;
    } caption;
    struct {
        const char* name;
        const char* file;
        float size;
        float x;
    } icon;
    // The amount is placed by its centre though its text starts at the left. On the level-up
    // panel, 320 wide at x 64, the box begins at 64 - 160 = -96, just right of the coins centred
    // at -150.
    Vec2 amountSize;
    float amountX;
    float y;  // of icon and amount, under the caption
};

// References into the tree made by Reward, for the builder to bind to its panel. They hold nothing
// alive and are good only as long as the root's nodes.
struct RewardRow {
    Node& row;
    Image& icon;
    Label& amount;
};

// The reward under the ribbon: its caption, then its coins and their sum. Icon, then amount, in
// every language: a number reads the same way in all of them.
RewardRow Reward(Node& root, const RewardLook& look) {
    // Caption, icon and amount are children of this row, so the panel scales the whole reward in
    // one step.
    Node& row = Kit::Box(root, "coinRect", look.size, anchor::Center, {0, kRewardY});
    HomeDialogKit::KeyText(row, look.caption.name, look.caption.role, look.caption.key, look.caption.size)
        .GetNode()
        .SetAnchoredPosition({0, look.caption.y});
    Image& icon =
        MatchEndKit::Picture(row, look.icon.name, look.icon.file, look.icon.size, {look.icon.x, look.y});
    return {row, icon, GoldAmount(row, look.amountSize, {look.amountX, look.y})};
}

// A tap anywhere on the panel moves the chain on.
Button& TapAnywhere(Node& root) {
    Node& area = Kit::Fill(root, "emptyBtn");
    Image& catcher = area.AddComponent<Image>();
    // The picture is fully transparent and is there to give the button an area that catches taps.
    catcher.SetTint(Color::Clear());
    Button& button = area.AddComponent<Button>();
    button.targetGraphic.Reset(&catcher);
    // A press scale of 1 keeps this screen-wide button from shrinking when pressed.
    button.pressScale = 1;
    return button;
}

// Places the coin counter in the top right corner and returns the node that panels hide or show.
// `view` may be null when a panel does not count coins in.
Node& TopCounter(Node& root, Weak<CoinCountView>* view) {
    Node& top =
        Kit::Box(root, "topRightObj", MatchEndKit::kCounterSize, anchor::TopRight, {-kSideInset, -kTopInset});
    // With the pivot in its own top right corner, the counter's corner sits exactly 40 units in
    // and 32 down from the root's.
    top.SetPivot({1, 1});
    CoinCountView& coins = MatchEndKit::CoinCounter(top, root);
    if (view) view->Reset(&coins);
    return top;
}

std::unique_ptr<Node> BuildLevelUpPanel() {
    auto root = PanelRoot("LevelUpPanel");
    LevelUpPanel& panel = root->AddComponent<LevelUpPanel>();
    panel.lightRect.Reset(&Light(*root, kHeroY));
    Node& star = Kit::Box(*root, "starRect", {360, 360}, anchor::Center, {0, kHeroY});
    MatchEndKit::Picture(star, "star", "star.svg", 360);
    panel.starRect.Reset(&star);
    // The level number is a child of the star, so it also follows the star's scale, on top of its
    // own shrinking from 2 to 1.
    Node& level = Kit::Box(star, "levelRect", {200, 120}, anchor::Center, {0, -8});
    Label& levelText = MatchEndKit::Text(level, "levelText", TextRole::Display, {200, 120});
    TextStyle dark = levelText.Style();
    dark.size = 96;
    dark.color = Style().Named("textDark");
    // The dark figures lie directly on the star, so the shadow of the display role is made
    // transparent.
    dark.shadowColor = Color::Clear();
    levelText.SetStyle(dark);
    panel.levelRect.Reset(&level);
    panel.levelText.Reset(&levelText);
    panel.ribbonRect.Reset(&Ribbon(*root, "levelup_title"));

    // The caption's top stays under the ribbon; it reaches down towards the amount for Urdu's deep
    // letters.
    const RewardRow reward =
        Reward(*root, {{560, 136},
                       {"bonusCaption", TextRole::Caption, "levelup_bonus", {480, 64}, 48},
                       {"rewardCoinRect", "coin_pile_3.svg", 104, -150},
                       {320, 88},
                       64,
                       -16});
    // The coin pile itself is the starting point from which the collected coins fly to the
    // counter.
    panel.rewardCoinRect.Reset(&reward.icon.GetNode());
    panel.CoinText.Reset(&reward.amount);
    panel.coinRect.Reset(&reward.row);

    Node& buttons = Kit::Box(*root, "buttons", {760, 120}, anchor::Center, {0, kButtonsY});
    // One group over both buttons lets the panel lock and unlock them together.
    panel.btnCanvasGroup.Reset(&buttons.AddComponent<CanvasGroup>());
    KitButton collect = Kit::MakeButton(buttons, "collectBtn", ButtonTone::Green, "");
    collect.node.SetAnchoredPosition({-184, 0});
    HomeDialogKit::Localise(collect, "levelup_collect_btn");
    panel.collectBtn.Reset(&collect.button);
    KitButton twice = Kit::MakeButton(buttons, "videoBtn", ButtonTone::Gold, "");
    twice.node.SetAnchoredPosition({184, 0});
    HomeDialogKit::Localise(twice, "levelup_double_btn");
    // The icon hangs under the button, so it disappears with it when no video is on offer.
    Kit::Icon(twice.node, "videoIcon", "video", 48, Style().Named("textDark"))
        .GetNode()
        .SetAnchoredPosition({-kit::kButtonWidth / 2 + 40, 4});
    panel.videoBtn.Reset(&twice.button);
    // The node is kept beside the button because ShowAnime hides the whole of it. The collect
    // button does not move to the middle then; it keeps x -184.
    panel.videoBtnObj.Reset(&twice.node);

    Node& top = TopCounter(*root, &panel.coinCountView);
    panel.topRightObj.Reset(&top);
    // Needs the view that TopCounter has just filled. The empty box sits on the counter's coin, so
    // the sparkles burst where the coins land, and they are hidden as long as the counter is.
    Node& sparkleAt = Kit::Box(*panel.coinCountView->coinRtf, "coinSparkles", {0, 0});
    Celebration::Sparkles(sparkleAt, "sparkles");
    panel.coinSparkles.Reset(&sparkleAt);
    panel.confetti.Reset(&Celebration::Confetti(*root, "confetti", kit::kDesignSize.x));
    return root;
}

std::unique_ptr<Node> BuildIncomePanel() {
    auto root = PanelRoot("IncomePanel");
    IncomePanel& panel = root->AddComponent<IncomePanel>();
    // Added before the pictures, so it lies at the back of the panel, just over the veil.
    panel.emptyBtn.Reset(&TapAnywhere(*root));
    panel.lightRect.Reset(&Light(*root, kHeroY));
    Node& pig = Kit::Box(*root, "pigRect", {320, 300}, anchor::Center, {0, kHeroY});
    MatchEndKit::Picture(pig, "pig", "piggy_bank.svg", 288);
    panel.pigRect.Reset(&pig);
    panel.ribbonRect.Reset(&Ribbon(*root, "income_title"));

    const RewardRow reward = Reward(*root, {{720, 160},
                                            {"tip", TextRole::Body, "income_tip", {720, 72}, 44},
                                            {"coin", "coin.svg", 88, -130},
                                            {280, 88},
                                            60,
                                            -24});
    panel.CoinText.Reset(&reward.amount);
    panel.coinRect.Reset(&reward.row);
    HomeDialogKit::KeyText(*root, "tapTxt", TextRole::Caption, "tap_to_continue", {640, 64})
        .GetNode()
        .SetAnchoredPosition({0, kButtonsY});
    // This panel has no counter field to fill, hence the null; the node is still bound, because
    // ShowAnime hides it.
    panel.topRightObj.Reset(&TopCounter(*root, nullptr));
    return root;
}

// A picture of the opened table's page, which the panel sets as it fills.
Image& Art(Node& parent, std::string name, Vec2 size, Vec2 offset) {
    Image& image = Kit::Box(parent, std::move(name), size, anchor::Center, offset).AddComponent<Image>();
    image.preserveAspect = true;
    // Taps pass through the picture to the full-panel button behind it.
    image.raycastTarget = false;
    return image;
}

// One opened table: its page's tile, the match length and the bet.
void UnlockItem(Node& row, UnlockPanel& panel, std::size_t a) {
    constexpr Vec2 kItem{280, 360};
    // Centres the four items with 32 units between them: x is -468, -156, 156 and 468. A negative
    // Mirror() reverses the order on screen, while index `a` still names the same table.
    const float x = (static_cast<float>(a) - 1.5f) * (kItem.x + 32) * HomeDialogKit::Mirror();
    Node& item = Kit::Box(row, fmt::format("unlockItem{}", a), kItem, anchor::Center, {x, 0});
    // The tile's picture sits on the item node itself, so it fills the full 280 by 360 and scales
    // with everything on it.
    Image& card = item.AddComponent<Image>();
    card.raycastTarget = false;
    panel.unlockCards[a].Reset(&card);
    // The page's motif for the item's column, over the middle of the tile's table.
    panel.unlockSpades[a].Reset(&Art(item, "spade", {96, 96}, {0, -6}));
    // The pill lies 48 units below the tile's top edge, at y 132. Its picture and its text are
    // bound separately, since both change with the match length.
    Image& pill = Art(item, "roundPill", {232, 56}, {0, kItem.y / 2 - 48});
    panel.unlockRound[a].Reset(&pill);
    panel.unlockRoundTxt[a].Reset(
        &MatchEndKit::Text(pill.GetNode(), "roundTxt", TextRole::Caption, {216, 56}));
    // The coin is the same for all tables, so the panel keeps no reference to it; only the bet
    // beside it is filled later.
    MatchEndKit::Picture(item, "coin", "coin.svg", 56, {-72, -kItem.y / 2 + 56});
    Label& bet = MatchEndKit::Text(item, "coinTxt", TextRole::Number, {160, 56}, anchor::Center,
                                   {24, -kItem.y / 2 + 56});
    panel.unlockCoins[a].Reset(&bet);
    panel.unlockItemRects[a].Reset(&item);
}

std::unique_ptr<Node> BuildUnlockPanel() {
    auto root = PanelRoot("UnlockPanel");
    UnlockPanel& panel = root->AddComponent<UnlockPanel>();
    panel.emptyBtn.Reset(&TapAnywhere(*root));
    panel.lightRect.Reset(&Light(*root, 40));
    Node& ribbon = Ribbon(*root, "unlock_title");
    // Moved up from the shared place at -60, which the cards need: they reach from y -140 to 220,
    // and the ribbon now starts at 256.
    ribbon.SetAnchoredPosition({0, 340});
    panel.ribbonRect.Reset(&ribbon);
    Node& row = Kit::Box(*root, "items", {1280, 360}, anchor::Center, {0, 40});
    // The count must equal the size of the panel's arrays, which UnlockItem indexes without a
    // check.
    for (std::size_t a = 0; a < 4; ++a) UnlockItem(row, panel, a);
    Label& tip = HomeDialogKit::KeyText(*root, "tipText", TextRole::Body, "unlock_tip", {900, 48});
    tip.GetNode().SetAnchoredPosition({0, -200});
    panel.tipText.Reset(&tip);
    HomeDialogKit::KeyText(*root, "tapTxt", TextRole::Caption, "tap_to_continue", {640, 64})
        .GetNode()
        .SetAnchoredPosition({0, -280});
    KitButton exit = Kit::MakeButton(*root, "exitBtn", ButtonTone::Blue, "");
    exit.node.SetAnchoredPosition({0, kButtonsY});
    HomeDialogKit::Localise(exit, "result_exit_btn");
    // Leaves for home whatever the exit flag says, unlike a tap elsewhere on the panel, which
    // follows the flag.
    panel.exitBtn.Reset(&exit.button);
    return root;
}

}  // namespace

void LevelUpPanel::RegisterTemplate() {
    // The three registered names are the same as those each builder passes to PanelRoot; rename
    // them together.
    NodeTemplates::Register("LevelUpPanel", &BuildLevelUpPanel);
}
void IncomePanel::RegisterTemplate() {
    NodeTemplates::Register("IncomePanel", &BuildIncomePanel);
}
void UnlockPanel::RegisterTemplate() {
    NodeTemplates::Register("UnlockPanel", &BuildUnlockPanel);
}

}  // namespace pk
