// The avatar picker: the portrait between previous and next, the name field and Choose.
#include "home/dialogs/AvatarDialog.h"
#include "home/dialogs/HomeDialogKit.h"
#include "platform/assets/NodeTemplates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"

namespace pk {

namespace {

// The y offsets are measured from the frame's centre, upwards. The portrait covers 96 ± 144, from
// -48 to 240, and the name field -136 ± 48, from -184 to -88, so 40 units remain between them
// before the ring's margin is taken off.
constexpr Vec2 kFrame{1040, 880};
constexpr float kPortrait = 288;
constexpr float kPortraitY = 96;
constexpr float kArrowX = 264;
constexpr Vec2 kNameField{624, 96};
constexpr float kNameY = -136;
// The button's centre stays 104 above the frame's lower edge when the height changes: -880 / 2 +
// 104 = -336.
constexpr float kChooseY = -kFrame.y / 2 + 104;

// The returned root owns the whole tree, while the dialog component on it gets only Weak
// references to the controls. No click or edit listeners are added here.
std::unique_ptr<Node> BuildAvatarDialog() {
    auto root = HomeDialogKit::Root("AvatarDialog");
    AvatarDialog& dialog = root->AddComponent<AvatarDialog>();
    Node& frame = HomeDialogKit::Frame(*root, kFrame, "avatar_title");

    Image& ring = Kit::Panel(frame, "avatarFrame", {kPortrait + 2 * kit::kGrid, kPortrait + 2 * kit::kGrid},
                             PanelKind::Inset);
    ring.GetNode().SetAnchoredPosition({0, kPortraitY});
    Node& portrait = Kit::Box(ring.GetNode(), "avatarImg", {kPortrait, kPortrait});
    Image& image = portrait.AddComponent<Image>();
    image.preserveAspect = true;
    image.raycastTarget = false;
    dialog.avatarImg.Reset(&image);

    Button& previous = Kit::IconButton(frame, "preBtn", "back");
    previous.GetNode().SetAnchoredPosition({-kArrowX, kPortraitY});
    Button& next = Kit::IconButton(frame, "nextBtn", "back");
    next.GetNode().SetAnchoredPosition({kArrowX, kPortraitY});
    // The "back" icon serves both arrows: a scale of -1 on x mirrors this one so that it points
    // the other way.
    next.GetNode().SetLocalScale(Vec3{-1, 1, 1});
    dialog.preBtn.Reset(&previous);
    dialog.nextBtn.Reset(&next);

    InputField& name = HomeDialogKit::TextField(frame, "nameInputField", kNameField, "avatar_name_hint");
    name.GetNode().SetAnchoredPosition({0, kNameY});
    dialog.nameInputField.Reset(&name);

    KitButton choose = Kit::MakeButton(frame, "chooseBtn", ButtonTone::Gold, "");
    // The button is made with an empty caption, so this call gives it its first text as well as
    // its key.
    HomeDialogKit::Localise(choose, "avatar_choose_btn");
    choose.node.SetAnchoredPosition({0, kChooseY});
    dialog.chooseBtn.Reset(&choose.button);
    HomeDialogKit::CloseButton(frame, dialog);
    return root;
}

}  // namespace

void AvatarDialog::RegisterTemplate() {
    NodeTemplates::Register("AvatarDialog", &BuildAvatarDialog);
}

}  // namespace pk
