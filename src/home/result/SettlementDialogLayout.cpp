// The result screen: the level bar and balance in the top corners, a ribbon with the verdict over
// a framed stage, the portrait in the middle with rays behind a win, the place reached on its
// left, the prize and experience on its right, the tally of wins at this table, and the three
// ways out along the bottom; the free-coin offer slides in from the left edge.
#include <fmt/format.h>

#include <cmath>

#include "foundation/kit/KitArt.h"
#include "foundation/widgets/CoinCountView.h"
#include "home/ExpBar.h"
#include "home/dialogs/HomeDialogKit.h"
#include "home/result/Celebration.h"
#include "home/result/MatchEndKit.h"
#include "home/result/SettlementDialog.h"
#include "home/result/SettlementWidgets.h"
#include "platform/assets/NodeTemplates.h"
#include "platform/scene/Canvas.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

namespace pk {
namespace {

// Positions are measured from the middle of the window. With its centre at -48 the stage runs from
// 312 down to -408, so the ribbon at 316 straddles its top edge and the buttons at -340 stand
// inside its bottom edge.
constexpr Vec2 kStage{1280, 720};
constexpr float kStageY = -48;
constexpr Vec2 kFreeCoinSize{256, 104};

// The free-coin button stands left of the stage when the window leaves room for it there, and
// otherwise in the lower left corner, below the stage, so that it never covers the stage's edge
// (a 4:3 window leaves 80 units beside it). Only its height moves; it slides in along x.
class FreeCoinBtnPlace : public Component {
  protected:
    // Checked on every late frame, so the button follows a window that changes size while the
    // dialog is open.
    void OnLateFrame() override {
        Node& node = GetNode();
        const Node* parent = node.Parent();
        if (!parent) return;
        // The room is the strip left on one side of the stage. A parent 1920 wide leaves 320,
        // enough for the 50 + 256 + 8 = 314 needed; one 1900 wide leaves 310, and the button goes
        // below.
        const float room = (parent->Size().x - kStage.x) / 2;
        const bool beside = room >= SettlementDialog::kFreeCoinShownX + kFreeCoinSize.x + 8;
        const Vec2 at = beside ? anchor::Left : anchor::BottomLeft;
        // Half the height of the gap under the stage, so the button is centred in it. A parent
        // 1080 high leaves 540 - 48 - 360 = 132, which puts the centre 66 above the bottom edge.
        const float below = (parent->Size().y / 2 + kStageY - kStage.y / 2) / 2;
        const float y = beside ? 0 : below;
        // Nothing is written while the button already stands within half a unit of its place, so a
        // settled layout is not touched again each frame.
        if (node.AnchorMin() == at && std::abs(node.AnchoredPosition().y - y) < 0.5f) return;
        node.SetAnchor(at);
        // The x is read back and kept, because the slide started by SetGame may be changing it at
        // this moment.
        node.SetAnchoredPosition({node.AnchoredPosition().x, y});
    }
};
constexpr float kRibbonHeight = 176;
constexpr float kRibbonY = 316;
constexpr Vec2 kVerdict{600, 80};
constexpr float kPortrait = 240;
constexpr float kRaysSize = 760;
constexpr float kRankStartX = -560;
constexpr float kRankY = 40;
constexpr float kPrizeX = 360;
constexpr float kButtonsY = -340;
constexpr Vec2 kTallyY{0, -220};
// The level bar and the balance stand over the table's own top row, covering its stake plate.
constexpr float kTopInset = 12;
constexpr float kSideInset = 40;

const KitStyle& Style() {
    return KitStyle::Main();
}

// One seat: the glow and base of its side, the round portrait, the badge with its stars, the name
// and score lines (transparent until shown), and a chat bubble.
SettlementAvatar& MakeSeat(Node& parent, std::string name) {
    // Siblings are drawn in the order they are added: the glow lies at the back, the portrait
    // covers the top of its base, and the badge and the chat bubble come over both.
    Node& node = Kit::Box(parent, std::move(name), {kPortrait + 160, kPortrait + 160});
    SettlementAvatar& seat = node.AddComponent<SettlementAvatar>();
    Image& glow = Celebration::Glow(node, "glowImg", kPortrait + 200);
    seat.glowImg.Reset(&glow);
    Image& info = Kit::Panel(node, "infoBgImg", {kPortrait + 80, 120}, PanelKind::Inset);
    // The panel's centre is 208 below the portrait's, so its 120 units of height run from -268 to
    // -148. The name at -184 and the score line at -232 both have their centres inside it.
    info.GetNode().SetAnchoredPosition({0, -kPortrait / 2 - 88});
    seat.infoBgImg.Reset(&info);
    // The seat gets both base pictures at once and can change sides without loading anything; the
    // base itself starts with the lost one.
    seat.winBaseSprite = KitArt::Ui("seat_base_win.svg");
    seat.lostBaseSprite = KitArt::Ui("seat_base_lost.svg");
    Image& base = MatchEndKit::Picture(node, "baseRtf", "seat_base_lost.svg", 112, {0, -kPortrait / 2 + 8});
    seat.baseRtf.Reset(&base.GetNode());
    seat.baseImg.Reset(&base);
    Image& avatar = Kit::Box(node, "avatarImg", {kPortrait, kPortrait}).AddComponent<Image>();
    avatar.preserveAspect = true;
    avatar.raycastTarget = false;
    seat.avatarImg.Reset(&avatar);
    Label& nameTxt = MatchEndKit::Text(node, "nameTxt", TextRole::Heading, {kPortrait + 40, 48},
                                       anchor::Center, {0, -kPortrait / 2 - 64});
    seat.nameTxt.Reset(&Kit::AsName(nameTxt));
    Label& scoreLabel = MatchEndKit::Text(node, "scoreLabelTxt", TextRole::Caption, {160, 40}, anchor::Center,
                                          {-48, -kPortrait / 2 - 112});
    seat.scoreLabelTxt.Reset(&scoreLabel);
    Label& score = MatchEndKit::Text(node, "scoreTxt", TextRole::Number, {96, 40}, anchor::Center,
                                     {72, -kPortrait / 2 - 112});
    seat.scoreTxt.Reset(&score);

    Node& badge = Kit::Box(node, "winnerRtf", {192, 140}, anchor::Center, {0, -kPortrait / 2 - 24});
    Image& badgeImg = badge.AddComponent<Image>();
    badgeImg.SetSprite(KitArt::Ui("winner_badge.svg"));
    badgeImg.preserveAspect = true;
    badgeImg.raycastTarget = false;
    // Only the picture is disabled and the node stays active. The stars are children of this node:
    // deactivating it would hide them too, whatever their own state.
    badgeImg.SetEnabled(false);
    seat.winnerRtf.Reset(&badge);
    seat.winnerImg.Reset(&badgeImg);
    // Each star starts disabled and hangs on the badge, so it moves and scales with it. The pairs
    // mirror each other at 128 and 184 units from the badge's middle.
    auto star = [&](const char* starName, float x, float y, float size) -> Image& {
        Image& image = MatchEndKit::Picture(badge, starName, "star.svg", size, {x, y});
        image.SetEnabled(false);
        return image;
    };
    seat.leftBigStar.Reset(&star("leftBigStar", -128, 8, 64));
    seat.leftSmallStar.Reset(&star("leftSmallStar", -184, 40, 40));
    seat.rightBigStar.Reset(&star("rightBigStar", 128, 8, 64));
    seat.rightSmallStar.Reset(&star("rightSmallStar", 184, 40, 40));

    Image& bubble = Kit::Panel(node, "opponentChatObj", {320, 96});
    // The bubble's centre is 192 above the portrait's, so its lower edge at 144 leaves 24 units
    // over the portrait's top at 120.
    bubble.GetNode().SetAnchoredPosition({0, kPortrait / 2 + 72});
    Label& chat = MatchEndKit::Text(bubble.GetNode(), "opponentChatTxt", TextRole::Body, {288, 72});
    seat.opponentChatObj.Reset(&bubble.GetNode());
    seat.opponentChatTxt.Reset(&chat);
    bubble.GetNode().SetActive(false);
    return seat;
}

// The place reached: a medal with its number and "Place N" under it, one per place.
void MakeRank(Node& content, SettlementDialog& dialog) {
    Node& rank = Kit::Box(content, "rank", {240, 300}, anchor::Center, {kRankStartX, kRankY});
    dialog.rank.Reset(&rank);
    for (int place = 1; place <= 4; ++place) {
        // All four places fill the same box and lie on top of one another, so only one may be
        // shown at a time. Each starts both inactive and fully transparent: showing it takes
        // activating the node and raising its alpha.
        Node& item = Kit::Fill(rank, fmt::format("rankNum{}", place));
        CanvasGroup& group = item.AddComponent<CanvasGroup>();
        group.SetAlpha(0);
        MatchEndKit::Picture(item, "medal", "rank_medal.svg", 200, {0, 40});
        Label& number =
            MatchEndKit::Text(item, "number", TextRole::Display, {96, 88}, anchor::Center, {0, 52});
        number.SetText(std::to_string(place));
        Label& caption =
            MatchEndKit::Text(item, "caption", TextRole::Heading, {240, 48}, anchor::Center, {0, -96});
        caption.SetText(GameBehaviour::LanFormat("result_place", place));
        item.SetActive(false);
        // Places count from 1 and the array from 0, so fourth place is rankNum[3].
        dialog.rankNum[static_cast<std::size_t>(place - 1)].Reset(&group);
    }
}

// The prize and the experience, each a caption over an icon and its "+" amount.
void MakePrize(Node& content, SettlementDialog& dialog) {
    Node& prize = Kit::Box(content, "prize", {400, 320}, anchor::Center, {kPrizeX, kRankY});
    // Icon, then amount, in every language: a number reads the same way in all of them. The
    // captions over them are words, and start on the reading side.
    const TextAlign start = TextAlign::Left;
    const TextAlign caption = HomeDialogKit::Start();
    // The factor is fixed at 1, so icon and amount keep their sides in every language; the tally
    // below takes its factor from HomeDialogKit::Mirror() instead.
    constexpr float m = 1;
    HomeDialogKit::KeyText(prize, "prizeCaption", TextRole::Caption, "result_prize", {320, 48}, caption)
        .GetNode()
        .SetAnchoredPosition({m * 16, 128});
    // OnReceiveCoin launches the flying coins from this icon. It spans -176 to -96, and the
    // amount's box begins at -72, which leaves a gap of 24.
    Image& coin = MatchEndKit::Picture(prize, "rewardCoinRtf", "coin.svg", 80, {m * -136, 72});
    dialog.rewardCoinRtf.Reset(&coin.GetNode());
    Label& coins = MatchEndKit::Text(prize, "rewardCoinTxt", TextRole::Display, {240, 88}, anchor::Center,
                                     {m * 48, 72}, start);
    TextStyle gold = coins.Style();
    gold.color = Style().Named("textGold");
    coins.SetStyle(gold);
    // Pinned to one language whatever the game is set to, in line with the rule that the amount
    // reads the same everywhere.
    coins.SetLanguage("en");
    dialog.rewardCoinTxt.Reset(&coins);
    // An empty box without a picture; it only marks a position beside the amount. The two ratio
    // boxes further down are of the same kind.
    Node& coinRatio = Kit::Box(prize, "coinRatioPlaceHolder", {64, 64}, anchor::Center, {m * 170, 72});
    dialog.coinRatioPlaceHolder.Reset(&coinRatio);
    KitBadge x2 = Kit::Badge(prize, "x2ImgRtf", "\u00d72", true);
    x2.node.SetAnchoredPosition({m * 176, 112});
    // Stays hidden until the doubled prize is granted; OnRewardDecision then activates it and
    // scales it up from zero.
    x2.node.SetActive(false);
    dialog.x2ImgRtf.Reset(&x2.node);

    HomeDialogKit::KeyText(prize, "expCaption", TextRole::Caption, "result_exp", {320, 60}, caption)
        .GetNode()
        .SetAnchoredPosition({m * 16, -2});
    Image& gem = MatchEndKit::Picture(prize, "wonExpIconRtf", "exp_gem.svg", 80, {m * -136, -64});
    dialog.wonExpIconRtf.Reset(&gem.GetNode());
    // Empty and on the same spot as the gem, so the experience leaves from one place after a win
    // or a loss. OnReceiveExp picks one of the two slots, and FlyExpThen skips the flight and the
    // filling of the bar when the one picked is empty.
    Node& lostGem = Kit::Box(prize, "loseExpIconRtf", {80, 80}, anchor::Center, {m * -136, -64});
    dialog.loseExpIconRtf.Reset(&lostGem);
    Node& expHolder = Kit::Box(prize, "expRtf", {80, 80}, anchor::Center, {m * -136, -64});
    dialog.expRtf.Reset(&expHolder);
    Label& exp = MatchEndKit::Text(prize, "wonExpTxt", TextRole::Display, {240, 88}, anchor::Center,
                                   {m * 48, -64}, start);
    exp.SetLanguage("en");
    dialog.wonExpTxt.Reset(&exp);
    Node& expRatio = Kit::Box(prize, "expRatioPlaceHolder", {64, 64}, anchor::Center, {m * 170, -64});
    dialog.expRatioPlaceHolder.Reset(&expRatio);
    Node& loseRatio = Kit::Box(prize, "loseRatioRect", {64, 64}, anchor::Center, {m * 170, -64});
    dialog.loseRatioRect.Reset(&loseRatio);
}

// The tally of matches won at this table since it was chosen: "You 2 : 0 Bots".
void MakeTally(Node& content, SettlementDialog& dialog) {
    // The words take the pill's height, so that Urdu's deep letters stay inside.
    Image& pill = Kit::Panel(content, "scoreBoard", {520, 88}, PanelKind::Inset);
    pill.GetNode().SetAnchoredPosition(kTallyY);
    ScoreBoard& board = pill.GetNode().AddComponent<ScoreBoard>();
    // Words and digits share this factor. When it is negative, "You" and its score change sides
    // together with "Bots" and its score, and the colon stays in the middle.
    const float m = HomeDialogKit::Mirror();
    HomeDialogKit::KeyText(pill.GetNode(), "youTxt", TextRole::Heading, "table_you", {160, 72})
        .GetNode()
        .SetAnchoredPosition({m * -168, 0});
    HomeDialogKit::KeyText(pill.GetNode(), "botsTxt", TextRole::Heading, "result_bots", {160, 72})
        .GetNode()
        .SetAnchoredPosition({m * 168, 0});
    MatchEndKit::Text(pill.GetNode(), "colon", TextRole::Number, {32, 56}).SetText(":");
    // Each side gets two boxes over nearly the same spot, one for a single digit and a wider one
    // for two. The wider box is set 8 units further out: -92 to -20 against -72 to -24, both clear
    // of the colon. The label is a child of its box, so hiding the box hides the number.
    auto digits = [&](const char* name, float x, float width, Weak<Node>& holder, Weak<Label>& text) {
        Node& node = Kit::Box(pill.GetNode(), name, {width, 64}, anchor::Center, {m * x, 0});
        Label& label = MatchEndKit::Text(node, "value", TextRole::Number, {width, 64});
        holder.Reset(&node);
        text.Reset(&label);
    };
    digits("playerScore1Digit", -48, 48, board.playerScore1Digit, board.playerScoreTxt1Digit);
    digits("playerScore2Digit", -56, 72, board.playerScore2Digit, board.playerScoreTxt2Digit);
    digits("opponentScore1Digit", 48, 48, board.opponentScore1Digit, board.opponentScoreTxt1Digit);
    digits("opponentScore2Digit", 56, 72, board.opponentScore2Digit, board.opponentScoreTxt2Digit);
    dialog.scoreBoard.Reset(&board);
}

// The multiplier bar: three stops whose flags fly to the prize. The game's tables never offer a
// multiplier, so it stays hidden; it is built whole all the same.
void MakeRatioSlider(Node& content, SettlementDialog& dialog) {
    constexpr Vec2 kBar{640, 28};
    Node& node = Kit::Box(content, "expRatioSlider", {kBar.x, 120}, anchor::Center, {0, -120});
    Image& track = Kit::Box(node, "track", kBar).AddComponent<Image>();
    track.SetSprite(KitArt::Ui("bar_track.svg"));
    Node& fillArea = Kit::Fill(track.GetNode(), "fillArea");
    Node& fill = Kit::Fill(fillArea, "fill");
    fill.AddComponent<Image>().SetSprite(KitArt::Ui("bar_fill.svg"));
    Slider& slider = track.GetNode().AddComponent<Slider>();
    slider.fillRect.Reset(&fill);
    // The slider only displays a value; the player cannot drag it.
    slider.SetInteractable(false);
    Label& diff =
        MatchEndKit::Text(node, "scoreDiffTxt", TextRole::Number, {120, 48}, anchor::Left, {-136, 0});
    ExpRatioSlider& ratio = node.AddComponent<ExpRatioSlider>();
    ratio.slider.Reset(&slider);
    ratio.scoreDiffTxt.Reset(&diff);
    constexpr int kStops[] = {20, 40, 60};
    for (int i = 0; i < 3; ++i) {
        ExpRatioSlider::Threshold stop;
        stop.scoreDiff = kStops[i];
        // The stops divide the bar into thirds: on a bar 640 wide they stand at about x = -107,
        // 107 and 320, the last one on the right end.
        stop.sliderPosition = static_cast<float>(i + 1) / 3;
        const float x = -kBar.x / 2 + kBar.x * stop.sliderPosition;
        Image& cursor = MatchEndKit::Picture(node, fmt::format("cursor{}", i), "star_empty.svg", 40, {x, 0});
        stop.cursorImg.Reset(&cursor);
        Label& label = MatchEndKit::Text(node, fmt::format("stopTxt{}", i), TextRole::Caption, {80, 36},
                                         anchor::Center, {x, -40});
        label.SetText(std::to_string(kStops[i]));
        stop.scoreDiffTxt.Reset(&label);
        Image& flag = MatchEndKit::Picture(node, fmt::format("ratioFlag{}", i), "star.svg", 48, {x, 44});
        stop.ratioFlag.Reset(&flag);
        stop.leftArrowImg.Reset(
            &MatchEndKit::Picture(node, fmt::format("leftArrow{}", i), "sparkle.svg", 20, {x - 28, 0}));
        stop.rightArrowImg.Reset(
            &MatchEndKit::Picture(node, fmt::format("rightArrow{}", i), "sparkle.svg", 20, {x + 28, 0}));
        ratio.thresholds.push_back(stop);
    }
    // The copied entries hold handles to the same cursors, labels and flags, so a change to a node
    // made through one list shows in the other as well. Only the numbers belong to each list
    // separately.
    ratio.thresholds2 = ratio.thresholds;
    ratio.thresholds2.back().scoreDiff = 20;
    ratio.ratioSprite = KitArt::Ui("crown.svg");
    node.SetActive(false);
    dialog.expRatioSlider.Reset(&ratio);
}

void MakeButtons(Node& content, SettlementDialog& dialog) {
    // The buttons are made with an empty text, and Localise gives each its words by key. They
    // stand at x = -360, 0 and 360; SetGame hides the middle and right ones at first and leaves
    // the exit button alone.
    KitButton exit = Kit::MakeButton(content, "exitBtn", ButtonTone::Blue, "");
    exit.node.SetAnchoredPosition({-SettlementDialog::kButtonGap, kButtonsY});
    HomeDialogKit::Localise(exit, "result_exit_btn");
    dialog.exitBtn.Reset(&exit.button);
    KitButton again = Kit::MakeButton(content, "continueBtn", ButtonTone::Green, "");
    again.node.SetAnchoredPosition({0, kButtonsY});
    HomeDialogKit::Localise(again, "result_continue_btn");
    dialog.continueBtn.Reset(&again.button);
    KitButton twice = Kit::MakeButton(content, "rewardVideoBtn", ButtonTone::Gold, "");
    twice.node.SetAnchoredPosition({SettlementDialog::kButtonGap, kButtonsY});
    HomeDialogKit::Localise(twice, "result_double_btn");
    // Placed from the button's left edge, 40 units in, so it keeps its distance from that edge if
    // kButtonWidth changes.
    Kit::Icon(twice.node, "videoIcon", "video", 48, Style().Named("textDark"))
        .GetNode()
        .SetAnchoredPosition({-kit::kButtonWidth / 2 + 40, 4});
    dialog.rewardVideoBtn.Reset(&twice.button);
}

// The returned root owns the whole tree, and the dialog's slots are weak handles into it. Apart
// from the lights, which are moved once, the order of the calls is the drawing order inside the
// content panel, so moving a block also changes what covers what.
std::unique_ptr<Node> BuildSettlementDialog() {
    auto root = HomeDialogKit::Root("SettlementDialog");
    SettlementDialog& dialog = root->AddComponent<SettlementDialog>();
    Node& content = Kit::Fill(*root, "contentPanel");
    dialog.contentPanel.Reset(&content);

    Node& lights = Kit::Box(content, "winLights", {kRaysSize, kRaysSize}, anchor::Center, {0, 30});
    Celebration::Rays(lights, "rays", kRaysSize).SetAlpha(0.55f);
    Celebration::Glow(lights, "glow", kRaysSize * 0.7f);
    // Inactive from the start, so a lost match shows no rays unless something switches them on.
    lights.SetActive(false);
    dialog.winLights.Reset(&lights);

    Image& stage = Kit::DialogFrame(content, "stage", kStage);
    stage.GetNode().SetAnchoredPosition({0, kStageY});
    // The rays show through the stage's middle; the stage is drawn first.
    lights.SetSiblingIndex(stage.GetNode().SiblingIndex() + 1);

    Image& ribbon = MatchEndKit::Picture(content, "ribbonImg", "ribbon.svg", kRibbonHeight, {0, kRibbonY});
    // The ribbon is hidden twice: disabled here and made transparent by SetGame. Both have to be
    // undone before it can be seen.
    ribbon.SetEnabled(false);
    dialog.ribbonImg.Reset(&ribbon);
    // The two verdicts lie in the same place and are both active inside this inactive node. One of
    // them has to be switched off before the node is shown, or they would overlap.
    Node& verdict =
        Kit::Box(content, "won", {kVerdict.x, kVerdict.y + 16}, anchor::Center, {0, kRibbonY + 12});
    Label& winText = HomeDialogKit::KeyText(verdict, "winText", TextRole::Title, "result_win", kVerdict);
    Label& loseText = HomeDialogKit::KeyText(verdict, "loseText", TextRole::Title, "result_lose", kVerdict);
    dialog.winText.Reset(&winText.GetNode());
    dialog.loseText.Reset(&loseText.GetNode());
    verdict.SetActive(false);
    dialog.won.Reset(&verdict);

    // The prize and the tally join the two top groups at the info step.
    Node& details = Kit::Fill(content, "details");
    dialog.details.Reset(&details.AddComponent<CanvasGroup>());
    // The place and the multiplier bar go straight into the content panel, not into the details
    // group, so the group's fade does not touch them.
    MakeRank(content, dialog);
    MakePrize(details, dialog);
    MakeTally(details, dialog);
    MakeRatioSlider(content, dialog);

    // Pointers to the dialog's own slots, so the loop can fill them. The order matches the names
    // below and the array in SetupSeats, which gives out seats and positions by index.
    std::array<Weak<SettlementAvatar>*, 4> seats{&dialog.playerAvatar, &dialog.opponentAvatar,
                                                 &dialog.opponent2Avatar, &dialog.opponent3Avatar};
    const char* seatNames[] = {"playerAvatar", "opponentAvatar", "opponent2Avatar", "opponent3Avatar"};
    for (std::size_t i = 0; i < seats.size(); ++i) seats[i]->Reset(&MakeSeat(content, seatNames[i]));

    // Made after the seats, so the crown is drawn over the portraits. Its number is a child and
    // travels with it.
    Node& crown = Kit::Box(content, "crownRtf", {216, 144});
    Image& crownImg = crown.AddComponent<Image>();
    crownImg.SetSprite(KitArt::Ui("crown.svg"));
    crownImg.preserveAspect = true;
    crownImg.raycastTarget = false;
    Label& streak =
        MatchEndKit::Text(crown, "crownWinStreakTxt", TextRole::Number, {80, 56}, anchor::Center, {0, -12});
    // Dark letters without a shadow, to stay readable on the gold. The style is a copy again and
    // takes effect only with SetStyle.
    TextStyle onGold = streak.Style();
    onGold.color = Style().Named("textDark");
    onGold.shadowColor = Color::Clear();
    onGold.size = 56;
    streak.SetStyle(onGold);
    dialog.crownWinStreakTxt.Reset(&streak);
    crown.SetActive(false);
    dialog.crownRtf.Reset(&crown);
    // The second crown has a fixed place 260 above the middle. SetGame writes its number only
    // after a win.
    Node& crown2 = Kit::Box(content, "crownRtf2", {216, 144}, anchor::Center, {0, 260});
    crown2.AddComponent<Image>().SetSprite(KitArt::Ui("crown.svg"));
    Label& streak2 = MatchEndKit::Text(crown2, "crown2WinStreakTxt", TextRole::Heading, {72, 48});
    dialog.crown2WinStreakTxt.Reset(&streak2);
    crown2.SetActive(false);
    dialog.crownRtf2.Reset(&crown2);

    MakeButtons(content, dialog);

    KitButton free =
        Kit::MakeButton(content, "freeCoinBtn", ButtonTone::Gold, "", {kFreeCoinSize.x, kFreeCoinSize.y});
    Kit::Place(free.node, anchor::Left, {SettlementDialog::kFreeCoinHiddenX, 0}, kFreeCoinSize);
    // With the pivot on the left edge, x is the distance of that edge from the panel's side: at
    // rest the button covers 50 to 306. FreeCoinBtnPlace counts on this when it measures the room
    // beside the stage.
    free.node.SetPivot({0, 0.5f});
    free.node.AddComponent<FreeCoinBtnPlace>();
    HomeDialogKit::Localise(free, "result_free_coins_btn");
    dialog.freeCoinBtn.Reset(&free.button);

    Node& topLeft =
        Kit::Box(content, "topLeftGO", MatchEndKit::kLevelBarSize, anchor::TopLeft, {kSideInset, -kTopInset});
    // The pivot is the same corner as the anchor, so the insets of 40 and 12 run from corner to
    // corner and do not depend on the bar's size. The counter on the right does the same with its
    // own corner.
    topLeft.SetPivot({0, 1});
    // The content panel serves as the flight layer, so flying gems are not children of the bar;
    // the counter below gets the same layer for its coins.
    ExpBar& bar = MatchEndKit::LevelBar(topLeft, content);
    bar.collectStart = true;
    dialog.expBar.Reset(&bar);
    // This is the bar's own label, not a second one: the level line that OnCreate writes appears
    // in the bar.
    dialog.levelTxt.Reset(bar.levelTxt.Get());
    dialog.topLeftGO.Reset(&topLeft);

    Node& topRight = Kit::Box(content, "topRightGO", MatchEndKit::kCounterSize, anchor::TopRight,
                              {-kSideInset, -kTopInset});
    topRight.SetPivot({1, 1});
    CoinCountView& coins = MatchEndKit::CoinCounter(topRight, content);
    dialog.coinCountView.Reset(&coins);
    // A point without size on the counter's coin, so the sparkles spring from where the coins
    // land; OnReceiveCoin plays them at the end of the count. The slot read here was filled by
    // CoinCounter just above.
    Node& sparkleAt = Kit::Box(*coins.coinRtf, "coinSparkles", {0, 0});
    Celebration::Sparkles(sparkleAt, "sparkles");
    dialog.coinSparkles.Reset(&sparkleAt);
    dialog.topRightGO.Reset(&topRight);

    // Added last, so the confetti falls in front of everything else on the panel, across the full
    // design width.
    Node& confetti = Celebration::Confetti(content, "confetti", kit::kDesignSize.x);
    dialog.confetti.Reset(&confetti);
    return root;
}

}  // namespace

// Hands over the builder function itself; no tree is built at this point.
void SettlementDialog::RegisterTemplate() {
    NodeTemplates::Register("SettlementDialog", &BuildSettlementDialog);
}

}  // namespace pk
