// The profile: on the left the portrait, the name (tap to rename), the level and the balance; on
// the right the tabs, the statistics of all matches and those of the chosen match length.
#include "home/ExpBar.h"
#include "home/dialogs/AvatarDialog.h"
#include "home/dialogs/HomeDialogKit.h"
#include "home/dialogs/StatisticDialog.h"
#include "home/result/MatchEndKit.h"
#include "platform/assets/NodeTemplates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

namespace pk {

namespace {

// Positions given to the frame's parts are counted from its centre, so the edges lie at x -864 and
// 864 and at y -484 and 484.
constexpr Vec2 kFrame{1728, 968};
constexpr float kLeftX = -560;
constexpr float kPortrait = 224;
constexpr Vec2 kNameBox{432, 96};
constexpr float kColumnWidth = 528;
constexpr float kColumnGap = 32;
constexpr float kOverallX = -40;
// Works out at 520: the left column spans x -304 to 224 and this one 256 to 784, which leaves 80
// units to the frame's edge.
constexpr float kRightX = kOverallX + kColumnWidth + kColumnGap;
constexpr float kTabsY = 280;
constexpr float kHeadY = 176;
// Eight units more than kRowHeight, and those eight are the gap between two bands.
constexpr float kRowStep = 88;
constexpr float kRowHeight = 80;

// Builds one band with a caption and a value, and returns the value label for the dialog to fill.
// `field` names that label and, with "Row" added, the band; `key` picks the caption's text.
Label& StatRow(Node& column, const char* field, const char* key, int row) {
    Node& band = Kit::Panel(column, std::string(field) + "Row", {kColumnWidth, kRowHeight}, PanelKind::Inset)
                     .GetNode();
    // Row 0 lies one step below the heading: 176 - 88 = 88. Row 4, the last one used, lands at 176
    // - 440 = -264.
    band.SetAnchoredPosition({0, kHeadY - kRowStep * (row + 1)});
    const float inset = 2 * kit::kGrid;
    const float labelWidth = kColumnWidth * 0.6f - inset;
    // Caption and value share the band 60 to 40. Three insets come off in all, one at each end and
    // one between them, so the two boxes cannot touch.
    const float valueWidth = kColumnWidth * 0.4f - 2 * inset;
    HomeDialogKit::KeyText(band, "label", TextRole::Body, key, {labelWidth, kRowHeight - kit::kGrid},
                           HomeDialogKit::Start())
        .GetNode()
        .SetAnchoredPosition({HomeDialogKit::Mirror() * (-kColumnWidth / 2 + inset + labelWidth / 2), 0});
    // The dash stands until the dialog writes a figure. The x offset goes through Mirror() like
    // the caption's, so a negative factor swaps both sides together.
    Label& value = Kit::Text(band, field, TextRole::Number, "-", {valueWidth, kRowHeight - kit::kGrid},
                             HomeDialogKit::NumberEnd());
    value.GetNode().SetAnchoredPosition(
        {HomeDialogKit::Mirror() * (kColumnWidth / 2 - inset - valueWidth / 2), 0});
    return value;
}

Node& Column(Node& frame, const char* name, float x) {
    // Both columns get the same height and the same drop, so rows with equal numbers line up
    // across them.
    Node& column = Kit::Box(frame, name, {kColumnWidth, kFrame.y - 2 * kit::kMinTouch});
    column.SetAnchoredPosition({x, -kit::kGrid * 4});
    return column;
}

void BuildProfile(Node& frame, StatisticDialog& dialog) {
    Image& ring = Kit::Panel(frame, "avatarFrame", {kPortrait + 2 * kit::kGrid, kPortrait + 2 * kit::kGrid},
                             PanelKind::Inset);
    ring.GetNode().SetAnchoredPosition({kLeftX, 168});
    // The portrait node carries both the picture and a button, so tapping the face and tapping the
    // small edit button are two separate controls of the dialog.
    Node& portrait = Kit::Box(ring.GetNode(), "avatarImg", {kPortrait, kPortrait});
    Image& image = portrait.AddComponent<Image>();
    image.preserveAspect = true;
    dialog.avatarImg.Reset(&image);
    Button& pick = portrait.AddComponent<Button>();
    pick.targetGraphic.Reset(&image);
    dialog.avatarBtn.Reset(&pick);
    Button& edit = Kit::IconButton(ring.GetNode(), "editBtn", "profile", ButtonTone::Gold);
    // Lower right corner of the portrait, 8 units in from both edges: x 104, y -104.
    edit.GetNode().SetAnchoredPosition({kPortrait / 2 - 8, -kPortrait / 2 + 8});
    dialog.editBtn.Reset(&edit);

    Image& nameBox = Kit::Panel(frame, "changeNameBtn", kNameBox, PanelKind::Inset);
    nameBox.GetNode().SetAnchoredPosition({kLeftX, -32});
    Button& rename = nameBox.GetNode().AddComponent<Button>();
    rename.targetGraphic.Reset(&nameBox);
    dialog.changeNameBtn.Reset(&rename);
    Label& name =
        Kit::Text(nameBox.GetNode(), "nameTxt", TextRole::Heading, "", {kNameBox.x - 32, kNameBox.y - 16});
    dialog.nameTxt.Reset(&Kit::AsName(name));
    // The input has the size and place of the name box, so changing from one to the other while
    // renaming shifts nothing.
    InputField& input = HomeDialogKit::TextField(frame, "nameInput", kNameBox, "profile_name_hint");
    input.GetNode().SetAnchoredPosition({kLeftX, -32});
    dialog.nameInput.Reset(&input);

    ExpBar& bar = MatchEndKit::LevelBar(frame, frame);
    bar.GetNode().SetAnchoredPosition({kLeftX, -144});
    dialog.expBar.Reset(&bar);
    // The level text is the bar's own label, not a second one; a change through either reference
    // shows in the same place.
    dialog.levelTxt = bar.levelTxt;
    Image& coin = Kit::Picture(frame, "coin", "coin.svg", 64);
    coin.GetNode().SetAnchoredPosition({kLeftX - 120, -256});
    Label& coins = Kit::Text(frame, "coinCountTxt", TextRole::Number, "", {280, 72}, TextAlign::Left);
    coins.GetNode().SetAnchoredPosition({kLeftX + 72, -256});
    dialog.coinCountTxt.Reset(&coins);
}

// Six portraits a row over the statistics; the current one carries a gold tick.
void BuildPicker(Node& frame, StatisticDialog& dialog) {
    constexpr int kColumns = 6;
    constexpr float kCell = 144;
    const int count = static_cast<int>(AvatarDialog::AvatarNames().size());
    // Rounds up, so a part-filled last row still gets its height: 14 portraits give (14 + 5) / 6 =
    // 3 rows.
    const int rows = (count + kColumns - 1) / kColumns;
    // The height beyond the rows holds the cancel button's touch size and the margins, so the
    // button does not need a portrait's place.
    const Vec2 size{kColumns * kCell + 4 * kit::kGrid, rows * kCell + kit::kMinTouch + 6 * kit::kGrid};
    Image& panel = Kit::Panel(frame, "avatarPanel", size);
    Node& node = panel.GetNode();
    node.SetAnchoredPosition({0, -kit::kGrid * 2});
    dialog.avatarPanel.Reset(&node);
    for (int i = 0; i < count; ++i) {
        Node& cell = Kit::Box(node, "avatar" + std::to_string(i), {kCell - kit::kGrid, kCell - kit::kGrid});
        // The column is centred on 2.5, so x runs from -360 to 360. Portrait 8 falls in column 2
        // of the second row, at x (2 - 2.5) * 144 = -72. The float divisor matters: whole-number
        // division would give 2 and push each row half a cell to the right.
        cell.SetAnchoredPosition({(i % kColumns - (kColumns - 1) / 2.0f) * kCell,
                                  size.y / 2 - 2 * kit::kGrid - kCell / 2 - (i / kColumns) * kCell});
        Image& face = cell.AddComponent<Image>();
        face.SetSprite(AvatarDialog::AvatarSprite(AvatarDialog::AvatarNames()[i]));
        face.preserveAspect = true;
        Button& button = cell.AddComponent<Button>();
        button.targetGraphic.Reset(&face);
        Image& ring = Kit::Icon(cell, "Select", "check", 48, KitStyle::Main().Named("gold"));
        ring.GetNode().SetAnchoredPosition({kCell / 2 - 24, -kCell / 2 + 24});
        // The list grows in the order of AvatarNames(), so a button's index here is also the index
        // of its portrait's name. Skipping a name in this loop would break that match.
        dialog.avatars.emplace_back(&button);
    }
    Button& cancel = Kit::IconButton(node, "cancelBtn", "close");
    // Lower right corner of the picker, one grid unit in from both edges, inside the height set
    // aside for it.
    cancel.GetNode().SetAnchoredPosition(
        {size.x / 2 - kit::kMinTouch / 2 - kit::kGrid, -size.y / 2 + kit::kMinTouch / 2 + kit::kGrid});
    dialog.cancelBtn.Reset(&cancel);
}

std::unique_ptr<Node> BuildStatisticDialog() {
    auto root = HomeDialogKit::Root("StatisticDialog");
    StatisticDialog& dialog = root->AddComponent<StatisticDialog>();
    Node& frame = HomeDialogKit::Frame(*root, kFrame, "stats_overall");
    // The frame is given the same key as the heading of the left column, so its own title is
    // hidden and the words appear once.
    frame.Find("titleTxt")->SetActive(false);
    BuildProfile(frame, dialog);

    const float overallX = kOverallX;
    Node& overall = Column(frame, "overall", overallX);
    HomeDialogKit::KeyText(overall, "title", TextRole::Heading, "stats_overall", {kColumnWidth, kRowHeight})
        .GetNode()
        .SetAnchoredPosition({0, kHeadY});
    // The last argument is the slot from the top; two rows given the same number in one column
    // cover each other.
    dialog.totalLast5.Reset(&StatRow(overall, "totalLast5", "stats_last5", 0));
    dialog.totalGameWins.Reset(&StatRow(overall, "totalGameWins", "stats_wins", 1));
    dialog.totalRoundPlayed.Reset(&StatRow(overall, "totalRoundPlayed", "stats_rounds_played", 2));
    dialog.totalHighestScore.Reset(&StatRow(overall, "totalHighestScore", "stats_highest_score", 3));
    dialog.totalBidMet.Reset(&StatRow(overall, "totalBidMet", "stats_bids_met", 4));

    Node& length = Column(frame, "byLength", kRightX);
    Label& title = Kit::Text(length, "spadeMode", TextRole::Heading, "", {kColumnWidth, kRowHeight});
    title.GetNode().SetAnchoredPosition({0, kHeadY});
    dialog.spadeMode.Reset(&title);
    dialog.normalHighestScore.Reset(&StatRow(length, "normalHighestScore", "stats_highest_score", 0));
    dialog.normalAvgScore.Reset(&StatRow(length, "normalAvgScore", "stats_avg_score", 1));
    // The rank rows take slots 0 and 1, the same places as the two normal rows above, so only one
    // of the pairs can be read at a time. The common rows keep slots 2 and 3 beneath either pair.
    dialog.rankHighestRank.Reset(&StatRow(length, "rankHighestRank", "stats_highest_rank", 0));
    dialog.rankCurrentRank.Reset(&StatRow(length, "rankCurrentRank", "stats_current_rank", 1));
    dialog.commonWinRatio.Reset(&StatRow(length, "commonWinRatio", "stats_win_ratio", 2));
    dialog.commonBidMet.Reset(&StatRow(length, "commonBidMet", "stats_bids_met", 3));

    ToggleGroup& tabs = Kit::Tabs(frame, "tabs",
                                  {GameBehaviour::Language("QUICK"), GameBehaviour::Language("CLASSIC"),
                                   GameBehaviour::Language("RANK")});
    // Centred over both columns: x (-40 + 520) / 2 = 240, y 320.
    tabs.GetNode().SetAnchoredPosition({(overallX + kRightX) / 2, kTabsY + 40});
    Node& tabsNode = tabs.GetNode();
    // Toggles are fetched by child index, so this order must follow the captions passed to Tabs:
    // QUICK is `solo`, CLASSIC is `partner` and RANK is `competition`.
    dialog.solo.Reset(tabsNode.Child(0).GetComponent<Toggle>());
    dialog.partner.Reset(tabsNode.Child(1).GetComponent<Toggle>());
    dialog.competition.Reset(tabsNode.Child(2).GetComponent<Toggle>());
    BuildPicker(frame, dialog);
    HomeDialogKit::CloseButton(frame, dialog);
    return root;
}

}  // namespace

void StatisticDialog::RegisterTemplate() {
    // Hands over the builder itself, not a finished tree; each call of it makes a new root that
    // the caller owns.
    NodeTemplates::Register("StatisticDialog", &BuildStatisticDialog);
}

}  // namespace pk
