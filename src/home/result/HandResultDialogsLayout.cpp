// The special-hand celebrations: an emblem over turning light with sparkles, and for the points
// dialog the emblem bursting into a gold badge with the points.
#include "foundation/kit/KitArt.h"
#include "foundation/widgets/SmallWidgets.h"
#include "home/dialogs/HomeDialogKit.h"
#include "home/result/Celebration.h"
#include "home/result/HandResultDialogs.h"
#include "home/result/MatchEndKit.h"
#include "platform/assets/NodeTemplates.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ParticleSystem.h"

namespace pk {
namespace {

constexpr float kEmblem = 420;
// Sizes both the box that HandClip scales and the rays inside it; the glow takes 0.6 of it, 540
// units.
constexpr float kRays = 900;

// Builds one clip that fills the root. HandClip and its listener share the node that gets
// activated, and the listener is handed out twice: to the clip, which reports to it, and to the
// dialog, which sets its handler.
Node& Clip(Node& root, std::string name, const std::string& picture, float hold,
           Weak<AnimatorListener>& listener) {
    Node& node = Kit::Fill(root, std::move(name));
    HandClip& clip = node.AddComponent<HandClip>();
    AnimatorListener& done = node.AddComponent<AnimatorListener>();
    Node& light = Kit::Box(node, "light", {kRays, kRays});
    Celebration::Rays(light, "rays", kRays).SetAlpha(0.65f);
    Celebration::Glow(light, "glow", kRays * 0.6f);
    Image& emblem = MatchEndKit::Picture(node, "emblem", picture, kEmblem);
    Node& sparks = Kit::Box(node, "sparkles", {0, 0});
    ParticleSystem& burst = Celebration::Sparkles(sparks, "burst");
    // The bursts add up to 40 + 24 = 64. Sparks live at least 0.7 s, so the first burst is still
    // alive when the second fires at 0.3 s, and the default cap of 40 would be too small.
    burst.maxParticles = 80;
    burst.bursts = {{0, 40}, {0.3f, 24}};
    burst.startSpeed = {240, 520};
    burst.lifetime = {0.7f, 1.2f};
    clip.emblem.Reset(&emblem.GetNode());
    clip.lights.Reset(&light);
    clip.particles.Reset(&sparks);
    clip.listener.Reset(&done);
    clip.holdSeconds = hold;
    listener.Reset(&done);
    // It has to be left inactive, because activating the node is what plays the clip.
    node.SetActive(false);
    return node;
}

std::unique_ptr<Node> BuildSettlementAnimDialog() {
    auto root = HomeDialogKit::Root("SettlementAnimDialog");
    SettlementAnimDialog& dialog = root->AddComponent<SettlementAnimDialog>();
    dialog.gin.Reset(&Clip(*root, "gin", "hand_gin.svg", HandClip::kHoldSeconds, dialog.ginAnimListener));
    dialog.knock.Reset(
        &Clip(*root, "knock", "hand_knock.svg", HandClip::kHoldSeconds, dialog.knockAnimListener));
    // The big gin emblem holds for 1.5 * 0.9 = 1.35 s, which makes its clip 2.1 s long.
    dialog.bigGin.Reset(
        &Clip(*root, "bigGin", "hand_big_gin.svg", 1.5f * HandClip::kHoldSeconds, dialog.bigGinAnimListener));
    return root;
}

std::unique_ptr<Node> BuildSpecialPointDialog() {
    auto root = HomeDialogKit::Root("SpecialPointDialog");
    SpecialPointDialog& dialog = root->AddComponent<SpecialPointDialog>();
    Node& sparks = Kit::Box(*root, "particle", {0, 0});
    ParticleSystem& burst = Celebration::Sparkles(sparks, "burst");
    burst.maxParticles = 80;
    // The bursts fall on the picture's pop at 0.5 s and on its change into the badge at 1.5 s.
    // They are plain numbers, so they have to follow kStartWait and kPopSeconds by hand. Together
    // they make 70 sparks, under the cap of 80, and the duration of 1.6 s takes in the second one.
    burst.bursts = {{0.5f, 30}, {1.5f, 40}};
    burst.duration = 1.6f;
    burst.startSpeed = {200, 480};
    dialog.particle.Reset(&burst);
    Node& content = Kit::Box(*root, "rectTransform", {kEmblem, kEmblem});
    dialog.rectTransform.Reset(&content);
    // The three pictures share one spot and start inactive, and Choose wakes the one wanted. Both
    // handles are needed: the node to activate, the Image to tint and fade.
    auto picture = [&](const char* name, const std::string& file, Weak<Node>& go, Weak<Image>& img) {
        Image& image = MatchEndKit::Picture(content, name, file, kEmblem);
        image.GetNode().SetActive(false);
        go.Reset(&image.GetNode());
        img.Reset(&image);
    };
    picture("ginGO", "hand_gin.svg", dialog.ginGO, dialog.ginImg);
    picture("bigGinGO", "hand_big_gin.svg", dialog.bigGinGO, dialog.bigGinImg);
    picture("undercutGO", "hand_undercut.svg", dialog.undercutGO, dialog.undercutImg);
    // The badge stands beside the picture's box, not inside it, so the box growing to 1.4 does not
    // scale the badge too.
    Node& point = Kit::Box(*root, "pointRtf", {320, 160});
    Image& badge = Kit::Panel(point, "pointContainerImg", {320, 160});
    badge.SetSprite(KitArt::Ui("badge_pill_gold.svg"));
    Label& points = MatchEndKit::Text(point, "pointTxt", TextRole::Display, {280, 120});
    // Changing a copy of the label's style keeps whatever else the Display role sets.
    TextStyle dark = points.Style();
    dark.color = KitStyle::Main().Named("textDark");
    dark.size = 88;
    points.SetStyle(dark);
    // This text shows unless something writes to the label through pointTxt.
    points.SetText("+25");
    dialog.pointRtf.Reset(&point);
    dialog.pointContainerImg.Reset(&badge);
    dialog.pointTxt.Reset(&points);
    return root;
}

}  // namespace

// Registration hands over the builder itself rather than a finished tree.
void SettlementAnimDialog::RegisterTemplate() {
    NodeTemplates::Register("SettlementAnimDialog", &BuildSettlementAnimDialog);
}
void SpecialPointDialog::RegisterTemplate() {
    NodeTemplates::Register("SpecialPointDialog", &BuildSpecialPointDialog);
}

}  // namespace pk
