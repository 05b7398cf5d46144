/*
 * Builds the lobby's node tree and gives the scene weak handles to the parts it drives. Build
 * switches the canvas off, puts the scene and its tap cool-down on a full-size root, fills in the
 * page colours and pictures, and then lets one helper per region add its nodes: top bar, mode
 * toggle, table grid, lobby buttons and lesson pointer. The table tiles are not made there; they
 * come from factory functions handed to the scroll list and to each page's grid. The canvas is
 * switched on last, if the caller wants it shown.
 */
#include <fmt/format.h>

#include <algorithm>

#include "foundation/input/InputHelpers.h"
#include "foundation/kit/Kit.h"
#include "foundation/kit/KitArt.h"
#include "foundation/kit/KitBar.h"
#include "foundation/motion/ButtonLoops.h"
#include "foundation/widgets/CoinCountView.h"
#include "foundation/widgets/ScrollList.h"
#include "home/ButtonGrid.h"
#include "home/ExpBar.h"
#include "home/GameModeControl.h"
#include "home/HomeGuidance.h"
#include "home/HomeItem.h"
#include "home/HomeScene.h"
#include "home/SlideSwitchPage.h"
#include "home/WidthFit.h"
#include "home/dialogs/PigOrSheepUitls.h"
#include "home/rewards/LobbyRewardButtons.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/SpotlightMask.h"
#include "platform/ui/Toggle.h"

namespace pk {
namespace {

// 21:9 at a height of 1080, wider than the 1920 of the lobby's rows, so that a wide window still
// has picture at its sides.
constexpr Vec2 kBackgroundSize{2520, 1080};
constexpr Vec2 kTileSize{344, 488};
// 32 higher than a tile, which leaves 16 above and below it inside the clipped area.
constexpr Vec2 kGridSize{1545, 520};
constexpr Vec2 kToggleSize{288, 88};
constexpr float kLobbyButton = 120;
// The pointer's clear circle around the menu's lesson button, and its soft rim.
constexpr float kSpotlightRadius = 240;
constexpr float kSpotlightRim = 60;

const KitStyle& Style() {
    return KitStyle::Main();
}

// Pictures take no taps, so one laid over a button doesn't block it. An empty sprite is allowed:
// the tiles and the avatar get theirs later. The sprite keeps its proportions inside `size`.
Image& Picture(Node& parent, std::string name, Sprite sprite, Vec2 size, Vec2 at, Vec2 offset) {
    Image& image = Kit::Box(parent, std::move(name), size, at, offset).AddComponent<Image>();
    image.SetSprite(std::move(sprite));
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

// Starts with empty text, which the caller or the owning component fills in. Like pictures, labels
// let taps through to what lies beneath.
Label& Text(Node& parent, std::string name, TextRole role, Vec2 size, Vec2 at, Vec2 offset) {
    Label& label = Kit::Text(parent, std::move(name), role, "", size);
    Kit::Place(label.GetNode(), at, offset, size);
    label.raycastTarget = false;
    return label;
}

// One table tile: an accent pill with the match length, the table, the bet; a dark veil with the
// padlock and the opening level while it is locked.
HomeItem& MakeTile(Node& grid, int column) {
    // `column` goes into the name alone. Each tile is built at the same left-middle anchor, and
    // its place in the row is not set here.
    Node& node = Kit::Box(grid, fmt::format("tile.{}", column), kTileSize, {0, 0.5f});
    // Centred, so that a press shrinks the tile to 0.96 towards its middle and not towards its
    // left edge.
    node.SetPivot({0.5f, 0.5f});
    Image& panel = node.AddComponent<Image>();
    panel.SetSprite(KitArt::Ui("panel.svg"));
    Button& button = node.AddComponent<Button>();
    button.targetGraphic.Reset(&panel);
    button.pressScale = 0.96f;
    HomeItem& item = node.AddComponent<HomeItem>();
    item.btn.Reset(&button);

    // Down the tile's 488: the pill from 16 to 72, the table from 80 to 288, the bet caption from
    // 296 to 344 and the bet row to 408. A change to one height has to move the parts below it.
    Image& table = Picture(node, "bgImage", Sprite{}, {312, 208}, anchor::Top, {0, -80});
    item.bgImage.Reset(&table);
    // Where the table's felt has its middle, at the tile picture's scale.
    item.spadeImage.Reset(
        &Picture(table.GetNode(), "spadeImage", Sprite{}, {104, 104}, anchor::Center, {0, -7}));
    Image& flag = Picture(node, "flagImg", Sprite{}, {232, 56}, anchor::Top, {0, -16});
    item.flagImg.Reset(&flag);
    Label& round = Text(flag.GetNode(), "roundTxt", TextRole::Button, {208, 48}, anchor::Center, {0, 0});
    TextStyle roundStyle = Style().Text(TextRole::Button);
    roundStyle.size = 28;
    // The pill leaves 208 for the text, so a longer translation gets smaller instead of running
    // over the edge.
    roundStyle.shrinkToFit = true;
    round.SetStyle(roundStyle);
    item.roundTxt.Reset(&round);

    Label& betCaption = Text(node, "betCaption", TextRole::Caption, {296, 48}, anchor::Top, {0, -296});
    betCaption.SetText(GameBehaviour::Language("home_tile_bet"));
    item.betCaption.Reset(&betCaption.GetNode());
    // Within the 296 of the row the coin runs from 24 to 76 and the number from 88 to the end,
    // left-aligned so that it stays beside the coin.
    Node& betRow = Kit::Box(node, "betRow", {296, 64}, anchor::Top, {0, -344});
    Picture(betRow, "coin", KitArt::Ui("coin.svg"), {52, 52}, anchor::Left, {24, 0});
    Label& bet = Text(betRow, "betTxt", TextRole::Number, {208, 64}, anchor::Left, {88, 0});
    TextStyle betStyle = Style().Text(TextRole::Number);
    betStyle.size = 48;
    betStyle.align = TextAlign::Left;
    bet.SetStyle(betStyle);
    item.betTxt.Reset(&bet);

    // Added after the table and the bet, so it darkens them; the padlock and level text come later
    // still and stay bright above it.
    Image& mask = Kit::Fill(node, "bgMask", 4).AddComponent<Image>();
    mask.SetSprite(KitArt::Ui("panel.svg"));
    mask.SetTint({0, 0, 0, 0.6f});
    // The veil covers the whole tile, so it must let taps through: a locked tile's tap still has
    // to reach the button.
    mask.raycastTarget = false;
    item.bgMask.Reset(&mask.GetNode());
    Node& lock = Kit::Box(node, "lockMark", {120, 120}, anchor::Center, {0, 24});
    Picture(lock, "lock", KitArt::Ui("lock.svg"), {104, 104}, anchor::Center, {0, 0});
    item.lockMark.Reset(&lock);
    Label& level = Text(node, "levelTxt", TextRole::Heading, {312, 56}, anchor::Center, {0, -72});
    TextStyle levelStyle = Style().Text(TextRole::Heading);
    levelStyle.shrinkToFit = true;
    level.SetStyle(levelStyle);
    item.levelTxt.Reset(&level);
    return item;
}

// The page is handed over without a parent, and the caller owns it. The grid gets MakeTile as its
// way to make tiles, so none exist yet when this returns.
std::unique_ptr<Node> MakePage() {
    auto page = std::make_unique<Node>("page");
    ButtonGrid& grid = page->AddComponent<ButtonGrid>();
    grid.itemTemplate = &MakeTile;
    return page;
}

void BuildTopBar(Node& root, HomeScene& home) {
    // Full width, so that the menu and the balance keep to the window's corners at any shape.
    Node& bar = root.AddChild("topBar");
    bar.SetAnchors({0, 1}, {1, 1});
    bar.SetPivot({0.5f, 1});
    // Both anchors lie on the top edge, so the offsets make a strip 136 high that hangs from it
    // and stretches with the window.
    bar.SetOffsets({0, -136}, {0, 0});

    Button& menu = Kit::IconButton(bar, "menuBtn", "menu");
    // From the left the bar holds the menu from 40 to 128, the avatar from 152 to 264 and the
    // level from 288 to 648, with 24 between neighbours.
    Kit::Place(menu.GetNode(), anchor::Left, {40, 0}, {88, 88});
    home.menuBtn.Reset(&menu);

    Node& avatarNode = Kit::Box(bar, "avatarBtn", {112, 112}, anchor::Left, {152, 0});
    Image& frame = avatarNode.AddComponent<Image>();
    frame.SetSprite(KitArt::Ui("panel.svg"));
    Button& avatar = avatarNode.AddComponent<Button>();
    avatar.targetGraphic.Reset(&frame);
    avatar.pressScale = 0.95f;
    home.avatarBtn.Reset(&avatar);
    Image& face = Picture(avatarNode, "playerAvatarImg", Sprite{}, {96, 96}, anchor::Center, {0, 0});
    home.playerAvatarImg.Reset(&face);

    Node& expNode = Kit::Box(bar, "expBar", {360, 96}, anchor::Left, {288, 0});
    ExpBar& exp = expNode.AddComponent<ExpBar>();
    Label& level = Text(expNode, "levelTxt", TextRole::Heading, {360, 48}, anchor::TopLeft, {0, 0});
    TextStyle levelStyle = Style().Text(TextRole::Heading);
    // Passed through Kit::Reading, unlike the coin count below, which stays on the left because
    // its coin stands there.
    levelStyle.align = Kit::Reading(TextAlign::Left);
    level.SetStyle(levelStyle);
    exp.levelTxt.Reset(&level);
    KitBar& slider = Kit::Bar(expNode, "expSlider", {304, 28}, 0);
    // The star takes the first 48 of the box, so the bar begins where the star ends and fills the
    // rest up to 352.
    Kit::Place(slider.GetNode(), anchor::BottomLeft, {48, 8}, {304, 28});
    exp.expSlider.Reset(&slider);
    Image& star = Picture(expNode, "expRtf", KitArt::Ui("star.svg"), {48, 48}, anchor::BottomLeft, {0, 0});
    exp.expRtf.Reset(&star.GetNode());
    exp.rtf.Reset(&root);
    home.expBar.Reset(&exp);

    Image& counter = Kit::Panel(bar, "coinCountView", {392, 96}, PanelKind::Inset);
    Kit::Place(counter.GetNode(), anchor::Right, {-40, 0}, {392, 96});
    CoinCountView& coins = counter.GetNode().AddComponent<CoinCountView>();
    Image& coin =
        Picture(counter.GetNode(), "coinRtf", KitArt::Ui("coin.svg"), {72, 72}, anchor::Left, {16, 0});
    coins.coinRtf.Reset(&coin.GetNode());
    // The coin ends at 88 and the number runs from 100 to 380 inside the 392 of the panel. A large
    // balance shrinks to fit that width.
    Label& count =
        Text(counter.GetNode(), "coinCountTxt", TextRole::Number, {280, 64}, anchor::Left, {100, 0});
    TextStyle countStyle = Style().Text(TextRole::Number);
    countStyle.align = TextAlign::Left;
    countStyle.shrinkToFit = true;
    count.SetStyle(countStyle);
    coins.coinCountTxt.Reset(&count);
    coins.rtf.Reset(&root);
    home.coinCountView.Reset(&coins);
}

Toggle& ModeToggle(Node& track, std::string name, const std::string& caption, Vec2 offset,
                   Weak<Label>& text) {
    // The clear image gives the toggle an area to be tapped without hiding the gold highlight that
    // lies beneath it. The label goes back through `text`, so that the mode control can reach it.
    Node& node = Kit::Box(track, std::move(name), kToggleSize, anchor::Center, offset);
    node.AddComponent<Image>().SetTint(Color::Clear());
    Toggle& toggle = node.AddComponent<Toggle>();
    Label& label = Text(node, "caption", TextRole::Button, {kToggleSize.x - 32, 56}, anchor::Center, {0, 0});
    TextStyle style = Style().Text(TextRole::Button);
    style.shrinkToFit = true;
    label.SetStyle(style);
    label.SetText(caption);
    text.Reset(&label);
    return toggle;
}

void BuildModeToggle(Node& root, HomeScene& home) {
    // The track is 2 × 288 + 16 = 592 wide. The toggles sit at −144 and +144, so they meet in the
    // middle and leave a margin of 8 at either end.
    Image& track =
        Kit::Panel(root, "gameModeControl", {2 * kToggleSize.x + 16, kToggleSize.y + 16}, PanelKind::Inset);
    Kit::Place(track.GetNode(), anchor::Top, {0, -144}, {2 * kToggleSize.x + 16, kToggleSize.y + 16});
    Node& t = track.GetNode();
    // Created before the toggles, so that the highlight is drawn under their captions.
    Image& active = Kit::Box(t, "activeBG", kToggleSize, anchor::Center).AddComponent<Image>();
    active.SetSprite(KitArt::Button(ButtonTone::Gold, ButtonState::Normal));
    active.raycastTarget = false;
    GameModeControl& control = t.AddComponent<GameModeControl>();
    control.activeBG.Reset(&active.GetNode());
    // The solo toggle stands for the Round3 row and the partner toggle for the Round5 row, as
    // their captions and the r3Txt and r5Txt handles show.
    control.soloToggle.Reset(&ModeToggle(t, "soloToggle", GameBehaviour::Language("home_mode_round3"),
                                         {-kToggleSize.x / 2, 0}, control.r3Txt));
    control.partnerToggle.Reset(&ModeToggle(t, "partnerToggle", GameBehaviour::Language("home_mode_round5"),
                                            {kToggleSize.x / 2, 0}, control.r5Txt));
    control.scene.Reset(&home);
    home.gameModeControl.Reset(&control);
}

void BuildGrid(Node& root, HomeScene& home) {
    Node& area = Kit::Box(root, "tableArea", {1920, 600}, anchor::Center, {0, -36});
    area.AddComponent<WidthFit>();
    Label& label = Text(area, "difficultyTxt", TextRole::Title, {600, 64}, anchor::Top, {0, 24});
    home.difficultyTxt.Reset(&label);

    Node& list = Kit::Box(area, "gameTable", kGridSize, anchor::Center, {0, -24});
    // Cuts off the pages at the edge of the grid while they slide in and out.
    list.AddComponent<RectMask>();
    ScrollList& scroll = list.AddComponent<ScrollList>();
    scroll.itemFactory = &MakePage;
    scroll.showCount = 1;
    // maxPage is an index, so the count is one more: 9 gives 10 pages. Build has to set it before
    // this helper runs.
    scroll.totalCount = home.maxPage + 1;
    scroll.allowLoop = false;
    // The list doesn't follow drags itself. Swipes go to SlideSwitchPage, which covers the whole
    // area and is given the scene, so that currentPage can move along with the list.
    scroll.dragScrollable = false;
    // SetupPages starts the list once its fill actions are set; an earlier start would show pages
    // with no tables in them.
    scroll.startInit = false;
    home.gameTable.Reset(&scroll);
    SlideSwitchPage& swipe = area.AddComponent<SlideSwitchPage>();
    swipe.scene.Reset(&home);

    Button& pre = Kit::IconButton(area, "prePageBtn", "back", ButtonTone::Blue, 104);
    // The same −24 as the list keeps the arrows level with the tiles. The list leaves 187.5 free
    // at each side of the 1920, and the arrow takes 40 to 144 of that.
    Kit::Place(pre.GetNode(), anchor::Left, {40, -24}, {104, 104});
    home.prePageBtn.Reset(&pre);
    Button& next = Kit::IconButton(area, "nextPageBtn", "back", ButtonTone::Blue, 104);
    Kit::Place(next.GetNode(), anchor::Right, {-40, -24}, {104, 104});
    // Both arrows use the "back" icon; half a turn makes this one point forward.
    if (Node* icon = next.GetNode().Find("icon")) icon->SetLocalEulerAngles({0, 0, 180});
    home.nextPageBtn.Reset(&next);
}

Button& LobbyButton(Node& row, std::string name, const std::string& icon, ButtonTone tone,
                    const std::string& key, float x, Weak<Label>* caption = nullptr) {
    // The slot's name is composed before `name` is moved into the button on the next step, so the
    // two must keep this order.
    Node& slot = Kit::Box(row, name + "Slot", {240, 176}, anchor::Center, {x, 0});
    Button& button = Kit::IconButton(slot, std::move(name), icon, tone, kLobbyButton);
    // Half of the button's 120, because its pivot moves to the middle next: the centre then lies
    // 60 below the slot's top, and the upper edges meet.
    Kit::Place(button.GetNode(), anchor::Top, {0, -kLobbyButton / 2}, {kLobbyButton, kLobbyButton});
    // Its loops turn and squash it about its pivot: in the middle, it hops and spins on its spot.
    button.GetNode().SetPivot({0.5f, 0.5f});
    // As tall as the slot leaves under the button: Nastaliq's words reach far below their line.
    Label& label = Text(slot, "caption", TextRole::Body, {240, 64}, anchor::Bottom, {0, 0});
    TextStyle style = Style().Text(TextRole::Body);
    style.shrinkToFit = true;
    label.SetStyle(style);
    label.SetText(GameBehaviour::Language(key));
    // For callers that change the caption later; the others leave the pointer null.
    if (caption) caption->Reset(&label);
    return button;
}

// A pill over the button's top edge that shows the time left until it pays again.
KitBadge CountDownBadge(Button& button) {
    // Hung on the slot and not on the button, so the badge keeps still while the button's loops
    // turn and squash it. A button without a parent carries the badge itself.
    KitBadge badge = Kit::Badge(button.GetNode().Parent() ? *button.GetNode().Parent() : button.GetNode(),
                                "countDown", "00:00:00");
    // Raised by 20, so of its 48 in height 20 stand above the slot's edge and 28 lie over the
    // button.
    Kit::Place(badge.node, anchor::Top, {0, 20}, {176, 48});
    return badge;
}

// The free-coin button shows a pig or, for the players of some countries, a sheep holding up a
// coin, in place of the kit's icon; the mascot in use hops while the coins are ready.
void BuildMascots(Button& button, FreeCoinBtnManager& manager) {
    Node& node = button.GetNode();
    // Switched off, not removed, so the kit's button keeps the parts it was built with.
    if (Node* icon = node.Find("icon")) icon->SetActive(false);
    const auto mascot = [&node](const char* name, const char* file) -> Node& {
        Image& image = Picture(node, name, KitArt::Ui(file), {kLobbyButton * 0.86f, kLobbyButton * 0.86f},
                               anchor::Center, {0, 2});
        image.raycastTarget = false;
        return image.GetNode();
    };
    Node& pig = mascot("pigBtnView", "free_coins_pig.svg");
    Node& sheep = mascot("sheepBtnView", "free_coins_sheep.svg");
    // Each mascot gets its own view, so that the manager can move the one in use and leave the
    // other alone.
    manager.pigBtnView.Reset(&pig.AddComponent<VideoBtnView>());
    manager.sheepBtnView.Reset(&sheep.AddComponent<VideoBtnView>());
    PigOrSheep2& looks = node.AddComponent<PigOrSheep2>();
    looks.pigImage.Reset(&pig);
    looks.sheepImage.Reset(&sheep);
}

// Coins that leap over the free-coin button while a rewarded ad is ready; they rest behind it.
FreeCoinView& BuildCoinHops(Button& button) {
    Node& slot = button.GetNode().Parent() ? *button.GetNode().Parent() : button.GetNode();
    // From the button's middle they clear its top edge by about a coin, short of the tiles above.
    constexpr float kHopsHeight = 64;
    // 64 / 2 − 120 / 2 = −28, so the box spans 28 to 92 below the slot's top. Its centre is at 60,
    // the middle of the button.
    Node& hops = Kit::Box(slot, "coinHops", {kLobbyButton - 24, kHopsHeight}, anchor::Top,
                          {0, kHopsHeight / 2 - kLobbyButton / 2});
    // First among the slot's children, and so drawn behind the button, which hides the coins at
    // rest.
    hops.SetAsFirstSibling();
    Image& coin = Picture(slot, "coinModel", KitArt::Ui("coin.svg"), {32, 32}, anchor::Center, {0, 0});
    // The view uses this coin as its model, so the model itself stays out of sight.
    coin.GetNode().SetActive(false);
    FreeCoinView& view = hops.AddComponent<FreeCoinView>();
    view.coin.Reset(&coin.GetNode());
    return view;
}

void BuildLobbyButtons(Node& root, HomeScene& home) {
    Node& row = Kit::Box(root, "lobbyButtons", {1920, 184}, anchor::Bottom, {0, 16});
    row.AddComponent<WidthFit>();
    // The four slots stand 280 apart, at −420, −140, 140 and 420. Each is 240 wide, which leaves
    // 40 between captions.
    Button& free = LobbyButton(row, "freeCoinBtn", "coin", ButtonTone::Gold, "home_free_coins_btn", -420);
    home.freeCoinBtn.Reset(&free);
    FreeCoinBtnManager& freeManager = free.GetNode().AddComponent<FreeCoinBtnManager>();
    BuildMascots(free, freeManager);
    // The badge's node and label go to the manager, which is then the one to show, hide and
    // rewrite the countdown.
    KitBadge freeBadge = CountDownBadge(free);
    freeManager.countDownObj.Reset(&freeBadge.node);
    freeManager.countDownText.Reset(&freeBadge.label);
    home.freeCoinManager.Reset(&freeManager);
    home.freeCoinView.Reset(&BuildCoinHops(free));

    Button& daily = LobbyButton(row, "dailyBounsBtn", "gift", ButtonTone::Gold, "home_daily_btn", -140);
    home.dailyBounsBtn.Reset(&daily);
    DailyRewardBtnCountDown& dailyCount = daily.GetNode().AddComponent<DailyRewardBtnCountDown>();
    dailyCount.dailyRewardView.Reset(&daily.GetNode().AddComponent<VideoBtnView>());
    KitBadge dailyBadge = CountDownBadge(daily);
    dailyCount.countDownObj.Reset(&dailyBadge.node);
    dailyCount.countDownText.Reset(&dailyBadge.label);
    home.dailyRewardCountDown.Reset(&dailyCount);

    Button& wheel = LobbyButton(row, "luckyWheelBtn", "wheel", ButtonTone::Gold, "home_wheel_btn", 140);
    home.luckyWheelBtn.Reset(&wheel);
    home.wheelBtnView.Reset(&wheel.GetNode().AddComponent<WheelableView>());
    // Its caption names the video's 100 coins once the lobby has started.
    Button& video =
        LobbyButton(row, "videoBtn", "video", ButtonTone::Green, "home_video_btn", 420, &home.freeCoinTxt);
    home.videoBtn.Reset(&video);
    home.videoBtnView.Reset(&video.GetNode().AddComponent<VideoBtnView>());
    // The video's coins set off from the button's middle.
    home.coinRtf.Reset(&Kit::Box(video.GetNode(), "coinRtf", {64, 64}));
}

// The pointer at the side menu's lesson button, on a canvas above the lifted menu.
void BuildGuidance(Node& canvas, HomeScene& home) {
    Scene* scene = canvas.OwnerScene();
    // With no scene there is no root to hang the canvas on, and the lobby goes without a pointer:
    // the code that uses homeGuidance checks the handle first.
    if (!scene) return;
    Node& layerCanvas = scene->AddRoot("GuidanceCanvas");
    layerCanvas.AddComponent<CanvasScaler>();
    Canvas& sorting = layerCanvas.AddComponent<Canvas>();
    // AnswerFirstStart lifts the menu to this same layer, so the order within the layer is what
    // puts the pointer above it. The two layer names must stay equal.
    sorting.SetSortingLayer("Guidance");
    sorting.SetSortingOrder(10);
    Node& layer = Kit::Fill(layerCanvas, "homeGuidance");
    // On the canvas and not on the layer it controls, so the component stays active while the
    // layer is switched off.
    HomeGuidance& guidance = layerCanvas.AddComponent<HomeGuidance>();
    guidance.layer.Reset(&layer);
    // Wider than any window, wherever it is centred; a mesh, so its size costs nothing.
    Node& light = Kit::Box(layer, "spotlight", {4800, 4800});
    SpotlightMask& veil = light.AddComponent<SpotlightMask>();
    veil.SetTint(Style().Named("night").WithAlpha(0.78f));
    // The mask takes two centres; the same point for both gives a single round opening.
    veil.SetCenters({0, 0}, {0, 0}, kSpotlightRadius);
    veil.feather = kSpotlightRim;
    veil.raycastTarget = false;
    guidance.spotlight.Reset(&light);
    Image& box = Kit::Panel(layer, "guideTxtRtf", {HomeGuidance::kTextWidth, 144});
    box.raycastTarget = false;
    // Placed by its left edge, so that the offset from the button's middle clears the menu's
    // other buttons; the menu comes in from the left in every language.
    box.GetNode().SetPivot({0, 0.5f});
    // 48 less than the box in width and 32 less in height, which leaves a margin of 24 at the
    // sides and 16 above and below.
    Label& text = Text(box.GetNode(), "guideTxt", TextRole::Body, {HomeGuidance::kTextWidth - 48, 112},
                       anchor::Center, {0, 0});
    guidance.guideTxtRtf.Reset(&box.GetNode());
    guidance.guideTxt.Reset(&text);
    guidance.hand.Reset(
        &Picture(layer, "hand", KitArt::Ui("pointing_hand.svg"), {112, 128}, anchor::Center, {0, 0})
             .GetNode());
    // Last, so that it takes the tap wherever it lands.
    Image& catcher = Kit::Fill(layer, "bgBtn").AddComponent<Image>();
    // Invisible but still there to be tapped, over the whole window.
    catcher.SetTint(Color::Clear());
    Button& bg = catcher.GetNode().AddComponent<Button>();
    bg.targetGraphic.Reset(&catcher);
    guidance.bgBtn.Reset(&bg);
    // This canvas is a root of its own, outside the lobby's canvas, so hiding the lobby doesn't
    // hide it. It has to start switched off and waits for ShowGuidePos.
    layer.SetActive(false);
    home.homeGuidance.Reset(&guidance);
}

}  // namespace

HomeScene& HomeScene::Build(Node& canvas, const TableConfigPages& tablePages, bool show) {
    // Off while the tree is built: the scene's start-up hooks use the handles, pages and colours
    // that are filled in after the component is added.
    canvas.SetActive(false);
    Node& root = Kit::Fill(canvas, "HomeScene");
    Image& background = Picture(root, "background", Sprite::FromSvgFile("art/home_bg.svg"), kBackgroundSize,
                                anchor::Center, {0, 0});
    // Picture turns this on; here the art has to fill its whole box, whatever its own proportions.
    background.preserveAspect = false;
    root.AddComponent<InteractionBuffer>().uninteractionSeconds = kInteractionCoolDown;

    // On the root that a match hides, so that its activation hooks follow the lobby in and out.
    HomeScene& home = root.AddComponent<HomeScene>();
    home.homeRoot.Reset(&root);
    home.interactionBuffer.Reset(root.GetComponent<InteractionBuffer>());
    // Only the address is kept, so the caller's pages must outlive the lobby.
    home.pages = &tablePages;
    // With no pages this gives 0 and not −1, so the arrows' bounds stay valid and the list gets
    // one page, which SetupPage leaves empty.
    home.maxPage = std::max(0, tablePages.PageCount() - 1);
    for (int page = 0; page <= home.maxPage; ++page) {
        // One colour and one set of pictures per page, in page order, because SetupPage and
        // ShowPageLabel look them up by page index.
        home.configColors.push_back(Style().PageAccent(page));
        home.tablesInfo.push_back(TablePagePictures::OfPage(page));
    }
    BuildTopBar(root, home);
    BuildModeToggle(root, home);
    BuildGrid(root, home);
    BuildLobbyButtons(root, home);
    BuildGuidance(canvas, home);
    canvas.SetActive(show);
    return home;
}

}  // namespace pk
