/*
 * Builds the common skeleton of the home dialogs and the pieces they repeat. A layout calls Root,
 * adds its dialog component to it, then calls Frame on that root and places its own controls in
 * the node it gets back; CloseButton needs both that frame and the dialog. Texts with a key get
 * their words at once and a LocalizeText component that holds the key. Start, End and NumberEnd
 * take the reading direction from Mirror at the time of the call, so an alignment already given
 * out does not change by itself.
 */
#include "home/dialogs/HomeDialogKit.h"

#include <cmath>

#include "foundation/GameContext.h"
#include "foundation/dialog/BaseDialog.h"
#include "foundation/dialog/ExtendAnima.h"
#include "foundation/text/LanguageDecider.h"
#include "foundation/text/LocalizeText.h"
#include "foundation/widgets/CoinCountView.h"
#include "home/HomeScene.h"
#include "platform/scene/Camera.h"
#include "platform/text/TextLanguage.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"

namespace pk {

namespace {
constexpr float kTitleHeight = 80;
constexpr float kTitleInset = 56;
constexpr float kCloseInset = 24;

// Lays a dialog's balance bar over the lobby's own counter, so that the balance reads as one
// counter lifted above the dim whatever the window's shape: the dialogs' canvas fits a narrower
// design than the lobby's, so the same units land elsewhere on a 4:3 window.
class OverLobbyCounter : public Component {
  public:
    // Runs each frame and corrects only what is off: first the scale, then the position. Without
    // an active lobby counter the bar stays where BalanceBar placed it.
    void OnLateFrame() override {
        const HomeScene* home = HomeScene::Instance();
        if (!home || !home->coinCountView || !home->coinCountView->GetNode().ActiveInHierarchy()) return;
        const Rect target = RectUtility::ScreenRect(home->coinCountView->GetNode());
        Node& node = GetNode();
        Rect shown = RectUtility::ScreenRect(node);
        // A width of zero must stop here: a zero target would scale the bar to nothing, and a zero
        // shown width would be divided by. Near ends the work once the two rectangles agree.
        if (target.width <= 0 || shown.width <= 0 || Near(shown, target)) return;
        // A bar 200 pixels wide over a counter of 300 at scale 1 gets scale 1.5.
        node.SetLocalScale(node.LocalScale().x * target.width / shown.width);
        // Measured again because scaling changes the width and can shift the centre, and the move
        // below needs both as they are now.
        shown = RectUtility::ScreenRect(node);
        // Turns screen pixels into the parent's units: 400 units at scale 1.5 shown 300 pixels
        // wide give 2 units per pixel, so a move of 10 pixels becomes 20 units.
        const float unitsPerPixel = node.SizeDelta().x * node.LocalScale().x / shown.width;
        const Vec2 move = target.Center() - shown.Center();
        node.SetAnchoredPosition(node.AnchoredPosition() + move * unitsPerPixel);
    }

  private:
    static bool Near(const Rect& a, const Rect& b) {
        // A quarter of a pixel absorbs rounding, so the bar is not rewritten each frame for a
        // difference that nobody sees.
        constexpr float kPixel = 0.25f;
        return std::abs(a.x - b.x) < kPixel && std::abs(a.y - b.y) < kPixel &&
               std::abs(a.width - b.width) < kPixel && std::abs(a.height - b.height) < kPixel;
    }
};
}  // namespace

std::unique_ptr<Node> HomeDialogKit::Root(const std::string& className) {
    auto root = std::make_unique<Node>(className);
    // Anchors on the parent's opposite corners with zero offsets make the root follow the parent's
    // size.
    root->SetAnchors({0, 0}, {1, 1});
    root->SetOffsets({0, 0}, {0, 0});
    return root;
}

Node& HomeDialogKit::Frame(Node& root, Vec2 size, const std::string& titleKey) {
    root.AddComponent<ExtendAnima>();
    Node& frame = Kit::DialogFrame(root, "frame", size).GetNode();
    // The close button's width is kept free on both sides, not just on the right, so the centred
    // title stays in the middle and does not run under it.
    const float titleWidth = size.x - 2 * (kit::kMinTouch + kTitleInset);
    // Layouts look this label up by the name "titleTxt", so the name must stay. For a frame 560
    // high its centre is at 280 - 56 - 40 = 184.
    KeyText(frame, "titleTxt", TextRole::Title, titleKey, {titleWidth, kTitleHeight})
        .GetNode()
        .SetAnchoredPosition({0, size.y / 2 - kTitleInset - kTitleHeight / 2});
    return frame;
}

Button& HomeDialogKit::CloseButton(Node& frame, BaseDialog& dialog) {
    Button& close = Kit::IconButton(frame, "defaultCloseBtn", "close");
    // Reads the frame's own size, so Frame must have set it before. The button's centre lies 24
    // units plus half a touch target in from the top and right edges.
    const Vec2 size = frame.SizeDelta();
    const float inset = kCloseInset + kit::kMinTouch / 2;
    close.GetNode().SetAnchoredPosition({size.x / 2 - inset, size.y / 2 - inset});
    dialog.defaultCloseBtn.Reset(&close);
    return close;
}

Label& HomeDialogKit::KeyText(Node& parent, std::string name, TextRole role, const std::string& key,
                              Vec2 size, TextAlign align) {
    Label& label = Kit::Text(parent, std::move(name), role, GameBehaviour::Language(key), size, align);
    // Code that later writes its own caption has to disable this component, as
    // MessageDialog::SetPositiveBtn does.
    label.GetNode().AddComponent<LocalizeText>().key = key;
    return label;
}

InputField& HomeDialogKit::TextField(Node& parent, std::string name, Vec2 size, const std::string& hintKey) {
    Image& panel = Kit::Panel(parent, std::move(name), size, PanelKind::Inset);
    Node& node = panel.GetNode();
    // The hint and the typed text share this box, two grid steps in from each side and one from
    // the top and bottom, so they line up when one replaces the other.
    const Vec2 inner{size.x - 4 * kit::kGrid, size.y - 2 * kit::kGrid};
    Label& hint = KeyText(node, "placeholder", TextRole::Body, hintKey, inner, TextAlign::Center);
    hint.SetTint(KitStyle::Main().Named("textMuted"));
    Label& text = Kit::Text(node, "text", TextRole::Body, "", inner, TextAlign::Center);
    // Typed markup must appear as characters and not be read as formatting.
    text.SetRichText(false);
    InputField& field = node.AddComponent<InputField>();
    field.targetGraphic.Reset(&panel);
    field.textLabel.Reset(&text);
    field.placeholder.Reset(&hint);
    return field;
}

// The game's chosen language, which the texts are written in.
float HomeDialogKit::Mirror() {
    const std::string& chosen = GameContext::s_LanguageDecider().CurrentLanguageIsoName();
    // Until a language has been chosen the name is empty, and the text system's current language
    // decides.
    const std::string_view code = chosen.empty() ? std::string_view(TextLanguage::Current()) : chosen;
    return TextLanguage::IsRightToLeft(code) ? -1.0f : 1.0f;
}

// The shaper keeps a line's alignment as asked whatever its direction, so a right-to-left
// paragraph asks for the right; digits have no direction.
TextAlign HomeDialogKit::Start(bool upper) {
    const TextAlign left = upper ? TextAlign::UpperLeft : TextAlign::Left;
    return Mirror() < 0 ? Kit::Mirrored(left) : left;
}

TextAlign HomeDialogKit::End() {
    return Mirror() < 0 ? TextAlign::Left : TextAlign::Right;
}

TextAlign HomeDialogKit::NumberEnd() {
    return End();
}

void HomeDialogKit::Localise(KitButton& button, const std::string& key) {
    button.label.SetText(GameBehaviour::Language(key));
    button.label.GetNode().AddComponent<LocalizeText>().key = key;
}

void HomeDialogKit::ShrinkToFit(Label& label) {
    // The style is changed on a copy and set back whole, which keeps the label's other settings.
    TextStyle style = label.Style();
    style.shrinkToFit = true;
    style.minSize = kit::kMinText;
    label.SetStyle(style);
}

CoinCountView& HomeDialogKit::BalanceBar(Node& root, Vec2 size, Vec2 offset, const BalanceBarNames& names) {
    Image& panel = Kit::Panel(root, names.panel, size, PanelKind::Inset);
    Kit::Place(panel.GetNode(), anchor::TopRight, offset, size);
    // The size and offset given by the caller are only the starting place: this component moves
    // and scales the panel while the lobby's counter is active.
    panel.GetNode().AddComponent<OverLobbyCounter>();
    CoinCountView& coins = panel.GetNode().AddComponent<CoinCountView>();
    Image& coin = Kit::Picture(panel.GetNode(), names.coin, "coin.svg", 72);
    Kit::Place(coin.GetNode(), anchor::Left, {16, 0}, {72, 72});
    coins.coinRtf.Reset(&coin.GetNode());
    Label& count = Kit::Text(panel.GetNode(), names.count, TextRole::Number, "", {280, 64}, TextAlign::Left);
    // The coin takes 16 + 72 = 88 units from the left, so the count at 100 starts 12 units after
    // it.
    Kit::Place(count.GetNode(), anchor::Left, {100, 0}, {280, 64});
    // A long balance shrinks inside its 280 units instead of running out of the panel.
    ShrinkToFit(count);
    coins.coinCountTxt.Reset(&count);
    coins.rtf.Reset(&root);
    return coins;
}

HomeDialogKit::CollectRow HomeDialogKit::MakeCollectRow(Node& frame, float width, float y, Vec2 button,
                                                        std::string collectName,
                                                        const std::string& collectKey, std::string twiceName,
                                                        const std::string& twiceKey) {
    // The buttons stand 24 units either side of the row's centre. With buttons 400 wide their
    // centres are at -224 and 224, and the row needs a width of 848 to enclose them.
    Node& row = Kit::Box(frame, "buttons", {width, button.y}, anchor::Center, {0, y});
    KitButton collect = Kit::MakeButton(row, std::move(collectName), ButtonTone::Green, "", button);
    Localise(collect, collectKey);
    collect.node.SetAnchoredPosition({-button.x / 2 - 24, 0});
    KitButton twice = Kit::MakeButton(row, std::move(twiceName), ButtonTone::Gold, "", button);
    Localise(twice, twiceKey);
    twice.node.SetAnchoredPosition({button.x / 2 + 24, 0});
    // The icon is 48 wide and centred 48 in from the button's left edge, which leaves a margin of
    // 24.
    Kit::Icon(twice.node, "videoIcon", "video", 48, KitStyle::Main().Named("textDark"))
        .GetNode()
        .SetAnchoredPosition({-button.x / 2 + 48, 0});
    return {row, collect, twice};
}

}  // namespace pk
