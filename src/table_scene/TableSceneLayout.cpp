/*
 * Assembles the table from the bottom up: a camera canvas with the felt, the trick's light and the
 * logo, two nested canvases for table and hand, then an overlay canvas with the display and the
 * hint banner. Small builders each make one piece and return its node or component, and Build
 * wires those results into the pose component and the scene component on the root. The root stays
 * inactive throughout, so the wiring is complete before anything is shown. PoseSeats comes last,
 * because it reads panels and a token position that the display's own build has to set first.
 */
#include "table_scene/TableSceneLayout.h"

#include "foundation/kit/Kit.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "table_scene/HudSeatLayout.h"
#include "table_scene/SingleGameScene.h"
#include "table_scene/SingleGameSceneUI.h"
#include "table_scene/SingleGameSceneUILayout.h"
#include "table_views/CardPanelSizeCtrl.h"
#include "table_views/FirstCardPanel.h"
#include "table_views/GameCardFollowManager.h"
#include "table_views/GameHint.h"
#include "table_views/TableAvatar.h"
#include "table_views/TablePointAnchor.h"
#include "table_views/TableScale.h"

namespace pk {
namespace {

// The banner shows in the gap between the trick and the hand, so that it covers neither; it is
// tall enough for two lines of Urdu, whose letters reach far above and below their line.
constexpr Vec2 kHintSize{960, 136};
constexpr float kHintY = -220;
// The y part is also the height given to the main text box when it is built; the height for a text
// without a sub line is the whole banner's, 136.
constexpr Vec2 kHintTextSpot{30, 72};
constexpr float kHintSubY = -36;
// These orders are compared within the "Game" sorting layer: the hand's 3 draws over the table's
// 1, whatever the order of the nodes in the tree.
constexpr int kTableOrder = 1;
constexpr int kHandOrder = 3;
constexpr Vec2 kLogoSize{560, 178};
constexpr Vec2 kLogoOffset{0, 40};
constexpr float kLogoAlpha = 0.1f;
// The warm pool of light that the lamp above the table throws on the trick.
constexpr Vec2 kTrickLightSize{1040, 600};
constexpr Vec2 kTrickLightOffset{0, 30};
constexpr float kTrickLightAlpha = 0.14f;
constexpr Vec2 kFirstCardSize{160, 224};

// Anchors at the parent's corners with zero offsets make the node fill the parent and follow its
// size, so a position inside one stretched panel means the same spot in a sibling panel.
Node& Stretched(Node& parent, const char* name) {
    Node& node = parent.AddChild(name);
    node.SetAnchors({0, 0}, {1, 1});
    node.SetOffsets({0, 0}, {0, 0});
    return node;
}

// Without overrideSorting a nested canvas takes its parent's place in the draw order, and the
// order passed here would have no effect.
Node& NestedCanvas(Node& parent, const char* name, int order) {
    Node& node = Stretched(parent, name);
    Canvas& canvas = node.AddComponent<Canvas>();
    canvas.overrideSorting = true;
    canvas.SetSortingLayer("Game");
    canvas.SetSortingOrder(order);
    return node;
}

// The eye stands back by the same distance as the canvas plane lies in front of it, so the plane
// falls on the root's own z of 0. Read as a vertical angle, 56.7 degrees at distance 1000 spans 2
// * 1000 * tan(28.35), about 1079 units, which matches the felt's height of 1080. Change the
// distance or the angle only together with the other, or the felt no longer fills the view.
Node& CameraCanvas(Node& root, const char* name) {
    Node& node = root.AddChild(name);
    node.AddComponent<CanvasScaler>();
    Canvas& canvas = node.AddComponent<Canvas>();
    canvas.mode = Canvas::Mode::Camera;
    canvas.SetSortingLayer("Game");
    Node& eye = root.AddChild(std::string(name) + "Camera");
    eye.SetLocalPosition({0, 0, -TableSceneLayout::kCameraDistance});
    Camera& camera = eye.AddComponent<Camera>();
    camera.fieldOfView = TableSceneLayout::kFieldOfView;
    canvas.camera.Reset(&camera);
    canvas.planeDistance = TableSceneLayout::kCameraDistance;
    return node;
}

// Sets neither mode nor camera, so the canvas keeps its default mode and does not depend on the
// table's eye.
Node& OverlayCanvas(Node& root, const char* name, const char* layer, int order) {
    Node& node = root.AddChild(name);
    node.AddComponent<CanvasScaler>();
    Canvas& canvas = node.AddComponent<Canvas>();
    canvas.SetSortingLayer(layer);
    canvas.SetSortingOrder(order);
    return node;
}

// The rest position and size handed to the hint repeat those of its box, so both must come from
// the same constants. The component sits on the holder, which stays active, and only the banner
// below it is switched off; the hint can therefore still run while nothing shows.
GameHint& BuildHint(Node& canvas) {
    Node& holder = Kit::Box(canvas, "gameHint", kHintSize, anchor::Center, {0, kHintY});
    GameHint& hint = holder.AddComponent<GameHint>();
    hint.restPosition = {0, kHintY};
    hint.restWidth = kHintSize.x;
    hint.restHeight = kHintSize.y;
    Node& banner = Kit::Box(holder, "trans", kHintSize);
    hint.trans.Reset(&banner);
    hint.cg.Reset(&banner.AddComponent<CanvasGroup>());
    Kit::Panel(banner, "bg", kHintSize, PanelKind::Raised);
    // The 48 taken off the width leaves 24 units free at each side of a centred text: 960 - 48 =
    // 912.
    Label& text = Kit::Text(banner, "text", TextRole::Heading, "", {kHintSize.x - 48, kHintTextSpot.y});
    hint.textSpotWithSub = kHintTextSpot;
    hint.textHeightAlone = kHintSize.y;
    hint.text.Reset(&text);
    Label& sub = Kit::Text(banner, "subInfo", TextRole::Body, "", {kHintSize.x - 48, 60});
    sub.GetNode().SetAnchoredPosition({0, kHintSubY});
    hint.subInfo.Reset(&sub);
    banner.SetActive(false);
    return hint;
}

// The game's mark, pressed faintly into the felt where the tricks are played.
Image& BuildLogo(Node& felt) {
    // No sprite is set here; Build hands the logo's sprites to the scene together with this image.
    // Keeping the aspect prevents a sprite of another shape from being stretched to 560 by 178,
    // and with raycastTarget off the mark takes no taps.
    Node& node = Kit::Box(felt, "tableLogo", kLogoSize, anchor::Center, kLogoOffset);
    Image& logo = node.AddComponent<Image>();
    logo.preserveAspect = true;
    logo.raycastTarget = false;
    logo.SetTint(Color(1, 1, 1, kLogoAlpha));
    return logo;
}

// The panel under the trick: its background is the light on the felt; its card stays hidden.
FirstCardPanel& BuildFirstCardPanel(Node& felt) {
    Node& node = Kit::Box(felt, "firstCardPanel", kTrickLightSize, anchor::Center, kTrickLightOffset);
    FirstCardPanel& panel = node.AddComponent<FirstCardPanel>();
    Image& light = node.AddComponent<Image>();
    light.raycastTarget = false;
    light.SetTint(Color(1, 1, 1, kTrickLightAlpha));
    panel.cardPanelBg.Reset(&light);
    // Both entries are the same glow, so the light looks alike whichever of the two the panel
    // picks.
    const Sprite glow = KitArt::Ui("glow_gold.svg");
    panel.cardPanelSprites = {glow, glow};
    Node& card = node.AddChild("cardCanvasGroup");
    card.SetSizeDelta(kFirstCardSize);
    panel.cardCanvasGroup.Reset(&card.AddComponent<CanvasGroup>());
    Image& face = card.AddComponent<Image>();
    face.raycastTarget = false;
    face.SetEnabled(false);
    panel.cardImage.Reset(&face);
    return panel;
}

// The pose stands the seat panels on the display's seat anchors, and the human's dealer token back
// where it rests on his panel.
void PoseSeats(TablePointAnchor& pose, SingleGameSceneUI& hud) {
    // Without a seat layout on the display's own node the pose gets no seats, no token spot and no
    // link back from the layout.
    HudSeatLayout* places = hud.GetNode().GetComponent<HudSeatLayout>();
    if (!places) return;
    // One index runs over both lists, so seatAnchors needs at least as many entries as seats.
    for (std::size_t i = 0; i < places->seats.size(); ++i) {
        TableAvatar* seat = places->seats[i].Get();
        Node* place = places->seatAnchors[i].Get();
        // A pair with either half missing is dropped whole. That keeps avatars and avatarPos in
        // step: entry n of one belongs to entry n of the other, though n need not be the seat's
        // index in the layout.
        if (!seat || !place) continue;
        pose.avatars.emplace_back(&seat->GetNode());
        pose.avatarPos.emplace_back(place);
    }
    // An empty marker node records where the token sits now, so this has to run before anything
    // moves the token. As a child of the human's panel the marker travels with the panel when the
    // pose shifts it.
    if (TableAvatar* human = hud.GetAvatar(Player::Player); human && human->D) {
        Node& rest = human->GetNode().AddChild("playerDPos");
        rest.SetAnchor(human->D->AnchorMin());
        rest.SetAnchoredPosition(human->D->AnchoredPosition());
        pose.playerD = human->D;
        pose.playerDPos.Reset(&rest);
    }
    places->pose.Reset(&pose);
}

}  // namespace

SingleGameScene& TableSceneLayout::Build(Scene& scene, std::string name) {
    Node& root = scene.AddRoot(std::move(name));
    // Switched off before the first component is added: an active root could start components
    // whose references are still empty.
    root.SetActive(false);

    Node& table = CameraCanvas(root, "TableCanvas");
    Node& felt = table.AddChild("tableBg");
    felt.SetSizeDelta({kFeltWidth, kFeltHeight});
    felt.AddComponent<Image>().SetSprite(Sprite::FromSvgFile("art/table.svg"));
    // Added before the logo, so the light is the earlier sibling and the mark lies over it.
    FirstCardPanel& firstCard = BuildFirstCardPanel(felt);
    Image& logo = BuildLogo(felt);
    Node& onTable = NestedCanvas(table, "onTableCardsCanvas", kTableOrder);
    // On a window narrower than 2:1 the side seats stand closer in; the cards on the table draw
    // together and a little smaller to keep clear of them.
    onTable.AddComponent<TableScale>();
    Node& cardPanel = Stretched(onTable, "cardPanel");
    Node& spadeBroken = Stretched(onTable, "spadeBrokenCardPanel");
    // The panel of a spade-breaking card covers the card panel however the table is posed.
    cardPanel.AddComponent<CardPanelSizeCtrl>().followRtfs.emplace_back(&spadeBroken);
    Node& onHand = NestedCanvas(table, "onHandCardsCanvas", kHandOrder);
    Node& handPanel = Stretched(onHand, "playerCardPanel");

    Node& hudCanvas = OverlayCanvas(root, "HudCanvas", "UI", 0);
    SingleGameSceneUI& hud = SingleGameSceneUILayout::Build(hudCanvas);
    // Built after the display on the same canvas, which makes the banner the later sibling of the
    // display's panels.
    GameHint& hint = BuildHint(hudCanvas);

    TablePointAnchor& pose = root.AddComponent<TablePointAnchor>();
    pose.tableBg.Reset(&felt);
    pose.cardPanel.Reset(&cardPanel);
    pose.spadeBrokenCardPanel.Reset(&spadeBroken);
    root.AddComponent<GameCardFollowManager>();

    SingleGameScene& gameScene = root.AddComponent<SingleGameScene>();
    gameScene.cardPanel.Reset(&cardPanel);
    gameScene.tableLogo.Reset(&logo);
    gameScene.LogoSprites = {Sprite::FromSvgFile("art/logo.svg")};
    // Panel and placeholder are one and the same node here, so whatever moves or resizes one does
    // so to the other.
    gameScene.playerCardPanel.Reset(&handPanel);
    gameScene.playerCardPanelPlaceHolder.Reset(&handPanel);
    gameScene.spadeBrokenCardParent.Reset(&spadeBroken);
    gameScene.onHandCardsCanvas.Reset(&onHand);
    gameScene.onTableCardsCanvas.Reset(&onTable);
    // Taken while the canvas is still where it was built. The reshuffle slides the hand down
    // relative to this value, and reading it later could record a canvas that is halfway through
    // its slide.
    gameScene.handCanvasRest = onHand.LocalPosition();
    gameScene.singleGameSceneUI = &hud;
    gameScene.gameHint.Reset(&hint);
    gameScene.tablePointAnchor.Reset(&pose);
    gameScene.firstCardPanel.Reset(&firstCard);
    // A seat without an avatar leaves its entry empty.
    for (int seat = 0; seat < 4; ++seat)
        if (TableAvatar* avatar = hud.GetAvatar(Seat(seat)))
            gameScene.playerAvatarCanvas[seat].Reset(&avatar->GetNode());
    PoseSeats(pose, hud);
    return gameScene;
}

}  // namespace pk
