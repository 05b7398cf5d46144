// The nodes of the between-rounds score dialog: a framed board with the heading, the four seats'
// pictures and names, one line per round, the totals, the round browser and Continue.
#include "foundation/dialog/ExtendAnima.h"
#include "foundation/kit/Kit.h"
#include "platform/assets/NodeTemplates.h"
#include "platform/scene/Canvas.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "table_views/ScoreDialog.h"

namespace pk {
namespace {

constexpr float kWidth = 1280;
constexpr float kLabelColumn = 200;
// Four slots take 928; with the 64 margin and the 200 label column that makes 1192 of the 1280
// width.
constexpr float kSlotWidth = 232;
// The step from line to line; a line's box is 8 less, which leaves a gap between neighbours.
constexpr float kLine = 64;
constexpr float kSeatsTop = 112;
constexpr float kFirstLine = 280;

// The grid reads from its left edge, or from its right one in a right-to-left language: the
// round's name first, then the seats in order. A figure still reads left to right inside its cell.
float SlotX(int slot) {
    // The left edge of the slots is -640 + 64 + 200 = -376, and the added half puts x at a slot's
    // middle: -260, -28, 204 and 436. A mirror factor of -1 turns these into 260, 28, -204 and
    // -436, so slot 0 stands rightmost.
    const float left = -kWidth / 2 + 64 + kLabelColumn;
    return Kit::Mirror() * (left + kSlotWidth * (static_cast<float>(slot) + 0.5f));
}

// Where the lines' first column, the round's or the total's name, stands.
float LabelX() {
    // Gives -640 + 48 + 100 + 24 = -468, the middle of a 200 wide label that begins 24 inside the
    // line's edge at -592.
    return Kit::Mirror() * (-kWidth / 2 + 48 + kLabelColumn / 2 + 24);
}

Node& Line(Node& board, ScoreDialog& dialog, std::string name, Vec2 at, Vec2 pivotAnchor) {
    Node& line = Kit::Box(board, std::move(name), {kWidth - 96, kLine - 8}, pivotAnchor, at);
    Kit::Panel(line, "back", {kWidth - 96, kLine - 8}, PanelKind::Inset).raycastTarget = false;
    // The order of these calls is the order in which the dialog fades the lines in. The group sits
    // on the line's own node, so one alpha covers the back, the label and the figures.
    dialog.soloLines.push_back(Weak<CanvasGroup>(&line.AddComponent<CanvasGroup>()));
    return line;
}

void BuildSeats(Node& board, ScoreDialog& dialog) {
    for (int slot = 0; slot < 4; ++slot) {
        Node& seat = Kit::Box(board, "seat" + std::to_string(slot), {kSlotWidth, 168}, anchor::Top,
                              {SlotX(slot), -kSeatsTop});
        Kit::Panel(seat, "frame", {104, 104}, PanelKind::Inset).GetNode().SetAnchoredPosition({0, 28});
        // The picture shares the frame's centre and is 8 smaller, so 4 of the frame shows on each
        // side.
        Node& head = Kit::Box(seat, "soloPlayerHead", {96, 96}, anchor::Center, {0, 28});
        Image& picture = head.AddComponent<Image>();
        picture.preserveAspect = true;
        dialog.soloPlayerHead[slot].Reset(&picture);
        Label& name = Kit::Text(seat, "soloPlayerName", TextRole::Caption, "", {kSlotWidth - 16, 40});
        name.GetNode().SetAnchoredPosition({0, -52});
        dialog.soloPlayerName[slot].Reset(&Kit::AsName(name));
    }
}

void BuildRoundLine(Node& parent, ScoreDialog& dialog, int round, float y) {
    Node& line = Line(parent, dialog, "roundLine" + std::to_string(round), {0, y}, anchor::Top);
    Label& label = Kit::Text(line, "roundItemText", TextRole::Body, "", {kLabelColumn, kLine - 16},
                             Kit::Reading(TextAlign::Left));
    label.GetNode().SetAnchoredPosition({LabelX(), 0});
    // The dialog finds the line to move through this label's parent, so the label has to hang
    // directly from the line.
    dialog.roundItemText[round].Reset(&label);
    for (int slot = 0; slot < 4; ++slot) {
        Image& marker = Kit::Panel(line, "negCircle", {136, 48});
        marker.SetSprite(KitArt::Button(ButtonTone::Coral, ButtonState::Normal));
        marker.GetNode().SetAnchoredPosition({SlotX(slot), 0});
        // Clear until FillSlots tints it white for a negative round score.
        marker.SetTint(Color::Clear());
        dialog.roundCircle[round].negCircle[slot].Reset(&marker);
        // The dash stands until a score is recorded for this round.
        Label& score =
            Kit::Text(line, "playerScoreText", TextRole::Heading, "-", {kSlotWidth - 24, kLine - 16});
        score.GetNode().SetAnchoredPosition({SlotX(slot), 0});
        dialog.roundScores[round].playerScoreText[slot].Reset(&score);
    }
}

void BuildTotals(Node& board, ScoreDialog& dialog) {
    // SpreadLines reads this line's offset of 176 and its height of 56 to find where the round
    // lines must end, so changing either moves them too.
    Node& line = Line(board, dialog, "totalLine", {0, 176}, anchor::Bottom);
    Label& label = Kit::Text(line, "totalTxt", TextRole::Heading, GameBehaviour::Language("score_total"),
                             {kLabelColumn, kLine - 16}, Kit::Reading(TextAlign::Left));
    label.GetNode().SetAnchoredPosition({LabelX(), 0});
    for (int slot = 0; slot < 4; ++slot) {
        Label& total =
            Kit::Text(line, "soloPlayerTotalScore", TextRole::Number, "", {kSlotWidth - 24, kLine - 8});
        total.GetNode().SetAnchoredPosition({SlotX(slot), 0});
        dialog.soloPlayerTotalScore[slot].Reset(&total);
    }
}

// The browsing arrows and Continue follow the reading direction too: in Arabic and Urdu the earlier
// round lies to the right, its arrow pointing right, and Continue stands at the left end.
void BuildFooter(Node& board, ScoreDialog& dialog) {
    const float m = Kit::Mirror();
    // Both arrows use the same "back" picture, so one of the two is always turned by 180 degrees:
    // the next arrow when reading left to right, the previous one when mirrored.
    const auto pointRight = [](Button& button) {
        if (Node* arrow = button.GetNode().Find("icon")) arrow->SetLocalEulerAngles({0, 0, 180});
    };
    Button& previous = Kit::IconButton(board, "soloPreBtn", "back");
    if (m < 0) pointRight(previous);
    previous.GetNode().SetAnchor(anchor::Bottom);
    // The three browser parts stand at equal steps of 160: -532 for this arrow, -372 for the round
    // text and -212 for the next arrow. Mirrored they become 532, 372 and 212.
    previous.GetNode().SetAnchoredPosition({m * (-kWidth / 2 + 64 + 44), 72 + 44});
    dialog.soloPreBtn.Reset(&previous);
    Label& browsed = Kit::Text(board, "soloRoundText", TextRole::Heading, "", {200, 56});
    browsed.GetNode().SetAnchor(anchor::Bottom);
    browsed.GetNode().SetAnchoredPosition({m * (-kWidth / 2 + 64 + 88 + 116), 72 + 44});
    dialog.soloRoundText.Reset(&browsed);
    Button& next = Kit::IconButton(board, "soloPostBtn", "back");
    if (m > 0) pointRight(next);
    next.GetNode().SetAnchor(anchor::Bottom);
    next.GetNode().SetAnchoredPosition({m * (-kWidth / 2 + 64 + 88 + 232 + 44), 72 + 44});
    dialog.soloPostBtn.Reset(&next);

    KitButton go = Kit::MakeButton(board, "continueBtn", ButtonTone::Gold,
                                   GameBehaviour::Language("score_continue_btn"));
    go.node.SetAnchor(anchor::Bottom);
    // Continue is placed from the opposite edge with the same margin of 64, and the shared factor
    // m keeps it opposite the browser in both directions.
    go.node.SetAnchoredPosition({m * (kWidth / 2 - 64 - kit::kButtonWidth / 2), 72 + 44});
    dialog.continueBtn.Reset(&go.button);
    // PlayLines sets this group's alpha to 0 and the last step of FadeLine brings it back.
    dialog.continueBtnGroup.Reset(&go.node.AddComponent<CanvasGroup>());
}

std::unique_ptr<Node> BuildScoreDialog() {
    auto root = std::make_unique<Node>("ScoreDialog");
    root->SetAnchors({0, 0}, {1, 1});
    root->SetOffsets({0, 0}, {0, 0});
    ScoreDialog& dialog = root->AddComponent<ScoreDialog>();
    root->AddComponent<ExtendAnima>();
    Node& board = Kit::Box(*root, "boardRT", {kWidth, dialog.round5BoardHeight});
    dialog.boardRT.Reset(&board);
    // The board is built at the five-round height, and Show may shrink it to 720. Anchoring the
    // frame to all four corners with zero offsets makes it follow the board's size.
    Kit::DialogFrame(board, "frame", {kWidth, dialog.round5BoardHeight}).GetNode().SetAnchors({0, 0}, {1, 1});
    board.Find("frame")->SetOffsets({0, 0}, {0, 0});
    Node& panel = Kit::Fill(board, "soloPanel");
    dialog.soloPanel.Reset(&panel);
    Label& head = Kit::Text(panel, "soloHead", TextRole::Title, "", {kWidth - 200, 64});
    head.GetNode().SetAnchor(anchor::Top);
    head.GetNode().SetAnchoredPosition({0, -56});
    dialog.soloHead.Reset(&head);
    BuildSeats(panel, dialog);
    for (int round = 0; round < ScoreDialog::kLines; ++round) {
        Node* parent = &panel;
        // Rounds 4 and 5, at indexes 3 and 4, each get a container of their own in laterRounds[0]
        // and [1], so that Show can hide the whole line in a three-round match. The container
        // fills the panel, so the line's offset means the same in either parent.
        if (round >= 3) {
            Node& later = Kit::Fill(panel, "round" + std::to_string(round + 1));
            dialog.laterRounds[round - 3].Reset(&later);
            parent = &later;
        }
        // These are starting places at -280, -344, -408 and so on. SpreadLines keeps the first and
        // spaces the others anew for the match length.
        BuildRoundLine(*parent, dialog, round, -kFirstLine - kLine * static_cast<float>(round));
    }
    // Has to follow the round lines, because Line appends to soloLines and the totals are to fade
    // in last.
    BuildTotals(panel, dialog);
    BuildFooter(panel, dialog);
    // The caller receives ownership of the whole tree; the dialog itself holds only weak
    // references to its parts.
    return root;
}

}  // namespace

void ScoreDialog::RegisterTemplate() {
    // Ties the name to the builder, so this has to run before the dialog is first asked for by
    // that name.
    NodeTemplates::Register("ScoreDialog", &BuildScoreDialog);
}

}  // namespace pk
