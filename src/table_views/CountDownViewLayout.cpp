/*
 * Stacks three equal bars in a masked box over a track and hands them to the CountDownView, which
 * slides and fades them. The root is left inactive until a count starts.
 */
#include "table_views/CountDownViewLayout.h"

#include "foundation/kit/Kit.h"
#include "platform/scene/Canvas.h"
#include "platform/ui/Image.h"
#include "table_views/CountDownView.h"

namespace pk {
namespace {

constexpr Vec2 kTrack{CountDownView::kTravel, 24};

Image& AddBar(Node& parent, const char* name, const char* colour) {
    Node& node = Kit::Box(parent, name, kTrack, anchor::Left);
    Image& image = node.AddComponent<Image>();
    image.SetTint(KitStyle::Main().Named(colour));
    image.raycastTarget = false;
    return image;
}

}  // namespace

CountDownView& CountDownViewLayout::Build(Node& parent, std::string name) {
    Node& root = Kit::Box(parent, std::move(name), kTrack);
    CountDownView& timer = root.AddComponent<CountDownView>();
    // Eight units larger than the bars, the track shows as a rim of 4 on each side. It stays
    // outside the mask, which would cut that rim off.
    Kit::Panel(root, "track", kTrack + Vec2(8, 8), PanelKind::Inset).raycastTarget = false;
    Node& clip = Kit::Box(root, "bars", kTrack);
    clip.AddComponent<RectMask>();
    timer.greenImg.Reset(&AddBar(clip, "greenImg", "confirmLight"));
    timer.yellowImg.Reset(&AddBar(clip, "yellowImg", "gold"));
    timer.redImg.Reset(&AddBar(clip, "redImg", "dangerLight"));
    // Matches the alphas of a full bar, where green alone shows.
    timer.yellowImg->SetAlpha(0);
    timer.redImg->SetAlpha(0);
    root.SetActive(false);
    return timer;
}

}  // namespace pk
