/*
 * Builds the display's node tree in code and hands the parts to SingleGameSceneUI, HudSeatLayout
 * and the widgets that need them. Build keeps the root inactive while the helpers add their
 * pieces, then activates it and places the seats. The order of the helpers matters twice over:
 * later siblings are drawn over earlier ones, and the timer, the scoreboard and the corner list
 * read pointers that earlier steps have set. Parts of the top bar go through Bar and BarText,
 * which undo the bar's own scale.
 */
#include "table_scene/SingleGameSceneUILayout.h"

#include <fmt/format.h>

#include "foundation/kit/Kit.h"
#include "foundation/motion/ButtonLoops.h"
#include "foundation/widgets/CoinCountView.h"
#include "platform/scene/Canvas.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "table_scene/HudSeatLayout.h"
#include "table_scene/SingleGameSceneUI.h"
#include "table_views/BidUI.h"
#include "table_views/BidUILayout.h"
#include "table_views/CountDownView.h"
#include "table_views/CountDownViewLayout.h"
#include "table_views/GameTop.h"
#include "table_views/NoteBoard.h"
#include "table_views/NoteBoardLayout.h"
#include "table_views/Scoreboard.h"
#include "table_views/ScoreboardLayout.h"
#include "table_views/TableAvatar.h"
#include "table_views/TableAvatarLayout.h"

namespace pk {
namespace {

constexpr float kTopBarHeight = 136;
constexpr float kEdge = 40;
// Its contents are laid out to fit exactly: the stake's row and the round's row each take 8 units
// of margin and 48 of text, and twice 56 is the height of 112.
constexpr Vec2 kInfoPlate{248, 112};
constexpr float kInfoGap = 24;
constexpr Vec2 kAdBtnSize{208, 104};
constexpr Vec2 kBoostSlot{200, 160};
constexpr float kBoostButton = 104;
constexpr float kBoostGap = 40;
constexpr Vec2 kCoinCounter{320, 88};
constexpr Vec2 kScoreboardCorner{-24, -24};
// The card record's thumbnail stands beside the free-coin button, low enough to clear the top
// seat at 4:3.
constexpr Vec2 kNoteThumbnail{264, -192};
constexpr Vec2 kBidPanel{0, 40};

const KitStyle& Style() {
    return KitStyle::Main();
}

// Makes an empty single-line label that shrinks to fit its box, so that a long translation or
// number stays inside. It takes no touches, which leaves them to the button or table beneath.
Label& Text(Node& parent, std::string name, TextRole role, Vec2 size, Vec2 at, Vec2 offset,
            TextAlign align = TextAlign::Center) {
    Label& label = Kit::Text(parent, std::move(name), role, "", size, align);
    Kit::Place(label.GetNode(), at, offset, size);
    TextStyle style = Style().Text(role);
    // SetStyle replaces the whole style, including the alignment given to Kit::Text, so the
    // alignment has to be put in again.
    style.align = align;
    style.shrinkToFit = true;
    style.wrap = false;
    label.SetStyle(style);
    label.raycastTarget = false;
    return label;
}

// The caller gives just the height. The width is whatever Kit::Picture set on the node, and it is
// passed back to Place unchanged.
Image& Picture(Node& parent, std::string name, const std::string& file, float height, Vec2 at, Vec2 offset) {
    Image& image = Kit::Picture(parent, std::move(name), file, height);
    Kit::Place(image.GetNode(), at, offset, image.GetNode().SizeDelta());
    image.raycastTarget = false;
    return image;
}

// The bar is drawn at GameTop::kScale, so its parts are built that much larger to stand at their
// own sizes.
constexpr float Bar(float units) {
    // With a scale of 0.8, for example, 40 units would be built as 50 and drawn as 40 again.
    return units / GameTop::kScale;
}

Label& BarText(Node& parent, std::string name, TextRole role, Vec2 size, Vec2 at, Vec2 offset,
               TextAlign align) {
    Label& label =
        Text(parent, std::move(name), role, size / GameTop::kScale, at, offset / GameTop::kScale, align);
    // The box and offset were enlarged above, but Text takes its font sizes straight from the
    // role. Both are enlarged here, the minimum too, or the text would be drawn smaller than the
    // role asks and could shrink too far.
    TextStyle style = label.Style();
    style.size = Bar(style.size);
    style.minSize = Bar(style.minSize);
    label.SetStyle(style);
    return label;
}

// The menu button and the stake's plate in the top-left corner, or mirrored into the top-right one
// in left-hand mode, where the menu then slides in from.
GameTop& BuildTopBar(Node& root, SingleGameSceneUI& hud) {
    // Edge, menu button, gap and plate in a row: 40 + 24 + 248 = 312 units and the width of the
    // button. A wider plate widens the bar by itself.
    const float width = kEdge + kit::kMinTouch + kInfoGap + kInfoPlate.x;
    Node& bar = Kit::Box(root, "topBar", {Bar(width), Bar(kTopBarHeight)}, anchor::TopLeft);

    Button& menu = Kit::IconButton(bar, "menuBtn", "menu", ButtonTone::Blue, Bar(kit::kMinTouch));
    Kit::Place(menu.GetNode(), anchor::Left, {Bar(kEdge), 0}, {Bar(kit::kMinTouch), Bar(kit::kMinTouch)});
    hud.menuBtn = &menu;

    // The stake above the round, in one plate narrow enough to leave the top seat free at 4:3. It
    // turns about its own middle when the bar is mirrored.
    Image& plate = Kit::Panel(bar, "matchInfo", kInfoPlate / GameTop::kScale, PanelKind::Inset);
    // The offset leads to the plate's middle, not its left side, because the pivot is moved to the
    // centre just below; hence the added half width of 124.
    Kit::Place(plate.GetNode(), anchor::Left, {Bar(kEdge + kit::kMinTouch + kInfoGap + kInfoPlate.x / 2), 0},
               kInfoPlate / GameTop::kScale);
    plate.GetNode().SetPivot(anchor::Center);
    plate.raycastTarget = false;
    Node& info = plate.GetNode();
    Picture(info, "coin", "coin.svg", Bar(40), anchor::TopLeft, {Bar(16), Bar(-12)});
    hud.betTxt =
        &BarText(info, "betTxt", TextRole::Number, {152, 48}, anchor::TopLeft, {72, -8}, TextAlign::Left);
    Label& caption = BarText(info, "roundCaption", TextRole::Caption, {112, 40}, anchor::BottomLeft, {16, 12},
                             TextAlign::Left);
    caption.SetText(GameBehaviour::Language("Round"));
    // Starts at 136, which is 8 units after the caption's end at 16 + 112 = 128, and ends at 232
    // within the plate's 248. A longer caption shrinks and does not push this label along.
    hud.roundTxt = &BarText(info, "roundTxt", TextRole::Heading, {96, 48}, anchor::BottomLeft, {136, 8},
                            TextAlign::Left);

    // GameTop is given the plate as a part of its own, so that it can be turned separately from
    // the bar.
    GameTop& top = bar.AddComponent<GameTop>();
    top.infoRtf.Reset(&info);
    return top;
}

// The free-coin button slides in from the left edge while a rewarded ad is ready.
void BuildFreeCoinButton(Node& root, SingleGameSceneUI& hud) {
    // Starts at the hidden x and the height that SingleGameSceneUI.cpp uses as kAdBtnHiddenX and
    // kAdBtnY; the first slide-in sets off from here, so the values must agree.
    Node& rect = Kit::Box(root, "gameAdBtnRect", kAdBtnSize, anchor::TopLeft, {-200, -176});
    // The coins rest behind the button and pop out over its top edge, clear of its caption and
    // of the top bar.
    Node& hops = Kit::Box(rect, "coinHops", {kAdBtnSize.x - 48, 80});
    // Created after the hop box, so that it is drawn over the resting coins. The 100 has to match
    // kVideoRewardCoins, the amount paid.
    KitButton button = Kit::MakeButton(rect, "gameADBtn", ButtonTone::Gold,
                                       GameBehaviour::LanFormat("free_coins", 100), kAdBtnSize);
    Kit::Place(button.node, anchor::Center, {0, 0}, kAdBtnSize);
    Image& coin = Picture(rect, "coinModel", "coin.svg", 32, anchor::Center, {0, 0});
    // The model itself stays hidden; FreeCoinView gets it as the coin to work with.
    coin.GetNode().SetActive(false);
    FreeCoinView& coins = hops.AddComponent<FreeCoinView>();
    coins.coin.Reset(&coin.GetNode());
    // The won coins set off from the button's middle.
    hud.rewardCoinRect = &Kit::Box(rect, "rewardCoinRect", {64, 64});
    hud.gameAdBtnRect = &rect;
    hud.gameADBtn = &button.button;
    hud.gameFreeCoinView = &coins;
    // ShowGameAdBtn activates the node when its slide starts, and HideGameAdBtn deactivates it
    // when its slide has ended.
    rect.SetActive(false);
}

// The balance shows only while won coins fly into it.
void BuildTopRight(Node& root, SingleGameSceneUI& hud) {
    // The group is what gets switched on and off, by OnRewardCoin and its landing step; the
    // counter and its parts follow as its children.
    Node& group = Kit::Box(root, "topRightObj", kCoinCounter, anchor::TopRight, {-24, -294});
    Image& counter = Kit::Panel(group, "gameCoinCountView", kCoinCounter, PanelKind::Inset);
    counter.raycastTarget = false;
    Node& node = counter.GetNode();
    CoinCountView& coins = node.AddComponent<CoinCountView>();
    Image& coin = Picture(node, "coinRtf", "coin.svg", 64, anchor::Left, {16, 0});
    coins.coinRtf.Reset(&coin.GetNode());
    coins.coinCountTxt.Reset(
        &Text(node, "coinCountTxt", TextRole::Number, {216, 64}, anchor::Left, {92, 0}, TextAlign::Left));
    coins.rtf.Reset(&root);
    coins.autoUpdate = true;
    hud.gameCoinCountView = &coins;
    hud.topRightObj = &group;
    group.SetActive(false);
}

// One boost: a round button, its name under it and the charges left on a badge.
Button& BoostButton(Node& column, std::string name, const std::string& icon, const std::string& key, float y,
                    std::string countName, Label*& count) {
    // The slot's name must be formed here, since the next line moves the string away. In the
    // slot's height of 160 the button takes 104 from the top and the caption 52 from the bottom,
    // with 4 left between them.
    Node& slot = Kit::Box(column, name + "Slot", kBoostSlot, anchor::Bottom, {0, y});
    Button& button = Kit::IconButton(slot, std::move(name), icon, ButtonTone::Blue, kBoostButton);
    Kit::Place(button.GetNode(), anchor::Top, {0, 0}, {kBoostButton, kBoostButton});
    Text(slot, "caption", TextRole::Caption, {kBoostSlot.x, 52}, anchor::Bottom, {0, 0})
        .SetText(GameBehaviour::Language(key));
    // Wide enough for the word shown when no charge is left.
    KitBadge badge = Kit::Badge(button.GetNode(), std::move(countName), "000", true);
    Kit::Place(badge.node, anchor::TopRight, {24, 8}, badge.node.SizeDelta());
    // The badge is sized for "000" but may hold a translated word, so its text has to be able to
    // shrink.
    TextStyle style = badge.label.Style();
    style.shrinkToFit = true;
    badge.label.SetStyle(style);
    // Passed back by reference to the display's own pointer, through which UpdateUndoBtnCount or
    // UpdateNoteBoardCount later writes the number.
    count = &badge.label;
    return button;
}

void BuildBoosts(Node& root, SingleGameSceneUI& hud) {
    Node& column =
        Kit::Box(root, "boosts", {kBoostSlot.x, 2 * kBoostSlot.y + 16}, anchor::BottomRight, {-24, 24});
    hud.undoBtn =
        &BoostButton(column, "undoBtn", "undo", "table_undo_btn", 0, "undoBtnCountTxt", hud.undoBtnCountTxt);
    // The parent is the slot, so hiding it takes the caption and badge along with the button.
    hud.undoBtnGO = hud.undoBtn->GetNode().Parent();
    // Placed on the slot so that the grey of an unavailable undo covers the caption too.
    hud.UndoCanvasGroup = &hud.undoBtnGO->AddComponent<CanvasGroup>();
    // Stands at 160 + 40 = 200 above the column's bottom, which leaves 40 units clear over the
    // undo slot.
    hud.noteBoardBtn = &BoostButton(column, "noteBoardBtn", "record", "table_record_btn",
                                    kBoostSlot.y + kBoostGap, "noteBoardCountTxt", hud.noteBoardCountTxt);
}

// Seat numbers are shared by the whole table: 0 to 2 are the opponents and 3 is the human.
// HudSeatLayout keeps the four in one array, while the display splits off the human's panel.
void BuildSeats(Node& root, SingleGameSceneUI& hud, HudSeatLayout& places) {
    const char* names[4] = {"opponentAvatar.0", "opponentAvatar.1", "opponentAvatar.2", "playerAvatar"};
    for (int seat = 0; seat < 4; ++seat) {
        TableAvatar& panel = TableAvatarLayout::Build(root, names[seat], Seat(seat));
        panel.GetNode().SetAnchor(anchor::Center);
        places.seats[static_cast<std::size_t>(seat)].Reset(&panel);
        if (seat < 3)
            hud.opponentAvatar[static_cast<std::size_t>(seat)] = &panel;
        else
            hud.playerAvatar = &panel;
    }
}

// The boxes have no size because they serve purely as positions. Display and HudSeatLayout hold
// the same stock and waste nodes, so a node that is moved is moved for both.
void BuildAnchors(Node& root, SingleGameSceneUI& hud, HudSeatLayout& places) {
    Node& anchors = Kit::Fill(root, "tableAnchors");
    for (int seat = 0; seat < 4; ++seat) {
        const auto i = static_cast<std::size_t>(seat);
        places.seatAnchors[i].Reset(&Kit::Box(anchors, fmt::format("avatarPos.{}", seat), {0, 0}));
        Node& stock = Kit::Box(anchors, fmt::format("stockBgRtf.{}", seat), {0, 0});
        Node& waste = Kit::Box(anchors, fmt::format("wasteBgRtf.{}", seat), {0, 0});
        hud.stockBgRtf[i] = &stock;
        hud.wasteBgRtf[i] = &waste;
        places.stock[i].Reset(&stock);
        places.waste[i].Reset(&waste);
    }
}

// Both buttons start hidden. The display keeps the button component for skipping but the whole
// node for Next.
void BuildLessonButtons(Node& root, SingleGameSceneUI& hud) {
    KitButton skip = Kit::MakeButton(root, "skipTutorialBtn", ButtonTone::Blue,
                                     GameBehaviour::Language("table_skip_tutorial_btn"), {240, 88});
    Kit::Place(skip.node, anchor::TopRight, {-24, -24}, {240, 88});
    skip.node.SetActive(false);
    hud.skipTutorialBtn = &skip.button;

    KitButton next = Kit::MakeButton(root, "guideNextBtnGO", ButtonTone::Green,
                                     GameBehaviour::Language("next"), {240, kit::kButtonHeight});
    Kit::Place(next.node, anchor::Right, {-kEdge, -72}, {240, kit::kButtonHeight});
    next.node.SetActive(false);
    hud.guideNextBtnGO = &next.node;
}

}  // namespace

SingleGameSceneUI& SingleGameSceneUILayout::Build(Node& canvas, std::string name) {
    Node& root = Kit::Fill(canvas, std::move(name));
    // Inactive while it is built, so that every component's creation hook sees its parts.
    root.SetActive(false);
    SingleGameSceneUI& hud = root.AddComponent<SingleGameSceneUI>();
    HudSeatLayout& places = root.AddComponent<HudSeatLayout>();

    // Built first, and so lowest in the drawing order.
    BuildAnchors(root, hud, places);
    NoteBoard& notes = NoteBoardLayout::Build(root, "noteBoard");
    if (Node* thumbnail = notes.thumbnailBoard.Get()) thumbnail->SetAnchoredPosition(kNoteThumbnail);
    hud.noteBoard = &notes;
    // Must come before the timer and the scoreboard: both take the seat panels from the display,
    // and the scoreboard dereferences the human's.
    BuildSeats(root, hud, places);
    GameTop& top = BuildTopBar(root, hud);
    hud.topBar = &top;
    BuildFreeCoinButton(root, hud);
    BuildBoosts(root, hud);

    CountDownView& timer = CountDownViewLayout::Build(root, "countDownView");
    // Index = seat, so the human's panel goes last, as in BuildSeats.
    timer.seats[0].Reset(hud.opponentAvatar[0]);
    timer.seats[1].Reset(hud.opponentAvatar[1]);
    timer.seats[2].Reset(hud.opponentAvatar[2]);
    timer.seats[3].Reset(hud.playerAvatar);
    hud.countDownView = &timer;

    Scoreboard& board = ScoreboardLayout::Build(root, "scoreboard");
    board.GetNode().SetAnchoredPosition(kScoreboardCorner);
    // The board reads the name from the panel's own label, which is why a renamed player needs
    // SetName first and UpdateScore after it.
    board.playerName.Reset(hud.playerAvatar->soloName.Get());
    hud.scoreboard = &board;
    // Has to run before the loop below, which puts hud.topRightObj into the bar's list of things
    // that change corners.
    BuildTopRight(root, hud);
    BuildLessonButtons(root, hud);
    // The bar's corner and the scoreboard's trade places in left-hand mode; what stands under
    // each goes with it.
    for (Node* node : {&board.GetNode(), hud.gameAdBtnRect, hud.topRightObj, notes.thumbnailBoard.Get()})
        top.otherCorner.emplace_back(node);

    // Comes last among the children, so an opened bid panel is drawn over the rest of the display.
    BidUI& bid = BidUILayout::Build(root, "bidUI");
    bid.GetNode().SetAnchoredPosition(kBidPanel);
    bid.GetNode().SetActive(false);
    hud.bidUI = &bid;
    places.bidPanel.Reset(&bid.GetNode());

    // Creation hooks run from here. Had the root been active earlier, OnCreate would have found
    // menuBtn and gameADBtn null and left them without click handlers.
    root.SetActive(true);
    places.Place();
    return hud;
}

}  // namespace pk
