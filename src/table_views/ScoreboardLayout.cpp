#include "table_views/ScoreboardLayout.h"

#include "foundation/base/GameBehaviour.h"
#include "foundation/kit/Kit.h"
#include "platform/scene/Canvas.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "table_views/Scoreboard.h"

namespace pk {
namespace {

constexpr float kRow = 44;
constexpr float kHeader = 52;
constexpr float kMargin = 16;
constexpr float kIcon = 88;
constexpr float kIconInset = 6;
// Column starts from the rows' reading edge, and widths.
constexpr float kNumberWidth = 80;

// In a right-to-left language the board reads from its right edge: names on the right, the
// numbers to their left, the folding icon in the left corner, and each cell's text against the
// same side as in the other direction, mirrored.
bool ReadsRightToLeft() {
    return Kit::ReadsRightToLeft();
}

Label& Cell(Node& row, const char* name, float x, float width, TextRole role, TextAlign align) {
    const bool mirrored = ReadsRightToLeft();
    Label& label = Kit::Text(row, name, role, "", {width, kRow}, Kit::Reading(align));
    label.GetNode().SetAnchor(mirrored ? anchor::Right : anchor::Left);
    label.GetNode().SetPivot(mirrored ? anchor::Right : anchor::Left);
    label.GetNode().SetAnchoredPosition({mirrored ? -x : x, 0});
    return label;
}

void BuildRows(Node& table, Scoreboard& board, float width) {
    // The names take what the three figures leave.
    const float nameWidth = width - 3 * kNumberWidth;
    Node& header = Kit::Box(table, "header", {width, kHeader}, anchor::Top);
    board.currentRound.Reset(&Cell(header, "currentRound", 0, nameWidth, TextRole::Heading, TextAlign::Left));
    Label& bidsTitle =
        Cell(header, "bidsTitle", nameWidth, 2 * kNumberWidth, TextRole::Caption, TextAlign::Right);
    bidsTitle.SetText(GameBehaviour::Language("scoreboard_bids"));
    board.roundSum.Reset(&Cell(header, "roundSum", nameWidth + 2 * kNumberWidth, kNumberWidth,
                               TextRole::Heading, TextAlign::Center));
    for (int row = 0; row < 4; ++row) {
        Node& line = Kit::Box(table, "row" + std::to_string(row), {width, kRow}, anchor::Top,
                              {0, -kHeader - row * kRow});
        Label& name = Cell(line, "playerName", 0, nameWidth, TextRole::Caption, TextAlign::Left);
        board.playerNames[row].Reset(&Kit::AsName(name));
        board.totalScores[row].Reset(
            &Cell(line, "totalScore", nameWidth, kNumberWidth, TextRole::Body, TextAlign::Center));
        board.currentRounds[row].Reset(&Cell(line, "currentRound", nameWidth + kNumberWidth, kNumberWidth,
                                             TextRole::Body, TextAlign::Center));
        board.predictScores[row].Reset(&Cell(line, "predictScore", nameWidth + 2 * kNumberWidth, kNumberWidth,
                                             TextRole::Body, TextAlign::Center));
        if (row == 0) board.playerScoreRT.Reset(&board.totalScores[row]->GetNode());
    }
}

}  // namespace

Scoreboard& ScoreboardLayout::Build(Node& parent, std::string name) {
    Node& root = Kit::Box(parent, std::move(name), {522, 254}, anchor::TopRight);
    // The creation hook binds the icon, so it waits until the board is built.
    root.SetActive(false);
    Scoreboard& board = root.AddComponent<Scoreboard>();
    board.boardTF.Reset(&root);
    Image& back = root.AddComponent<Image>();
    back.SetSprite(KitArt::Ui("panel.svg"));
    back.type = Image::Type::Sliced;
    const bool mirrored = ReadsRightToLeft();
    const float m = mirrored ? -1.0f : 1.0f;
    const float width = board.boardOpenRect.x - 2 * kMargin - kIcon;
    Node& table = Kit::Box(root, "tableTF", {width, kHeader + 4 * kRow},
                           mirrored ? anchor::TopRight : anchor::TopLeft, {m * kMargin, -kMargin});
    board.tableTF.Reset(&table);
    board.tableCanvasGroup.Reset(&table.AddComponent<CanvasGroup>());
    BuildRows(table, board, width);
    board.predictNotReachColor = KitStyle::Main().Named("textMuted");

    board.closeSprite = KitArt::Icon("close");
    board.openSprite = KitArt::Icon("chart");
    Button& icon = Kit::IconButton(root, "iconBtn", "close", ButtonTone::Blue, kIcon);
    icon.GetNode().SetAnchor(mirrored ? anchor::TopLeft : anchor::TopRight);
    icon.GetNode().SetPivot({0.5f, 0.5f});
    icon.GetNode().SetAnchoredPosition({-m * (kIconInset + kIcon / 2), -kIconInset - kIcon / 2});
    board.iconBtn.Reset(&icon);
    if (Node* glyph = icon.GetNode().Find("icon")) board.iconImg.Reset(glyph->GetComponent<Image>());
    root.SetActive(true);
    return board;
}

}  // namespace pk
