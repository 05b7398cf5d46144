/*
 * Builds the node trees of the developer panels and binds their components to them. A builder
 * switches a root node off, adds the children and the component, fills the component's references,
 * then switches the root on, so that start-up code finds the fields set; SpadeTestUI, for one,
 * hooks up its buttons in OnCreate and skips the ones that are null. The helpers at the top make
 * the inputs, buttons, captions and scroll areas that the builders share. Nothing is kept between
 * calls: a call makes a fresh tree under the nodes it is given and returns a reference to a
 * component in it.
 */
#include "devtools/DevPanelsLayout.h"

#include <fmt/format.h>

#include <string>

#include "devtools/ChatTest.h"
#include "devtools/ClickTest.h"
#include "devtools/DevContext.h"
#include "devtools/InlineLinkText.h"
#include "devtools/SpadeTestUI.h"
#include "devtools/TestAn.h"
#include "devtools/TestGame.h"
#include "devtools/TestLanguage.h"
#include "devtools/TestLanguageRichText.h"
#include "foundation/kit/Kit.h"
#include "platform/scene/Canvas.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

namespace pk {

namespace {

constexpr float kGap = 16;
constexpr float kEdge = 24;
constexpr float kRow = kit::kMinTouch;
constexpr Vec2 kSmallButton{200, kit::kMinTouch};
constexpr Vec2 kLogBox{1192, 552};
// The overlay keeps to the table's free places: the hands listed under the bet, left of the top
// seat, and the buttons between the left seat and the trick.
constexpr Vec2 kListing{700, 232};
constexpr float kOverlayColumnX = 400;

// Builds an input whose frame, typed text and placeholder share one panel node. `hint` is just the
// placeholder and never becomes the field's value, so a field that needs a starting value gets it
// through SetText afterwards, as targetScore does.
InputField& Field(Node& parent, std::string name, Vec2 size, Vec2 at, Vec2 offset, const std::string& hint) {
    Image& panel = Kit::Panel(parent, std::move(name), size, PanelKind::Inset);
    Node& node = panel.GetNode();
    Kit::Place(node, at, offset, size);
    const Vec2 inner{size.x - 4 * kit::kGrid, size.y - 2 * kit::kGrid};
    Label& placeholder = Kit::Text(node, "placeholder", TextRole::Body, hint, inner, TextAlign::Left);
    placeholder.SetTint(KitStyle::Main().Named("textMuted"));
    Label& text = Kit::Text(node, "text", TextRole::Body, "", inner, TextAlign::Left);
    text.SetRichText(false);
    InputField& field = node.AddComponent<InputField>();
    field.targetGraphic.Reset(&panel);
    field.textLabel.Reset(&text);
    field.placeholder.Reset(&placeholder);
    return field;
}

Button& SmallButton(Node& parent, std::string name, ButtonTone tone, std::string caption, Vec2 at,
                    Vec2 offset, Vec2 size = kSmallButton) {
    KitButton button = Kit::MakeButton(parent, std::move(name), tone, std::move(caption), size);
    Kit::Place(button.node, at, offset, size);
    return button.button;
}

Label& Caption(Node& parent, std::string name, std::string text, Vec2 size, Vec2 at, Vec2 offset,
               TextAlign align = TextAlign::Left) {
    Label& label = Kit::Text(parent, std::move(name), TextRole::Caption, std::move(text), size, align);
    Kit::Place(label.GetNode(), at, offset, size);
    return label;
}

// A vertical scroll view over `size` whose content grows down from the top.
Node& ScrollArea(Node& parent, std::string name, Vec2 size, Vec2 offset) {
    Node& viewport = Kit::Box(parent, std::move(name), size, anchor::Center, offset);
    viewport.AddComponent<RectMask>();
    Image& catcher = viewport.AddComponent<Image>();
    catcher.SetTint(Color::Clear());
    Node& content = viewport.AddChild("content");
    // Stretched across the viewport's width and pinned to its top edge, so the lower offset alone
    // sets the height: with {0, -916} and {0, 0} the content is 916 tall and its top stays put. A
    // caller that needs more room lowers that offset, as Overlay does.
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetOffsets({0, -size.y}, {0, 0});
    ScrollView& scroll = viewport.AddComponent<ScrollView>();
    scroll.horizontal = false;
    scroll.movement = ScrollView::Movement::Clamped;
    scroll.content.Reset(&content);
    return content;
}

// The back arrow turned round, as the lobby's page buttons show it.
Button& ForwardButton(Node& parent, std::string name) {
    Button& button = Kit::IconButton(parent, std::move(name), "back");
    // Just the icon is turned, half a turn in the plane, so the button's own frame and rect stay
    // as they were. A button without an `icon` child is left unturned.
    if (Node* icon = button.GetNode().Find("icon")) icon->SetLocalEulerAngles({0, 0, 180});
    return button;
}

// The index is the seat's slot in the launcher: tab i, caption i, gameCards[i] and bids[i] belong
// together, so reordering the names relabels the seats without moving their data.
constexpr const char* kSeatNames[] = {"Opponent1", "Opponent2", "Opponent3", "Player"};

}  // namespace

SpadeTestUI& DevPanelsLayout::Overlay(Node& parent) {
    Node& root = Kit::Fill(parent, "SpadeTestUI");
    root.SetActive(false);
    const char* captions[] = {"Bid log", "AI hint", "Pause", "Resume"};
    const char* names[] = {"openBidStrategy", "playerAISuggest", "pause", "resume"};
    Button* buttons[4] = {};
    // Steps down one row per button around the middle of the left edge: i = 0 sits one row above
    // it, i = 1 on it, i = 2 and 3 one and two rows below.
    for (int i = 0; i < 4; ++i)
        buttons[i] = &SmallButton(root, names[i], ButtonTone::Blue, captions[i], anchor::Left,
                                  {kOverlayColumnX, (1 - i) * (kRow + kGap)});

    Image& listing = Kit::Panel(root, "playerCardsPanel", kListing, PanelKind::Inset);
    Kit::Place(listing.GetNode(), anchor::TopLeft, {kEdge, -152}, kListing);
    Label& cards =
        Caption(listing.GetNode(), "playerCards", "", kListing - Vec2{32, 16}, anchor::Center, {0, 0});
    cards.SetRichText(false);
    cards.SetTint(KitStyle::Main().Named("text"));

    // The width given here is provisional: the anchors set below stretch the box, and just its
    // height of 552 + 48 = 600 remains in force.
    Image& box = Kit::Panel(root, "fieldGO", {1240, kLogBox.y + 48}, PanelKind::Raised);
    // Right of the buttons, so that the log button can close it again, and as wide as the window
    // leaves it up to the right edge.
    Node& boxNode = box.GetNode();
    const float boxHalf = (kLogBox.y + 48) / 2;
    boxNode.SetAnchors({0, 0.5f}, {1, 0.5f});
    // From x = 400 + 200 + 16 = 616 to 24 short of the right edge; vertically from -340 to 260
    // about the middle, which is the full 600 shifted down by 40.
    boxNode.SetOffsets({kOverlayColumnX + kSmallButton.x + kGap, -40 - boxHalf}, {-kEdge, -40 + boxHalf});
    Node& content = ScrollArea(box.GetNode(), "scroll", kLogBox, {0, 0});
    Node& viewport = *content.Parent();
    // The viewport follows the box's width, 24 in from each side, and keeps its height of 552,
    // which leaves 24 of the box above and below it.
    viewport.SetAnchors({0, 0.5f}, {1, 0.5f});
    viewport.SetOffsets({kEdge, -kLogBox.y / 2}, {-kEdge, kLogBox.y / 2});
    Label& log = Kit::Text(content, "field", TextRole::Caption, "", kLogBox, TextAlign::UpperLeft);
    log.SetRichText(false);
    log.SetTint(KitStyle::Main().Named("text"));
    Node& logNode = log.GetNode();
    logNode.SetAnchors({0, 1}, {1, 1});
    logNode.SetPivot({0.5f, 1});
    logNode.SetOffsets({8, -kLogBox.y}, {-8, 0});
    box.GetNode().SetActive(false);

    SpadeTestUI& overlay = root.AddComponent<SpadeTestUI>();
    overlay.openBidStrategy.Reset(buttons[0]);
    overlay.playerAISuggest.Reset(buttons[1]);
    overlay.pause.Reset(buttons[2]);
    overlay.resume.Reset(buttons[3]);
    overlay.fieldGO.Reset(&box.GetNode());
    overlay.field.Reset(&log);
    overlay.playerCards.Reset(&cards);
    // The log grows with what it holds, so that the scroll view reaches its last line.
    buttons[0]->onClick.Add([&overlay, &log, &content] {
        overlay.OpenBidStrategyField();
        const float height = std::max(kLogBox.y, log.PreferredHeight() + 16);
        content.SetOffsets({0, -height}, {0, 0});
        log.GetNode().SetOffsets({8, -height}, {-8, 0});
    });
    root.SetActive(true);
    return overlay;
}

// The open button is a child of `openSlot`, not of the launcher's root, so switching the root off
// doesn't hide it, and it goes when the slot goes. Its size is the slot's SizeDelta, which equals
// the real size when the slot's anchors meet in a point.
TestGame& DevPanelsLayout::Launcher(Node& parent, Node& openSlot) {
    Node& root = Kit::Fill(parent, "TestGame");
    root.SetActive(false);
    Button& open = SmallButton(openSlot, "open", ButtonTone::Blue, "Test match", anchor::Center, {0, 0},
                               openSlot.SizeDelta());

    constexpr Vec2 kPanel{1400, 984};
    Node& panel = Kit::DialogFrame(root, "panel", kPanel).GetNode();
    Kit::Place(panel, anchor::Center, {0, 0}, kPanel);
    Label& title = Kit::Text(panel, "title", TextRole::Title, "Test match", {800, 72});
    Kit::Place(title.GetNode(), anchor::Top, {0, -40}, {800, 72});
    Button& close = Kit::IconButton(panel, "close", "close");
    Kit::Place(close.GetNode(), anchor::TopRight, {-kEdge, -kEdge}, {kRow, kRow});
    close.onClick.Add([&panel] { panel.SetActive(false); });

    const float left = 48;
    // y runs down the panel from its top edge as a cursor: a block is placed at y, which is then
    // lowered by the block's height and a gap, so inserting a row shifts everything after it.
    float y = -128;
    Caption(panel, "dealerTxt", "Dealer", {200, kRow}, anchor::TopLeft, {left, y});
    ToggleGroup& dealerTabs = Kit::Tabs(
        panel, "dealers", {kSeatNames[0], kSeatNames[1], kSeatNames[2], kSeatNames[3]}, {240, kRow});
    Kit::Place(dealerTabs.GetNode(), anchor::TopLeft, {left + 216, y}, dealerTabs.GetNode().SizeDelta());

    TestGame& launcher = root.AddComponent<TestGame>();
    // The tabs are looked up by the names Kit::Tabs gives them, "dealers.tab0" to "dealers.tab3";
    // a name that isn't found leaves that toggle unbound.
    for (int i = 0; i < 4; ++i)
        if (Node* tab = dealerTabs.GetNode().Find(fmt::format("dealers.tab{}", i)))
            launcher.dealers[i].Reset(tab->GetComponent<Toggle>());

    y -= kRow + 32;
    Caption(panel, "handsTxt", "Hands: hearts; clubs; diamonds; spades (1 ace, 11-13 J Q K)", {1000, 48},
            anchor::TopLeft, {left, y});
    Caption(panel, "bidsTxt", "Bid", {120, 48}, anchor::TopRight, {-left - 40, y}, TextAlign::Center);
    y -= 48 + kGap;
    for (int i = 0; i < 4; ++i) {
        Caption(panel, fmt::format("seat{}", i), kSeatNames[i], {200, kRow}, anchor::TopLeft, {left, y});
        // The hand field covers x 264 to 1184, and the bid field, 168 wide and 48 in from the
        // right of the 1400 panel, covers 1184 to 1352: the two meet exactly, so widening either
        // makes them overlap.
        launcher.gameCards[i].Reset(&Field(panel, fmt::format("gameCards{}", i), {920, kRow}, anchor::TopLeft,
                                           {left + 216, y}, "2,3,4;5,6;7;1,13"));
        launcher.bids[i].Reset(
            &Field(panel, fmt::format("bids{}", i), {168, kRow}, anchor::TopRight, {-left, y}, "auto"));
        y -= kRow + kGap;
    }

    y -= kGap;
    Caption(panel, "targetTxt", "Target", {200, kRow}, anchor::TopLeft, {left, y});
    launcher.targetScore.Reset(
        &Field(panel, "targetScore", {200, kRow}, anchor::TopLeft, {left + 216, y}, "200"));
    launcher.targetScore->SetText("200");
    // Counted from `left`, the caption ends at 440 + 216 = 656, 8 before the back arrow, and the
    // number ends at 760 + 112 = 872, 8 before the forward arrow.
    Caption(panel, "expCaption", "Experience ×", {216, kRow}, anchor::TopLeft, {left + 440, y});
    Button& expLeft = Kit::IconButton(panel, "expLeft", "back");
    Kit::Place(expLeft.GetNode(), anchor::TopLeft, {left + 664, y}, {kRow, kRow});
    Label& expText =
        Caption(panel, "expText", "1", {112, kRow}, anchor::TopLeft, {left + 760, y}, TextAlign::Center);
    Button& expRight = ForwardButton(panel, "expRight");
    Kit::Place(expRight.GetNode(), anchor::TopLeft, {left + 880, y}, {kRow, kRow});
    Button& start = SmallButton(panel, "start", ButtonTone::Gold, "Start", anchor::TopRight, {-left, y + 8},
                                {280, kit::kButtonHeight});

    y -= kit::kButtonHeight + kGap;
    Label& status =
        Kit::Text(panel, "statusText", TextRole::Body, "", {kPanel.x - 2 * left, 64}, TextAlign::Left);
    Kit::Place(status.GetNode(), anchor::TopLeft, {left, y}, {kPanel.x - 2 * left, 64});
    status.SetTint(KitStyle::Main().Named("textDanger"));

    launcher.open.Reset(&open);
    launcher.start.Reset(&start);
    launcher.panel.Reset(&panel);
    launcher.expLeft.Reset(&expLeft);
    launcher.expRight.Reset(&expRight);
    launcher.expText.Reset(&expText);
    launcher.statusText.Reset(&status);
    root.SetActive(true);
    return launcher;
}

DevContext& DevPanelsLayout::Context(Node& parent) {
    Node& root = Kit::Fill(parent, "DevContext");
    root.SetActive(false);
    Button& switchBtn = SmallButton(root, "switchBtn", ButtonTone::Blue, "Dev", anchor::BottomLeft,
                                    {kEdge, kEdge}, {160, kRow});

    constexpr Vec2 kPanel{560, 760};
    Node& panel = Kit::DialogFrame(root, "panelObj", kPanel).GetNode();
    Kit::Place(panel, anchor::BottomLeft, {kEdge, kEdge + kRow + kGap}, kPanel);
    Kit::Text(panel, "title", TextRole::Heading, "Developer", {400, 64})
        .GetNode()
        .SetAnchoredPosition({0, 316});
    // 464 is the column's full width; the rows below start at -112 and follow each other at kRow +
    // kGap, the factor being the row's number from 0 to 5.
    const Vec2 wide{464, kRow};
    Button& settle = SmallButton(panel, "gameSettleBtn", ButtonTone::Coral, "Settle the match", anchor::Top,
                                 {0, -112}, wide);
    Button& lucky = SmallButton(panel, "luckyDeckBtn", ButtonTone::Blue, "Lucky deck", anchor::Top,
                                {0, -112 - (kRow + kGap)}, wide);
    InputField& input = Field(panel, "inputField", wide, anchor::Top, {0, -112 - 2 * (kRow + kGap)}, "count");
    // Two halves of 224 centred at -120 and 120 cover -232 to -8 and 8 to 232, which is the full
    // 464 with a gap of 16 between them.
    const Vec2 half{224, kRow};
    Button& note = SmallButton(panel, "setNoteBoardBtn", ButtonTone::Green, "Card record", anchor::Top,
                               {-120, -112 - 3 * (kRow + kGap)}, half);
    Button& undo = SmallButton(panel, "setUndoBtn", ButtonTone::Green, "Undo", anchor::Top,
                               {120, -112 - 3 * (kRow + kGap)}, half);
    // Where the other panels' entry points go.
    Kit::Box(panel, "launcherSlot", wide, anchor::Top, {0, -112 - 4 * (kRow + kGap)});
    Kit::Box(panel, "languageSlot", wide, anchor::Top, {0, -112 - 5 * (kRow + kGap)});

    panel.SetActive(false);

    DevContext& context = root.AddComponent<DevContext>();
    context.panelObj.Reset(&panel);
    context.switchBtn.Reset(&switchBtn);
    context.gameSettleBtn.Reset(&settle);
    context.luckyDeckBtn.Reset(&lucky);
    context.inputField.Reset(&input);
    context.setNoteBoardBtn.Reset(&note);
    context.setUndoBtn.Reset(&undo);
    root.SetActive(true);
    return context;
}

TestLanguage& DevPanelsLayout::LanguageSwitcher(Node& slot) {
    Node& root = Kit::Box(slot, "TestLanguage", {3 * kRow + 2 * kGap, kRow});
    root.SetActive(false);
    Button& left = Kit::IconButton(root, "languageLeft", "back");
    Kit::Place(left.GetNode(), anchor::Left, {0, 0}, {kRow, kRow});
    Image& plate = Kit::Panel(root, "plate", {kRow, kRow}, PanelKind::Inset);
    Label& code = Kit::Text(plate.GetNode(), "languageText", TextRole::Body, "en", {kRow, kRow});
    Button& right = ForwardButton(root, "languageRight");
    Kit::Place(right.GetNode(), anchor::Right, {0, 0}, {kRow, kRow});

    TestLanguage& switcher = root.AddComponent<TestLanguage>();
    switcher.languageLeft.Reset(&left);
    switcher.languageRight.Reset(&right);
    switcher.languageText.Reset(&code);
    root.SetActive(true);
    return switcher;
}

TestLanguageRichText& DevPanelsLayout::RichTextViewer(Node& parent, const std::string& tableText) {
    Label& text =
        Kit::Text(parent, "TestLanguageRichText", TextRole::Body, "", {1200, 400}, TextAlign::UpperLeft);
    text.GetNode().SetActive(false);
    TestLanguageRichText& viewer = text.GetNode().AddComponent<TestLanguageRichText>();
    viewer.text.Reset(&text);
    // The table is read while the node is still off, so the lessons are in place before the
    // component first becomes active.
    viewer.Load(tableText);
    text.GetNode().SetActive(true);
    return viewer;
}

TestAn& DevPanelsLayout::UnlockTrial(Node& parent) {
    constexpr Vec2 kTile{400, 480};
    Node& root = Kit::Box(parent, "TestAn", kTile);
    root.SetActive(false);
    Node& target = Kit::Fill(root, "targetObj");
    CanvasGroup& group = target.AddComponent<CanvasGroup>();
    Kit::Panel(target, "table", kTile, PanelKind::Raised);
    // The open and the locked state share their spots: this caption and the level text both sit at
    // -160, the coins and the lock both at 40, so one can give way to the other in place.
    Kit::Text(target, "open", TextRole::Heading, "Open", {320, 72}).GetNode().SetAnchoredPosition({0, -160});
    Kit::CoinPile(target, "coins", 3, 160).GetNode().SetAnchoredPosition({0, 40});

    Image& bgMask = Kit::Panel(root, "bgMask", kTile, PanelKind::Inset);
    Image& multiple = Kit::Panel(root, "MultipleMask", {kTile.x - 48, 120}, PanelKind::Inset);
    multiple.GetNode().SetAnchoredPosition({0, -160});
    Node& lockRect = Kit::Box(root, "lockRect", {160, 160}, anchor::Center, {0, 40});
    Image& lock = Kit::Picture(lockRect, "lockImage", "lock.svg", 160);
    Label& level = Kit::Text(root, "levelTxt", TextRole::Heading, "Level 5", {320, 72});
    level.GetNode().SetAnchoredPosition({0, -160});

    TestAn& trial = root.AddComponent<TestAn>();
    trial.levelTxt.Reset(&level);
    trial.bgMask.Reset(&bgMask);
    trial.MultipleMask.Reset(&multiple);
    trial.lockImage.Reset(&lock);
    trial.lockRect.Reset(&lockRect);
    trial.targetObj.Reset(&target);
    trial.targetCanvasGroup.Reset(&group);
    // The trial begins locked: the target is fully transparent but active, while the masks, the
    // lock and the level text show.
    group.SetAlpha(0);
    root.SetActive(true);
    return trial;
}

ChatTest& DevPanelsLayout::ChatTrial(Node& parent) {
    constexpr Vec2 kPanel{800, 840};
    Node& panel = Kit::DialogFrame(parent, "ChatTest", kPanel).GetNode();
    panel.SetActive(false);
    Node& list = ScrollArea(panel, "view", {720, 600}, {0, 60});
    // The bubbles' frames reach a little past the text on every side.
    constexpr Vec2 kFrame{kGap, 6};
    Node& content = Kit::Fill(list, "bubbles");
    // Inset by as much as the frames stick out, 16 at each side and 6 at the top, so that the
    // viewport's RectMask doesn't cut the frames off.
    content.SetOffsets({kFrame.x, 0}, {-kFrame.x, -kFrame.y});

    Node& bubble = Kit::Box(content, "_PreChatItem", {330, 26}, anchor::TopLeft);
    Node& background = Kit::Box(bubble, "BG", {330, 26}, anchor::TopLeft);
    Node& frame = Kit::Panel(background, "frame", {330, 26}, PanelKind::Raised).GetNode();
    // The frame is tied to all four sides of BG, so it follows when BG is resized: 330 by 26 gives
    // a frame of 362 by 38.
    frame.SetAnchors({0, 0}, {1, 1});
    frame.SetOffsets({-kFrame.x, -kFrame.y}, {kFrame.x, kFrame.y});
    Label& text = Kit::Text(bubble, "Text", TextRole::Body, "", {330, 26}, TextAlign::UpperLeft);
    Kit::Place(text.GetNode(), anchor::TopLeft, {0, 0}, {330, 26});
    bubble.SetActive(false);

    InputField& input =
        Field(panel, "_InputText", {520, kRow}, anchor::BottomLeft, {40, 40}, "Say something");
    Button& send = SmallButton(panel, "send", ButtonTone::Green, "Send", anchor::BottomRight, {-40, 40});

    ChatTest& chat = panel.AddComponent<ChatTest>();
    chat._PreChatItem.Reset(&bubble);
    chat._ChatParent.Reset(&content);
    chat._ViewContent.Reset(&list);
    chat._InputText.Reset(&input);
    send.onClick.Add([&chat] { chat.Send(); });
    panel.SetActive(true);
    return chat;
}

ClickTest& DevPanelsLayout::LinkTrial(Node& parent) {
    constexpr Vec2 kPanel{1000, 280};
    Node& panel = Kit::DialogFrame(parent, "ClickTestPanel", kPanel).GetNode();
    Node& text = Kit::Box(panel, "ClickTest", {kPanel.x - 96, kPanel.y - 96});
    text.SetActive(false);
    InlineLinkText& links = text.AddComponent<InlineLinkText>();
    ClickTest& trial = text.AddComponent<ClickTest>();
    text.SetActive(true);
    // One id is bare and the other quoted, so both spellings the parser accepts are tried: they
    // give `rules` and `wheel`. The text is set once the node has its size, since SetText wraps at
    // the node's width, here 1000 - 96 = 904.
    links.SetText(
        "Read the <link=rules>rules</link> before a match, or spin the <link=\"wheel\">lucky wheel</link> "
        "for coins.");
    return trial;
}

}  // namespace pk
