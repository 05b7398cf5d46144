#include "table_views/TableAvatarLayout.h"

#include "foundation/base/GameBehaviour.h"
#include "foundation/kit/Kit.h"
#include "foundation/text/LocalizeText.h"
#include "platform/scene/Canvas.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "table_views/TableAvatar.h"

namespace pk {
namespace {

// The plate tucks under the picture's frame; its texts stand in the part that shows.
// Until the panel is placed beside its picture.
constexpr Vec2 kPlate{208, 104};
constexpr float kTextWidth = 128;
constexpr float kFrame = 2 * TableAvatar::kFrameHalf;
constexpr float kRing = 168;

Color Palette(const char* name) {
    return KitStyle::Main().Named(name);
}

void BuildPlate(Node& root, TableAvatar& seat) {
    Node& plate = Kit::Box(root, "soloPanel", kPlate);
    plate.SetAnchoredPosition(
        {seat.player == Player::Opponent1 ? -TableAvatar::PanelOffset() : TableAvatar::PanelOffset(), -8});
    // The light and the plate's face take the plate's width, which its placing sets.
    Image& light = Kit::Panel(plate, "soloBrandLightImg", kPlate + Vec2(16, 16));
    light.GetNode().SetAnchors({0, 0}, {1, 1});
    light.GetNode().SetOffsets({-8, -8}, {8, 8});
    light.SetTint(Palette("gold"));
    light.GetNode().SetActive(false);
    seat.soloBrandLightImg.Reset(&light);
    Node& face = Kit::Panel(plate, "plate", kPlate).GetNode();
    face.SetAnchors({0, 0}, {1, 1});
    face.SetOffsets({0, 0}, {0, 0});
    Node& texts = Kit::Box(plate, "soloTexts", {kTextWidth, kPlate.y});
    seat.soloTexts.Reset(&texts);
    Label& name = Kit::Text(texts, "soloName", TextRole::Caption, "", {kTextWidth, 36});
    name.GetNode().SetAnchoredPosition({0, 24});
    seat.soloName.Reset(&Kit::AsName(name));
    Label& made = Kit::Text(texts, "soloMB", TextRole::Number, "", {kTextWidth, 48});
    made.GetNode().SetAnchoredPosition({0, -18});
    seat.soloMB.Reset(&made);
    seat.soloPanel.Reset(&plate);
    seat.ResetPanel(seat.player == Player::Opponent1);
}

void BuildPicture(Node& root, TableAvatar& seat) {
    Image& ring = Kit::Panel(root, "avatarLightImg", {kRing, kRing});
    ring.SetTint(Palette("goldLight"));
    ring.GetNode().SetActive(false);
    seat.avatarLightImg.Reset(&ring);
    Image& frame = Kit::Panel(root, "avatarBgImg", {kFrame, kFrame}, PanelKind::Inset);
    seat.avatarBgImg.Reset(&frame);
    Node& picture = Kit::Box(root, "avatarImg", {TableAvatarLayout::kPicture, TableAvatarLayout::kPicture});
    Image& image = picture.AddComponent<Image>();
    image.preserveAspect = true;
    seat.avatarImg.Reset(&image);
    seat.btn.Reset(&picture.AddComponent<Button>());
    // The lesson's seats all show one plain figure, told apart by their labels.
    Node& guide = Kit::Box(root, "guideAvatar", {kFrame, kFrame});
    Kit::Panel(guide, "frame", {kFrame, kFrame}, PanelKind::Inset);
    Kit::Picture(guide, "picture", "guide_avatar.svg", TableAvatarLayout::kPicture);
    guide.SetActive(false);
    seat.guideAvatar.Reset(&guide);
}

void BuildBubble(Node& root, TableAvatar& seat) {
    Node& at = Kit::Box(root, "dialogPos", {0, 0});
    // The bubble rises above its seat, except at the top seat, where above is the window's edge: there
    // it drops towards the table.
    const float reach = kFrame * 0.5f + 64;
    at.SetAnchoredPosition({0, seat.player == Player::Opponent2 ? -reach : reach});
    seat.dialogPos.Reset(&at);
    Node& bubble = Kit::Box(root, "dialogPanel", {208, 80});
    bubble.AddComponent<CanvasGroup>().SetAlpha(0);
    Image& back = Kit::Panel(bubble, "back", {208, 80});
    back.SetSprite(KitArt::Ui("bubble.svg"));
    Label& text = Kit::Text(bubble, "dialogText", TextRole::Heading, "", {184, 64});
    TextStyle style = text.Style();
    style.color = Palette("textDark");
    style.shadowColor = Color::Clear();
    text.SetStyle(style);
    seat.dialogText.Reset(&text);
    seat.dialogPanel.Reset(&bubble);
    bubble.SetLocalScale(0);
}

}  // namespace

TableAvatar& TableAvatarLayout::Build(Node& parent, std::string name, Player seatOf) {
    Node& root = Kit::Box(parent, std::move(name), {kFrame, kFrame});
    // The creation hook reads the parts, so it waits until they are built.
    root.SetActive(false);
    TableAvatar& seat = root.AddComponent<TableAvatar>();
    seat.player = seatOf;
    seat.tableGroup.Reset(&root.AddComponent<CanvasGroup>());
    BuildPlate(root, seat);
    BuildPicture(root, seat);
    Image& token = Kit::Picture(root, "D", "dealer_token.svg", 56);
    token.GetNode().SetAnchoredPosition({kFrame * 0.5f - 8, kFrame * 0.5f - 8});
    token.GetNode().SetActive(false);
    seat.D.Reset(&token.GetNode());
    // Whom the seat holds, named when the lesson introduces the table.
    const char* typeKey = seatOf == Player::Player ? "table_you" : "table_player_type";
    Label& type =
        Kit::Text(root, "playerType", TextRole::Caption, GameBehaviour::Language(typeKey), {200, 36});
    type.GetNode().AddComponent<LocalizeText>().key = typeKey;
    type.GetNode().SetAnchoredPosition({0, -kFrame * 0.5f - 24});
    type.GetNode().AddComponent<CanvasGroup>().SetAlpha(0);
    seat.playerType.Reset(&type.GetNode());
    BuildBubble(root, seat);
    root.SetActive(true);
    return seat;
}

}  // namespace pk
