// The settings: a framed list of four labelled switches above a row of three buttons.
#include "home/dialogs/GameToggle.h"
#include "home/dialogs/HomeDialogKit.h"
#include "home/dialogs/SettingDialog.h"
#include "platform/assets/NodeTemplates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"

namespace pk {

namespace {

constexpr Vec2 kFrame{1136, 864};
constexpr float kRowHeight = 104;
constexpr float kRowWidth = 880;
// Rows step down by 104 from here: centres at 200, 96, -8 and -112. The last row ends at -164,
// well above the buttons at -304; a fifth would be centred at -216 and end at -268.
constexpr float kFirstRowY = 200;
constexpr float kStateWidth = 160;
constexpr float kSwitchWidth = 136;
constexpr float kButtonsY = -304;
constexpr float kButtonGap = 24;

// A row reads from its start: the setting's name, then its state and the switch at the far end.
GameToggle& SwitchRow(Node& frame, const char* name, const char* key, int row) {
    // Factor on the x positions within the row; a negative one swaps its two ends.
    const float m = HomeDialogKit::Mirror();
    Node& line = Kit::Box(frame, std::string(name) + "Row", {kRowWidth, kRowHeight});
    line.SetAnchoredPosition({0, kFirstRowY - row * kRowHeight});
    // One grid unit lower than the row, which leaves a gap between the bands of neighbouring rows.
    Kit::Panel(line, "band", {kRowWidth, kRowHeight - kit::kGrid}, PanelKind::Inset);
    const float labelWidth = kRowWidth - kStateWidth - kSwitchWidth - 4 * kit::kGrid;
    HomeDialogKit::KeyText(line, "label", TextRole::Body, key, {labelWidth, kRowHeight - 2 * kit::kGrid},
                           HomeDialogKit::Start())
        .GetNode()
        .SetAnchoredPosition({m * (-kRowWidth / 2 + 2 * kit::kGrid + labelWidth / 2), 0});

    Toggle& sw = Kit::Switch(line, name, false);
    // Places the switch by its centre: half the row width, less a margin of two grid units and
    // half the switch. Without mirroring, its outer edge is at 440 less two units.
    sw.GetNode().SetAnchoredPosition({m * (kRowWidth / 2 - 2 * kit::kGrid - kSwitchWidth / 2), 0});
    // GameToggle sits on the switch's own node and is what the dialog keeps; it reaches the
    // platform Toggle through the reference set next.
    GameToggle& toggle = sw.GetNode().AddComponent<GameToggle>();
    toggle.toggle.Reset(&sw);
    // Puts the state text one grid unit inside the switch. Unmirrored, the switch begins at 304
    // less two units and the text ends at 304 less three. kSwitchWidth takes part in both
    // positions, so it has to match the width the switch really has.
    const Vec2 stateAt{m * (kRowWidth / 2 - 3 * kit::kGrid - kSwitchWidth - kStateWidth / 2), 0};
    Label& on = HomeDialogKit::KeyText(line, "checkTxt", TextRole::Caption, "settings_on",
                                       {kStateWidth, kRowHeight - 2 * kit::kGrid}, HomeDialogKit::End());
    // The on and off texts share one position and would print over each other if both were
    // visible; GameToggle receives both below.
    on.GetNode().SetAnchoredPosition(stateAt);
    Label& off = HomeDialogKit::KeyText(line, "uncheckTxt", TextRole::Caption, "settings_off",
                                        {kStateWidth, kRowHeight - 2 * kit::kGrid}, HomeDialogKit::End());
    off.GetNode().SetAnchoredPosition(stateAt);
    toggle.checkTxt.Reset(&on);
    toggle.uncheckTxt.Reset(&off);
    return toggle;
}

Button& LinkButton(Node& frame, const char* name, const char* key, int column) {
    KitButton button = Kit::MakeButton(frame, name, ButtonTone::Blue, "");
    // The caption is given by key here rather than as fixed text in MakeButton.
    HomeDialogKit::Localise(button, key);
    // Columns 0, 1 and 2 become -1, 0 and 1 steps, so the middle button is centred in the frame. A
    // step is one button width plus the gap of 24.
    button.node.SetAnchoredPosition({(column - 1) * (kit::kButtonWidth + kButtonGap), kButtonsY});
    return button.button;
}

// Builds the tree and fills in the dialog's references, which SettingDialog::OnCreate uses to
// attach handlers and load values. The last argument of SwitchRow is the row counted from the top,
// that of LinkButton the column counted from 0; each must be used once, or two controls would land
// on the same spot. The caller takes ownership of the root.
std::unique_ptr<Node> BuildSettingDialog() {
    auto root = HomeDialogKit::Root("SettingDialog");
    SettingDialog& dialog = root->AddComponent<SettingDialog>();
    Node& frame = HomeDialogKit::Frame(*root, kFrame, "settings_title");
    dialog.bgmToggle.Reset(&SwitchRow(frame, "bgmToggle", "settings_music", 0));
    dialog.soundToggle.Reset(&SwitchRow(frame, "soundToggle", "settings_sound", 1));
    dialog.leftHandToggle.Reset(&SwitchRow(frame, "leftHandToggle", "settings_left_hand", 2));
    dialog.suggestBidToggle.Reset(&SwitchRow(frame, "suggestBidToggle", "settings_suggest_bid", 3));
    dialog.rulesBtn.Reset(&LinkButton(frame, "rulesBtn", "settings_rules_btn", 0));
    dialog.ratingBtn.Reset(&LinkButton(frame, "ratingBtn", "settings_rate_btn", 1));
    dialog.privacyBtn.Reset(&LinkButton(frame, "privacyBtn", "settings_privacy_btn", 2));
    HomeDialogKit::CloseButton(frame, dialog);
    return root;
}

}  // namespace

void SettingDialog::RegisterTemplate() {
    NodeTemplates::Register("SettingDialog", &BuildSettingDialog);
}

}  // namespace pk
