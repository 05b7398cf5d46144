/*
 * Creates the bid panel's nodes and hands the parts that change later to BidUI through its weak
 * fields. Build makes the frame, the chips, the hints and the confirm button in turn, with
 * positions in design units measured from the middle of the panel. AddChip reads the panel's
 * sprite, toggle group and label slots, so Build fills or sizes these before the first chip. The
 * panel is returned still inactive.
 */
#include "table_views/BidUILayout.h"

#include "foundation/base/GameBehaviour.h"
#include "foundation/kit/Kit.h"
#include "platform/scene/Canvas.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "table_views/BidUI.h"

namespace pk {
namespace {

constexpr Vec2 kChip{88, 88};
constexpr float kChipGap = 12;
constexpr int kFirstRow = 7;

Toggle& AddChip(Node& parent, BidUI& panel, int bid) {
    // Bids 1 to 7 fill the first row and 8 to 13 the second, each row centred by its own width.
    // Row one is 7 * 88 + 6 * 12 = 688 wide, so bid 1 stands at x = -300 and bid 7 at 300. Row two
    // is 588 wide, with bid 8 at -250 and bid 13 at 250.
    const int row = bid <= kFirstRow ? 0 : 1;
    const int column = row == 0 ? bid - 1 : bid - kFirstRow - 1;
    const int inRow = row == 0 ? kFirstRow : BidUI::kMaxBid - kFirstRow;
    const float width = inRow * kChip.x + (inRow - 1) * kChipGap;
    const float x = -width / 2 + kChip.x / 2 + column * (kChip.x + kChipGap);
    Node& chip = Kit::Box(parent, "bid" + std::to_string(bid), kChip);
    // The rows lie at y = 72 and y = -28, one chip height and one gap apart.
    chip.SetAnchoredPosition({x, 72 - row * (kChip.y + kChipGap)});
    Image& back = chip.AddComponent<Image>();
    back.type = Image::Type::Sliced;
    back.SetSprite(panel.interactableSprite);
    Toggle& toggle = chip.AddComponent<Toggle>();
    toggle.targetGraphic.Reset(&back);
    toggle.SetGroup(panel.group.Get());
    Label& number = Kit::Text(chip, "bidTxt", TextRole::Title, std::to_string(bid), {kChip.x, kChip.y - 16});
    number.GetNode().SetAnchoredPosition({0, 6});
    // Indexes by the bid itself, so bidTexts must already hold kMaxBid + 1 slots.
    panel.bidTexts[bid].Reset(&number);
    return toggle;
}

// The heading and the tip's word are taller than their type, for Urdu's deep letters. The
// heading starts on the reading side, the suggestion and its number at the other end.
void AddHints(Node& root, BidUI& panel) {
    const float top = BidUILayout::kHeight / 2;
    const float m = Kit::Mirror();
    Label& heading = Kit::Text(root, "title", TextRole::Heading, GameBehaviour::Language("bid_panel_title"),
                               {560, 64}, Kit::Reading(TextAlign::Left));
    heading.GetNode().SetAnchoredPosition({m * (-BidUILayout::kWidth / 2 + 48 + 280), top - 48});
    Label& suggestion = Kit::Text(root, "sugTitle", TextRole::Caption, GameBehaviour::Language("bid_suggest"),
                                  {240, 56}, Kit::Reading(TextAlign::Right));
    // With m = 1 this box is centred at 144 and ends at 264; the 64-wide number at 304 begins at
    // 272, which leaves 8 units between them.
    suggestion.GetNode().SetAnchoredPosition({m * (BidUILayout::kWidth / 2 - 48 - 120 - 72), top - 48});
    panel.sugTitle.Reset(&suggestion);
    Label& number = Kit::Text(root, "sugBid", TextRole::Number, "", {64, 48});
    number.GetNode().SetAnchoredPosition({m * (BidUILayout::kWidth / 2 - 48 - 32), top - 48});
    panel.sugBid.Reset(&number);

    // A node without size or picture, there so that the panel has something to switch through
    // onlyHint.
    Node& only = Kit::Box(root, "onlyHint", {0, 0});
    panel.onlyHint.Reset(&only);
    Node& withBar = Kit::Box(root, "notOnlyHint", {BidUI::kBarTravel, 16});
    // Centred at x = -136, the bar covers -336 to 64. The confirm button covers 96 to 336 at the
    // same height, -144, so the two stand side by side.
    withBar.SetAnchoredPosition({-BidUILayout::kWidth / 2 + 48 + BidUI::kBarTravel / 2, -top + 64});
    // The mask cuts the gold bar off at the track's left end as it slides out; without it the bar
    // would be drawn across the frame and beyond.
    withBar.AddComponent<RectMask>();
    Kit::Panel(withBar, "track", {BidUI::kBarTravel, 16}, PanelKind::Inset);
    Node& bar = Kit::Box(withBar, "timeBar", {BidUI::kBarTravel, 16});
    Image& fill = bar.AddComponent<Image>();
    fill.SetTint(KitStyle::Main().Named("gold"));
    panel.timeBar.Reset(&bar);
    panel.notOnlyHint.Reset(&withBar);
}

}  // namespace

BidUI& BidUILayout::Build(Node& parent, std::string name) {
    Node& root = Kit::Box(parent, std::move(name), {kWidth, kHeight});
    // Inactive until shown, so that the panel's creation hook finds its parts.
    root.SetActive(false);
    Kit::DialogFrame(root, "frame", {kWidth, kHeight});
    BidUI& panel = root.AddComponent<BidUI>();
    panel.interactableSprite = KitArt::Button(ButtonTone::Blue, ButtonState::Normal);
    panel.chosenSprite = KitArt::Button(ButtonTone::Green, ButtonState::Normal);
    Node& chips = Kit::Box(root, "scores", {kWidth, 232});
    panel.group.Reset(&chips.AddComponent<ToggleGroup>());
    // One slot more than there are bids, so that a bid is its own index; slot 0 stays empty and
    // readers must expect that.
    panel.scores.resize(BidUI::kMaxBid + 1);
    panel.bidTexts.resize(BidUI::kMaxBid + 1);
    for (int bid = 1; bid <= BidUI::kMaxBid; ++bid) panel.scores[bid].Reset(&AddChip(chips, panel, bid));
    AddHints(root, panel);
    KitButton ok = Kit::MakeButton(root, "confirm", ButtonTone::Green,
                                   GameBehaviour::Language("bid_panel_confirm_btn"), {240, 96});
    ok.node.SetAnchoredPosition({kWidth / 2 - 48 - 120, -kHeight / 2 + 64});
    panel.confirm.Reset(&ok.button);
    panel.confirmText.Reset(&ok.label);
    return panel;
}

}  // namespace pk
