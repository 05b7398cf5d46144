#include "table_views/NoteBoardLayout.h"

#include "foundation/base/GameBehaviour.h"
#include "foundation/kit/Kit.h"
#include "platform/scene/Canvas.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "table_views/CardArt.h"
#include "table_views/NoteBoard.h"
#include "table_views/NoteBoardGrid.h"
#include "table_views/NoteBoardItem.h"

namespace pk {
namespace {

constexpr Vec2 kCell{88, 112};
constexpr float kCellGap = 8;
constexpr float kRankHeight = 52;
// The rank stands in the cell's upper half, just clear of the badge below it.
constexpr float kRankY = kRankHeight / 2 - 2;
// The marks run along the cell's very edges, clear of the rank above and the badge below.
constexpr Vec2 kMark{kCell.x - 16, 4};
constexpr Vec2 kThumbnail{336, 184};
// The thumbnail's cells are drawn smaller and placed at their drawn size, so that three stand in a
// row beside the zoom button.
constexpr Vec2 kThumbnailCell{kCell.x * NoteBoardGrid::kThumbnailScale,
                              kCell.y* NoteBoardGrid::kThumbnailScale};
// Thirteen cells a row, so that the 51 cards a round can show before its last trick take four
// rows and stay inside the frame.
constexpr int kDetailColumns = 13;
constexpr Vec2 kDetail{kDetailColumns * (kCell.x + kCellGap) - kCellGap + 96, 664};
// The detail view stands above the rest of the table's display: it holds game time, so a tap
// anywhere but on the board must land on its mask, which closes it.
constexpr int kDetailOrder = 30;

void AboveTheDisplay(Node& node) {
    Canvas& canvas = node.AddComponent<Canvas>();
    canvas.overrideSorting = true;
    canvas.SetSortingLayer("UI");
    canvas.SetSortingOrder(kDetailOrder);
}

NoteBoardItem& MakeCell(Node& grid) {
    Node& slot = Kit::Box(grid, "noteBoardItem", kCell);
    NoteBoardItem& cell = slot.AddComponent<NoteBoardItem>();
    // The grid sizes the slot to its drawn size, which the thumbnail's scale makes smaller than a
    // cell; the cell's own face keeps the full size, so that its parts keep their places in it.
    Node& face = Kit::Box(slot, "face", kCell);
    Image& back = face.AddComponent<Image>();
    back.raycastTarget = false;
    cell.cardPanelBg.Reset(&back);
    // An ivory face, as a card's, so that the black suits' ranks read as well as the red ones.
    const Sprite ivory = KitArt::Ui("bubble.svg");
    cell.cardPanelSprites = {ivory, ivory};
    Label& rank = Kit::Text(face, "rankTxt", TextRole::Title, "", {kCell.x - 8, kRankHeight});
    TextStyle style = rank.Style();
    style.shadowColor = Color::Clear();
    rank.SetStyle(style);
    rank.GetNode().SetAnchoredPosition({0, kRankY});
    cell.rankTxt.Reset(&rank);
    // The badge is placed from the middle of the cell's bottom edge by its lower-left corner, so
    // that the spot SetCard gives it puts it in the lower half, under the rank.
    Node& suit = Kit::Box(face, "suitImg", NoteBoardItem::normalSize, anchor::Bottom);
    suit.SetPivot({0, 0});
    Image& suitImage = suit.AddComponent<Image>();
    suitImage.preserveAspect = true;
    suitImage.raycastTarget = false;
    cell.suitRect.Reset(&suit);
    cell.suitImg.Reset(&suitImage);
    for (int s = 0; s < 4; ++s) cell.suitSprites[s] = CardArt::Part("suit_badge_" + std::to_string(s));
    const Color red = KitStyle::Main().Named("suitRed"), black = KitStyle::Main().Named("suitBlack");
    cell.suitColors = {red, black, red, black};
    Image& over = Kit::Box(face, "overLineImg", kMark, anchor::Top, {0, -1}).AddComponent<Image>();
    over.SetTint(KitStyle::Main().Named("danger"));
    Image& under = Kit::Box(face, "underLineImg", kMark, anchor::Bottom, {0, 1}).AddComponent<Image>();
    under.SetTint(KitStyle::Main().Named("confirm"));
    cell.overLineImg.Reset(&over);
    cell.underLineImg.Reset(&under);
    return cell;
}

NoteBoardGrid& Grid(Node& parent, std::string name, Vec2 size, Vec2 offset, Vec2 cell = kCell) {
    Node& node = Kit::Box(parent, std::move(name), size, anchor::TopLeft, offset);
    GridLayout& layout = node.AddComponent<GridLayout>();
    layout.cellSize = cell;
    layout.spacing = {kCellGap, kCellGap};
    NoteBoardGrid& grid = node.AddComponent<NoteBoardGrid>();
    grid.noteBoardItemTemplate = &MakeCell;
    return grid;
}

void BuildThumbnail(Node& root, NoteBoard& board) {
    Node& thumb = Kit::Box(root, "thumbnailBoard", kThumbnail, anchor::TopLeft, {32, -144});
    board.thumbnailBoard.Reset(&thumb);
    Kit::Panel(thumb, "back", kThumbnail);
    Button& background = thumb.Find("back")->AddComponent<Button>();
    board.thumbnailBgBtn.Reset(&background);
    board.thumbnailWasteGrid.Reset(
        &Grid(thumb, "thumbnailWasteGrid", {kThumbnail.x - 96, 100}, {16, -40}, kThumbnailCell));
    board.thumbnailOpponentHoldsGrid.Reset(
        &Grid(thumb, "thumbnailOpponentHoldsGrid", {kThumbnail.x - 96, 40}, {16, -150}, kThumbnailCell));
    Button& zoom = Kit::IconButton(thumb, "zoomInBtn", "plus");
    zoom.GetNode().SetAnchor(anchor::Right);
    zoom.GetNode().SetAnchoredPosition({-56, 0});
    board.zoomInBtn.Reset(&zoom);
    thumb.SetActive(false);
}

void BuildDetail(Node& root, NoteBoard& board) {
    Node& mask = Kit::Fill(root, "maskImg");
    AboveTheDisplay(mask);
    Image& dim = Kit::Dim(mask, "dim");
    board.maskImg.Reset(&dim);
    board.maskBtn.Reset(&dim.GetNode().AddComponent<Button>());
    Label& hint = Kit::Text(mask, "continueHintTxt", TextRole::Body,
                            GameBehaviour::Language("note_board_close"), {960, 48});
    hint.GetNode().SetAnchor(anchor::Bottom);
    hint.GetNode().SetAnchoredPosition({0, 64});
    board.continueHintTxt.Reset(&hint);
    Node& detail = Kit::Box(root, "detailBoard", kDetail);
    AboveTheDisplay(detail);
    board.detailBoard.Reset(&detail);
    Image& frame = Kit::DialogFrame(detail, "frame", kDetail);
    board.detailBgBtn.Reset(&frame.GetNode().AddComponent<Button>());
    Label& title = Kit::Text(detail, "title", TextRole::Title, GameBehaviour::Language("record_title"),
                             {kDetail.x - 240, 64});
    title.GetNode().SetAnchoredPosition({0, kDetail.y / 2 - 64});
    board.detailWasteGrid.Reset(&Grid(detail, "detailWasteGrid", {kDetail.x - 96, 480}, {48, -112}));
    board.detailOpponentHoldsGrid.Reset(
        &Grid(detail, "detailOpponentHoldsGrid", {kDetail.x - 96, 40}, {48, -608}));
    Button& zoomOut = Kit::IconButton(detail, "zoomOutBtn", "close");
    zoomOut.GetNode().SetAnchoredPosition({kDetail.x / 2 - 72, kDetail.y / 2 - 72});
    board.zoomOutBtn.Reset(&zoomOut);
    detail.SetActive(false);
}

}  // namespace

NoteBoard& NoteBoardLayout::Build(Node& parent, std::string name) {
    Node& root = Kit::Fill(parent, std::move(name));
    // Hidden until the boost shows it; its creation hook binds the buttons built below.
    root.SetActive(false);
    NoteBoard& board = root.AddComponent<NoteBoard>();
    BuildDetail(root, board);
    BuildThumbnail(root, board);
    return board;
}

}  // namespace pk
