/*
 * Builds the interface pieces that the match-end screens share, each under a parent the caller
 * passes. The balance counter and the level bar are assembled the same way: an inset pill, a
 * component on the pill's node, then the component's slots pointed at the children just made.
 * Their labels go through the same Text builder as the other match-end texts.
 */
#include "home/result/MatchEndKit.h"

#include "foundation/kit/KitBar.h"
#include "foundation/widgets/CoinCountView.h"
#include "home/ExpBar.h"
#include "home/dialogs/HomeDialogKit.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace pk {

Label& MatchEndKit::Text(Node& parent, std::string name, TextRole role, Vec2 size, Vec2 at, Vec2 offset,
                         TextAlign align) {
    // The style is edited in a copy, so nothing changes until SetStyle writes it back. Shrinking
    // stops at kit::kMinText.
    Label& label = Kit::Text(parent, std::move(name), role, "", size, align);
    TextStyle style = label.Style();
    style.shrinkToFit = true;
    style.minSize = kit::kMinText;
    label.SetStyle(style);
    Kit::Place(label.GetNode(), at, offset, size);
    // A text that took touches would keep them from a button lying under it.
    label.raycastTarget = false;
    return label;
}

Image& MatchEndKit::Picture(Node& parent, std::string name, const std::string& file, float height,
                            Vec2 offset) {
    Image& image = Kit::Picture(parent, std::move(name), file, height);
    image.preserveAspect = true;
    image.GetNode().SetAnchoredPosition(offset);
    return image;
}

CoinCountView& MatchEndKit::CoinCounter(Node& parent, Node& flightLayer) {
    Image& pill = Kit::Panel(parent, "coinCountView", kCounterSize, PanelKind::Inset);
    CoinCountView& coins = pill.GetNode().AddComponent<CoinCountView>();
    Image& coin = Kit::Picture(pill.GetNode(), "coinRtf", "coin.svg", 72);
    Kit::Place(coin.GetNode(), anchor::Left, {16, 0}, {72, 72});
    coins.coinRtf.Reset(&coin.GetNode());
    // The offset of 104 and the width of 272 end at 376, 16 short of the pill's 392, which matches
    // the coin's inset of 16.
    Label& count = Text(pill.GetNode(), "coinCountTxt", TextRole::Number, {272, 64}, anchor::Left, {104, 0},
                        HomeDialogKit::NumberEnd());
    coins.coinCountTxt.Reset(&count);
    // The dialog's OnReceiveCoin sends coins flying only when this slot and coinRtf are both set;
    // otherwise the number just counts up.
    coins.rtf.Reset(&flightLayer);
    return coins;
}

ExpBar& MatchEndKit::LevelBar(Node& parent, Node& flightLayer) {
    Image& pill = Kit::Panel(parent, "expBar", kLevelBarSize, PanelKind::Inset);
    ExpBar& exp = pill.GetNode().AddComponent<ExpBar>();
    Image& gem = Kit::Picture(pill.GetNode(), "expIcon", "exp_gem.svg", 72);
    Kit::Place(gem.GetNode(), anchor::Left, {16, 0}, {72, 72});
    exp.expRtf.Reset(&gem.GetNode());
    Label& level = Text(pill.GetNode(), "levelTxt", TextRole::Heading, {320, 52}, anchor::TopLeft, {104, -4},
                        HomeDialogKit::Start());
    exp.levelTxt.Reset(&level);
    KitBar& bar = Kit::Bar(pill.GetNode(), "expSlider", {304, 28}, 0, BarTone::Green);
    Kit::Place(bar.GetNode(), anchor::BottomLeft, {104, 16}, {304, 28});
    exp.expSlider.Reset(&bar);
    exp.rtf.Reset(&flightLayer);
    return exp;
}

}  // namespace pk
