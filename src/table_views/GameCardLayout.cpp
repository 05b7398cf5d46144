/*
 * Assembles a card's nodes and stores weak references to the parts in the GameCard component,
 * which later shows, fades and swaps them. Build creates that component first, because the helpers
 * write into it, and then adds the children in drawing order. Parts needed only at times are left
 * inactive, except the suit badges, which wait at alpha 0.
 */
#include "table_views/GameCardLayout.h"

#include "platform/scene/Canvas.h"
#include "platform/text/TextStyle.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/MeshImage.h"
#include "table_views/CardArt.h"
#include "table_views/CardLook.h"
#include "table_views/FlipMesh.h"
#include "table_views/GameCard.h"

namespace pk {
namespace {

using L = CardLook;

// Touch is off unless asked for: the overlays lie over the card picture and would otherwise take
// the press meant for it.
Image& AddPicture(Node& parent, const char* name, const Sprite& sprite, Vec2 size, bool touch = false) {
    Node& node = parent.AddChild(name);
    node.SetSizeDelta(size);
    Image& image = node.AddComponent<Image>();
    image.SetSprite(sprite);
    image.raycastTarget = touch;
    return image;
}

MeshImage& AddMesh(Node& parent, const char* name, float turnY) {
    Node& node = parent.AddChild(name);
    node.SetSizeDelta({L::kCardWidth, L::kCardHeight});
    node.SetLocalEulerAngles({0, turnY, 0});
    MeshImage& mesh = node.AddComponent<MeshImage>();
    mesh.raycastTarget = false;
    mesh.cullBackFace = true;
    return mesh;
}

// Two flat pictures stand back to back, the front turned by 180 degrees. As both cull their back
// face, a turning card shows one or the other. The front holds back art until a flip gives it the
// bound card's face.
void AddFlipPictures(Node& view, GameCard& card) {
    Image& back = AddPicture(view, "backImg", CardArt::Back(), {L::kCardWidth, L::kCardHeight});
    back.cullBackFace = true;
    Image& front = AddPicture(view, "frontImg", CardArt::Back(), {L::kCardWidth, L::kCardHeight});
    front.cullBackFace = true;
    front.GetNode().SetLocalEulerAngles({0, 180, 0});
    card.backImg.Reset(&back);
    card.frontImg.Reset(&front);
    back.GetNode().SetActive(false);
    front.GetNode().SetActive(false);

    Node& meshNode = view.AddChild("flipMesh");
    meshNode.SetSizeDelta({L::kCardWidth, L::kCardHeight});
    FlipMesh& flip = meshNode.AddComponent<FlipMesh>();
    flip.back.Reset(&AddMesh(meshNode, "back", 0));
    flip.face.Reset(&AddMesh(meshNode, "face", 180));
    card.flipMesh.Reset(&flip);
    // Hiding this one node hides both meshes, so a flip has a single switch.
    meshNode.SetActive(false);
}

void AddBadges(Node& view, GameCard& card) {
    // The four badges share a name and a place; the array index tells them apart and must match
    // the index of the card's suit.
    for (int suit = 0; suit < 4; ++suit) {
        Image& badge =
            AddPicture(view, "suitImg", CardArt::Part("suit_badge_" + std::to_string(suit)), {64, 64});
        badge.GetNode().SetAnchoredPosition({0, 36});
        badge.SetAlpha(0);
        card.suitImgs[suit].Reset(&badge);
    }
}

void AddStockCount(Node& view, GameCard& card) {
    Image& plate = AddPicture(view, "stockRemain", CardArt::Part("stock_count"), {72, 44});
    plate.GetNode().SetAnchoredPosition({0, L::kCardHeight * 0.5f + 34});
    Node& textNode = plate.GetNode().AddChild("stockRemainTxt");
    textNode.SetAnchors({0, 0}, {1, 1});
    textNode.SetOffsets({0, 0}, {0, 0});
    Label& text = textNode.AddComponent<Label>();
    TextStyle style;
    style.size = 28;
    style.bold = true;
    text.SetStyle(style);
    card.stockRemainTxt.Reset(&text);
    // The card keeps a reference to the label, but it is the plate above it that is switched off,
    // so activating the label alone shows nothing.
    plate.GetNode().SetActive(false);
}

}  // namespace

GameCard& GameCardLayout::Build(Node& parent) {
    Node& view = parent.AddChild("card");
    view.SetSizeDelta({L::kCardWidth, L::kCardHeight});
    GameCard& card = view.AddComponent<GameCard>();
    card.cg.Reset(&view.AddComponent<CanvasGroup>());

    const Vec2 halo{L::kHaloWidth, L::kHaloHeight};
    card.shadowImg.Reset(&AddPicture(view, "shadowImg", CardArt::Part("shadow"), halo));
    card.lieShadowImg.Reset(&AddPicture(view, "lieShadowImg", CardArt::Part("lie_shadow"), halo));
    card.lieShadowImg->GetNode().SetActive(false);
    Image& face = AddPicture(view, "cardImg", CardArt::Back(), {L::kCardWidth, L::kCardHeight}, true);
    face.rasterScale = 1.5f;
    card.cardImg.Reset(&face);
    AddFlipPictures(view, card);
    card.hintImg.Reset(&AddPicture(view, "hintImg", CardArt::Part("hint"), halo));
    card.hintImg->GetNode().SetActive(false);
    card.frontHintImg.Reset(
        &AddPicture(view, "frontHintImg", CardArt::Part("front_hint"), {L::kCardWidth, L::kCardHeight}));
    card.frontHintImg->GetNode().SetActive(false);
    AddBadges(view, card);
    AddStockCount(view, card);

    view.SetLocalScale(L::PlayerScale());
    view.SetActive(false);
    return card;
}

}  // namespace pk
