// The level-experience dialog: a framed list of the round's items over the level bar.
#include <fmt/format.h>

#include "foundation/kit/Kit.h"
#include "home/ExpBar.h"
#include "home/dialogs/HomeDialogKit.h"
#include "home/result/LevelExpDialog.h"
#include "home/result/MatchEndKit.h"
#include "platform/assets/NodeTemplates.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace pk {

namespace {

constexpr Vec2 kFrame{1040, 720};
constexpr Vec2 kRow{880, 88};
constexpr float kIconSize = 64;
constexpr Vec2 kName{600, 56};
constexpr Vec2 kScore{160, 56};
// The bar's centre is at -360 + 112 = -248, below the lowest row, whose bottom edge is at -108 -
// 44 = -152.
constexpr float kBarY = -kFrame.y / 2 + 112;

void ItemRow(Node& frame, LevelExpDialog& dialog, int i) {
    // These are the places for a full list: 204, 100, -4 and -108. SetItems uses the same formula
    // with the number of rows shown, so four items stay where they are built.
    const float y = LevelExpDialog::kListCentreY +
                    (static_cast<float>(LevelExpDialog::kMaxRows - 1) / 2 - static_cast<float>(i)) *
                        LevelExpDialog::kRowStep;
    Image& panel = Kit::Panel(frame, fmt::format("itemRow{}", i), kRow, PanelKind::Inset);
    Node& row = panel.GetNode();
    row.SetAnchoredPosition({0, y});
    // Every horizontal offset is multiplied by this factor, so a negative value swaps the icon and
    // score sides together.
    const float m = HomeDialogKit::Mirror();
    Image& gem = MatchEndKit::Picture(row, "itemIcon", "exp_gem.svg", kIconSize,
                                      {m * (-kRow.x / 2 + kIconSize / 2 + kit::kGrid * 2), 0});
    // The icon's edge is two grid units inside the row and the name begins two units after the
    // icon; hence the four units here.
    Label& name = MatchEndKit::Text(row, "itemNameTxt", TextRole::Body, kName, anchor::Center,
                                    {m * (-kRow.x / 2 + kIconSize + kit::kGrid * 4 + kName.x / 2), 0},
                                    HomeDialogKit::Start());
    Label& score =
        MatchEndKit::Text(row, "itemScoreTxt", TextRole::Number, kScore, anchor::Center,
                          {m * (kRow.x / 2 - kScore.x / 2 - kit::kGrid * 2), 0}, HomeDialogKit::NumberEnd());
    // The score keeps the English setting whatever language the name uses.
    score.SetLanguage("en");
    // SetItems relies on all four handles of a row sharing one index.
    dialog.itemRows[i].Reset(&row);
    dialog.itemIcons[i].Reset(&gem.GetNode());
    dialog.itemNameTxt[i].Reset(&name);
    dialog.itemScoreTxt[i].Reset(&score);
}

std::unique_ptr<Node> BuildLevelExpDialog() {
    auto root = HomeDialogKit::Root("LevelExpDialog");
    LevelExpDialog& dialog = root->AddComponent<LevelExpDialog>();
    Node& frame = HomeDialogKit::Frame(*root, kFrame, "result_exp");
    // All the rows are made up front; SetItems only hides or moves them.
    for (int i = 0; i < LevelExpDialog::kMaxRows; ++i) ItemRow(frame, dialog, i);
    ExpBar& bar = MatchEndKit::LevelBar(frame, frame);
    // It flies the items' experience in, from where the match began.
    bar.collectStart = true;
    bar.GetNode().SetAnchoredPosition({0, kBarY});
    dialog.expBar.Reset(&bar);
    HomeDialogKit::CloseButton(frame, dialog);
    return root;
}

}  // namespace

void LevelExpDialog::RegisterTemplate() {
    NodeTemplates::Register("LevelExpDialog", &BuildLevelExpDialog);
}

}  // namespace pk
