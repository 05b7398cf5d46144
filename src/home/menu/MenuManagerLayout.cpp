// The side menu: a dim over the screen and a full-height panel of entries, the version beneath.
#include "home/dialogs/HomeDialogKit.h"
#include "home/menu/MenuManager.h"
#include "platform/scene/Canvas.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace pk {

namespace {

constexpr float kPanelWidth = 560;
constexpr Vec2 kEntry{464, 96};
constexpr float kEntryStep = 112;
constexpr float kFirstEntryY = 300;
constexpr float kTitleY = 440;
constexpr float kVersionY = -472;

// Rows count down from the top: row 0 sits at y = 300, row 3 at 300 - 3 * 112 = -36 and row 5 at
// -260. A step of 112 with entries 96 high leaves a gap of 16.
Button& Entry(Node& content, const char* name, const char* key, ButtonTone tone, int row) {
    KitButton button = Kit::MakeButton(content, name, tone, "", kEntry);
    HomeDialogKit::Localise(button, key);
    button.node.SetAnchoredPosition({0, kFirstEntryY - row * kEntryStep});
    return button.button;
}

}  // namespace

MenuManager& MenuManager::Create(Node& canvasNode) {
    // Built apart and then attached, so that the menu's creation hook finds its parts.
    auto owned = std::make_unique<Node>("MenuManager");
    Node& root = *owned;
    root.SetAnchors({0, 0}, {1, 1});
    root.SetOffsets({0, 0}, {0, 0});

    Image& dim = Kit::Dim(root, "menuBgImg");
    // The dim carries the button that OnCreate binds to Close, so a tap beside the panel shuts the
    // menu.
    Button& background = dim.GetNode().AddComponent<Button>();
    background.targetGraphic.Reset(&dim);

    Node& panel = Kit::Box(root, "menuRtf", {kPanelWidth, 0});
    // Both horizontal anchors coincide, so the size delta's x is the real width, which PanelWidth
    // relies on. The vertical ones span the parent, so a y of 0 means full height.
    panel.SetAnchors({0, 0}, {0, 1});
    panel.SetSizeDelta({kPanelWidth, 0});
    Image& art = Kit::Panel(panel, "panel", {kPanelWidth, 0});
    art.GetNode().SetAnchors({0, 0}, {1, 1});
    art.GetNode().SetOffsets({0, 0}, {0, 0});
    Node& content = Kit::Box(panel, "contentRtf", {kPanelWidth, 1080});

    // The title gives up one touch size of width and moves left by half of it, which keeps its
    // left edge in place and frees the right end for the close button.
    HomeDialogKit::KeyText(content, "titleTxt", TextRole::Title, "menu_title",
                           {kEntry.x - kit::kMinTouch, 80})
        .GetNode()
        .SetAnchoredPosition({-kit::kMinTouch / 2, kTitleY});

    Weak<Button> close(&Kit::IconButton(content, "closeBtn", "close"));
    close->GetNode().SetAnchoredPosition({kPanelWidth / 2 - 72, kTitleY});
    Weak<Button> settings(&Entry(content, "settingsBtn", "menu_settings", ButtonTone::Blue, 0));
    Weak<Button> rules(&Entry(content, "rulesBtn", "menu_rules", ButtonTone::Blue, 1));
    Weak<Button> guide(&Entry(content, "guideBtn", "menu_tutorial", ButtonTone::Blue, 2));
    Weak<Button> rate(&Entry(content, "evaluationBtn", "menu_rate", ButtonTone::Gold, 3));
    Weak<Button> privacy(&Entry(content, "privacyBtn", "menu_privacy", ButtonTone::Blue, 4));
    Weak<Button> contact(&Entry(content, "contactUsBtn", "menu_contact", ButtonTone::Blue, 5));
    // Uses row 3 like the rate entry, so the two must not be active together.
    Weak<Button> quit(&Entry(content, "quitBtn", "menu_leave_table", ButtonTone::Coral, 3));
    Label& version = Kit::Text(content, "versionTxt", TextRole::Caption, "", {kEntry.x, 56});
    version.GetNode().SetAnchoredPosition({0, kVersionY});

    MenuManager* menu = &root.AddComponent<MenuManager>();
    // These handles must be filled before the node is attached below: the creation hook binds the
    // buttons through them and skips empty ones.
    menu->menuRtf.Reset(&panel);
    menu->contentRtf.Reset(&content);
    menu->menuBgImg.Reset(&dim);
    menu->menuCanvas.Reset(canvasNode.GetComponent<Canvas>());
    menu->closeBtn = close;
    menu->bgBtn.Reset(&background);
    menu->settingsBtn = settings;
    menu->rulesBtn = rules;
    menu->guideBtn = guide;
    menu->evaluationBtn = rate;
    menu->privacyBtn = privacy;
    menu->contactUsBtn = contact;
    menu->quitBtn = quit;
    menu->versionTxt.Reset(&version);
    // Starts in the lobby state; ShowGameMenu turns it on in place of the rate entry.
    quit->GetNode().SetActive(false);
    // Ownership passes to the canvas. The node itself does not move in memory, so the references
    // and the returned menu stay valid.
    canvasNode.AddChild(std::move(owned));
    return *menu;
}

}  // namespace pk
