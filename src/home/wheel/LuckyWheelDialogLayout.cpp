// The lucky wheel: the wheel on the left under its pointer, with a rim of chasing lights and
// turning rays behind it; the title, the rule and the spin button on the right; the collect page
// over everything, and the balance at the top right while the prize flies in.
#include <fmt/format.h>

#include "foundation/kit/Kit.h"
#include "foundation/kit/KitArt.h"
#include "foundation/motion/Effects.h"
#include "foundation/widgets/CoinCountView.h"
#include "home/WidthFit.h"
#include "home/dialogs/HomeDialogKit.h"
#include "home/rewards/RewardEffects.h"
#include "home/wheel/LuckyWheelDialog.h"
#include "home/wheel/WheelItem.h"
#include "platform/assets/NodeTemplates.h"
#include "platform/scene/Canvas.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ParticleSystem.h"

namespace pk {
namespace {

// Sizes and places on the 1920-wide stage. The wheel covers x from -800 to 80 and the side column
// from 200 to 840, so 120 units stay free between them. The face is 136 smaller than the rim,
// which leaves a band of 68 all round for the lights.
constexpr float kWheel = 880;
constexpr float kFace = 744;
constexpr Vec2 kWheelAt{-360, -24};
constexpr float kSideX = 520;
constexpr Vec2 kSide{640, 720};
constexpr Vec2 kSpin{440, 128};
constexpr Vec2 kCounter{392, 96};
constexpr float kFlyingCoin = 72;

Sprite WheelArt(const std::string& file) {
    return Sprite::FromSvgFile("art/wheel/" + file);
}

// Adds one wheel picture, centred on its parent unless an offset is given. It takes no taps, so
// that large pictures such as the rays do not block the buttons near them.
Image& Art(Node& parent, std::string name, const std::string& file, Vec2 size, Vec2 offset = {0, 0}) {
    Image& image = Kit::Box(parent, std::move(name), size, anchor::Center, offset).AddComponent<Image>();
    image.SetSprite(WheelArt(file));
    image.raycastTarget = false;
    return image;
}

// Each sector's node is as large as the whole face and turns about its centre. Its parts can
// therefore be placed straight up from the middle, as if for sector 0, and the node's angle
// carries them round.
void BuildSector(Node& face, LuckyWheelDialog& dialog, int i) {
    // Sector i stands 30 i degrees counter-clockwise of the pointer.
    Node& node = Kit::Box(face, fmt::format("sector.{}", i), {kFace, kFace});
    node.SetLocalEulerAngles({0, 0, 30.0f * static_cast<float>(i)});
    WheelItem& item = node.AddComponent<WheelItem>();
    // Sector 0 stands out with a pile in place of a single coin, a larger icon and a golden
    // number.
    Image& coin = Kit::Picture(node, "rewardIcon", i == 0 ? "coin_pile_3.svg" : "coin.svg", i == 0 ? 88 : 64);
    // Measured from the centre, the icon sits at 372 - 96 = 276, the number at 196 and the tick at
    // 236, between the two.
    coin.GetNode().SetAnchoredPosition({0, kFace / 2 - 96});
    item.rewardIcon.Reset(&coin);
    Label& value = Kit::Text(node, "rewardValue", TextRole::Number, "", {160, 56});
    value.GetNode().SetAnchoredPosition({0, kFace / 2 - 176});
    value.SetTint(KitStyle::Main().Named(i == 0 ? "goldLight" : "text"));
    item.rewardValue.Reset(&value);
    Image& mask = Art(node, "mask", "sector.svg", {kFace, kFace});
    mask.SetTint({0.02f, 0.04f, 0.1f, 0.62f});
    item.mask.Reset(&mask.GetNode());
    Node& mark = Kit::Box(node, "collected", {72, 72}, anchor::Center, {0, kFace / 2 - 136});
    Image& tick = mark.AddComponent<Image>();
    tick.SetSprite(KitArt::Ui("tick_disc.svg"));
    tick.raycastTarget = false;
    item.collected.Reset(&mark);
    Image& hit = Art(node, "hitMask", "sector.svg", {kFace, kFace});
    // The wedge starts out clear, so it does not show until something tints it.
    hit.SetTint(Color::Clear());
    item.hitMask.Reset(&hit);
    dialog.items[static_cast<std::size_t>(i)].Reset(&item);
}

void BuildWheel(Node& root, LuckyWheelDialog& dialog) {
    // The rays hang on the stage and not on the container, so the intro's rise and fade leave them
    // alone. That is also why the dialog enlarges them separately on tall screens.
    Node& rays = Art(root, "bgLight", "rays.svg", {1400, 1400}, kWheelAt).GetNode();
    rays.AddComponent<AutoRotate>().speed = 8;
    dialog.bgLight.Reset(&rays);

    Node& container = Kit::Box(root, "wheelContainer", {kWheel, kWheel}, anchor::Center, kWheelAt);
    dialog.wheelGroup.Reset(&container.AddComponent<CanvasGroup>());
    dialog.wheelContainer.Reset(&container);
    Art(container, "rim", "rim.svg", {kWheel, kWheel});
    dialog.lightA.Reset(&Art(container, "lightA", "lights_a.svg", {kWheel, kWheel}));
    dialog.lightB.Reset(&Art(container, "lightB", "lights_b.svg", {kWheel, kWheel}));

    Node& face = Kit::Box(container, "wheelFace", {kFace, kFace});
    Art(face, "face", "face.svg", {kFace, kFace});
    // A child of the face, so it turns with the sectors, and built before them, so it lies under
    // their coins and numbers.
    dialog.winGlow.Reset(&Art(face, "winGlow", "sector_glow.svg", {kFace, kFace}));
    for (int i = 0; i < LuckyWheel::kSegments; ++i) BuildSector(face, dialog, i);
    dialog.wheelFace.Reset(&face);

    // Ring, hub and pointer belong to the container and not to the face, so they stay put while
    // the face spins. The ring waits at scale 0 until a spin sets it off.
    Image& ring = Art(container, "spinEffect", "ring.svg", {kFace * 0.6f, kFace * 0.6f});
    ring.GetNode().SetLocalScale(0);
    dialog.spinEffect.Reset(&ring);
    Art(container, "hub", "hub.svg", {176, 176});
    Image& pointer = Art(container, "pointer", "pointer.svg", {112, 148}, {0, kWheel / 2 - 40});
    // The pivot lies four fifths of the way up, so the pointer swings from near its top when the
    // spin shakes it.
    pointer.GetNode().SetPivot({0.5f, 0.8f});
    dialog.pointer.Reset(&pointer.GetNode());
}

void BuildSide(Node& root, LuckyWheelDialog& dialog) {
    Node& side = Kit::Box(root, "side", kSide, anchor::Center, {kSideX, 0});
    Label& title = HomeDialogKit::KeyText(side, "title", TextRole::Display, "wheel_title", {kSide.x, 120});
    title.GetNode().SetAnchoredPosition({0, 240});
    title.SetTint(KitStyle::Main().Named("goldLight"));
    HomeDialogKit::ShrinkToFit(title);
    Label& hint = HomeDialogKit::KeyText(side, "hint", TextRole::Body, "wheel_hint", {kSide.x - 40, 160});
    hint.GetNode().SetAnchoredPosition({0, 80});

    // The label is left empty because UpdateSpinButton writes it, depending on how the next spin
    // would be paid.
    KitButton spin = Kit::MakeButton(side, "spinBtn", ButtonTone::Gold, "", kSpin);
    spin.node.SetAnchoredPosition({0, -120});
    dialog.spinBtn.Reset(&spin.button);
    dialog.spinTxt.Reset(&spin.label);
    Image& video = Kit::Icon(spin.node, "videoIcon", "video", 56, KitStyle::Main().Named("textDark"));
    // The icon's centre falls at -220 + 56 = -164, which leaves 28 units between its left side and
    // the button's edge.
    video.GetNode().SetAnchoredPosition({-kSpin.x / 2 + 56, 0});
    dialog.spinVideoIcon.Reset(&video.GetNode());
    // A rate of 0 gives no steady stream and also a cap of 0. The burst and the new cap of 18
    // below turn the endless twinkle into a single puff for each Play().
    ParticleSystem& sparks =
        RewardEffects::Sparkles(spin.node, "spinParticles", {kSpin.x + 40, kSpin.y + 40}, 0);
    sparks.looping = false;
    sparks.playOnActivate = false;
    sparks.bursts = {{0, 18}};
    sparks.duration = 0.2f;
    sparks.maxParticles = 18;
    dialog.spinParticles.Reset(&sparks);
    Label& tickets = Kit::Text(side, "ticketTxt", TextRole::Caption, "", {kSide.x, 48});
    tickets.GetNode().SetAnchoredPosition({0, -232});
    dialog.ticketTxt.Reset(&tickets);
}

void BuildCollectPage(Node& root, LuckyWheelDialog& dialog) {
    Node& page = Kit::Fill(root, "collectPage");
    dialog.collectPage.Reset(&page);
    Image& dark = Kit::Dim(page, "pageBackdrop");
    // Takes the taps, so the wheel's buttons behind the open page cannot be pressed.
    dark.raycastTarget = true;
    dialog.pageBackdrop.Reset(&dark);
    Art(page, "rays", "rays.svg", {1100, 1100}, {0, 40}).GetNode().AddComponent<AutoRotate>().speed = 14;
    RewardEffects::Sparkles(page, "coinParticles", {900, 600}, 16);
    // Finds the emitter made on the line before by its name, so the two strings have to stay the
    // same.
    dialog.coinParticles.Reset(page.Find("coinParticles")->GetComponent<ParticleSystem>());

    Node& title = Kit::Box(page, "titleGroup", {1200, 120}, anchor::Center, {0, 300});
    dialog.titleGroup.Reset(&title.AddComponent<CanvasGroup>());
    // The outer box fades and the inner holder moves. OpenCoinPage can slide the holder from 100
    // to 0 without knowing that the title itself sits at 300. The collect button further down is
    // built the same way.
    dialog.titleGroupNode.Reset(&Kit::Box(title, "holder", {1200, 120}));
    Label& prize = Kit::Text(*dialog.titleGroupNode.Get(), "prizeTxt", TextRole::Display, "", {1200, 120});
    prize.SetTint(KitStyle::Main().Named("goldLight"));
    HomeDialogKit::ShrinkToFit(prize);
    dialog.prizeTxt.Reset(&prize);

    // The pile, the number and the burst share this node, so scaling it brings them in or hides
    // them together. Its position is also where the flying coins start.
    Node& coin = Kit::Box(page, "bigCoin", {360, 360}, anchor::Center, {0, 40});
    Kit::Picture(coin, "pile", "coin_pile_4.svg", 300);
    Label& number = Kit::Text(coin, "rewardNumTxt", TextRole::Display, "", {420, 96});
    number.GetNode().SetAnchoredPosition({0, -188});
    number.SetTint(KitStyle::Main().Named("goldLight"));
    dialog.rewardNumTxt.Reset(&number);
    dialog.bigCoin.Reset(&coin);
    dialog.pageParticles.Reset(&RewardEffects::CoinBurst(coin, "pageParticles", 36));

    Node& text = Kit::Box(page, "collectTextGroup", {480, 120}, anchor::Center, {0, -300});
    dialog.collectTextGroup.Reset(&text.AddComponent<CanvasGroup>());
    dialog.collectTextNode.Reset(&Kit::Box(text, "holder", {480, 120}));
    KitButton collect =
        Kit::MakeButton(*dialog.collectTextNode.Get(), "collectBtn", ButtonTone::Green, "", {400, 112});
    HomeDialogKit::Localise(collect, "wheel_collect_btn");
    dialog.collectBtn.Reset(&collect.button);
}

void BuildBalance(Node& root, LuckyWheelDialog& dialog) {
    // The bar is both counter and topBar, so hiding the one hides the other.
    CoinCountView& coins = HomeDialogKit::BalanceBar(root, kCounter, {-168, -28});
    dialog.coinNums.Reset(&coins);
    dialog.topBar.Reset(&coins.GetNode());
}

// Coins the size of the balance's icon, each with a glitter about it, above everything else.
void BuildFlyingCoins(Node& root, LuckyWheelDialog& dialog) {
    Node& layer = Kit::Fill(root, "flyingCoins");
    for (int c = 0; c < LuckyWheelDialog::kFlyingCoins; ++c) {
        Node& holder = Kit::Box(layer, fmt::format("coin.{}", c), {kFlyingCoin, kFlyingCoin});
        Kit::Picture(holder, "coin", "coin.svg", kFlyingCoin);
        RewardEffects::Sparkles(holder, "trail", {kFlyingCoin, kFlyingCoin}, 16);
        // Hidden from the start; FlyCoin shows a holder at launch and hides it again on landing.
        holder.SetActive(false);
        dialog.flyingCoins[static_cast<std::size_t>(c)].Reset(&holder);
    }
    // Along the line as the square of the time, which under the move's own easing out gives an
    // even pace; bowed out to the side in the middle; a coin half again as large as the icon as it
    // leaves the pile, the icon's size as it lands.
    dialog.xOfT = AnimationCurve({{0, 0, 0, 0}, {1, 1, 2, 0}});
    // Zero at both ends, so the bend of at most about 0.22 does not shift the start or the landing
    // point.
    dialog.yOfT = AnimationCurve({{0, 0, 0.9f, 0.9f}, {0.45f, 0.22f, 0, 0}, {1, 0, -0.6f, -0.6f}});
    // Values are a third of the real scale. They give 1.5, then 1.65 at 35 % of the flight, then
    // 1: a 72 unit coin measures 108, about 119 and 72.
    dialog.coinScaleCurve = AnimationCurve({{0, 0.5f, 0, 0}, {0.35f, 0.55f, 0, 0}, {1, 1.0f / 3, -0.4f, 0}});
}

// The order of the calls is the order of the layers. The collect page comes after the close button
// and so covers it, while the balance and the flying coins come later still and stay visible above
// the page.
std::unique_ptr<Node> BuildLuckyWheelDialog() {
    auto root = HomeDialogKit::Root("LuckyWheelDialog");
    LuckyWheelDialog& dialog = root->AddComponent<LuckyWheelDialog>();
    Image& dark = Kit::Dim(*root, "backdrop");
    dark.raycastTarget = true;
    dialog.backdrop.Reset(&dark);
    // The wheel and its side share one 1920-wide stage that narrows with the window.
    Node& stage = Kit::Box(*root, "stage", kit::kDesignSize);
    stage.AddComponent<WidthFit>();
    BuildWheel(stage, dialog);
    BuildSide(stage, dialog);
    Button& close = Kit::IconButton(*root, "defaultCloseBtn", "close");
    Kit::Place(close.GetNode(), anchor::TopRight, {-40, -32}, {kit::kMinTouch, kit::kMinTouch});
    dialog.defaultCloseBtn.Reset(&close);
    BuildCollectPage(*root, dialog);
    BuildBalance(*root, dialog);
    BuildFlyingCoins(*root, dialog);
    // Shown only while a prize is on its way.
    for (const Weak<Node>& hidden : {dialog.collectPage, dialog.topBar})
        if (Node* node = hidden.Get()) node->SetActive(false);
    // BuildWheel has just filled this handle, so it is used without a check.
    dialog.winGlow.Get()->GetNode().SetActive(false);
    return root;
}

}  // namespace

void LuckyWheelDialog::RegisterTemplate() {
    // Hands over the builder, not a finished dialog, so nothing is built at this point. It has to
    // run before the dialog is asked for by this name.
    NodeTemplates::Register("LuckyWheelDialog", &BuildLuckyWheelDialog);
}

}  // namespace pk
