/*
 * Sends clones of a target icon from where the reward was shown to the icon itself. Both Fly
 * overloads hand each copy to FlyOne with a running index that sets its start delay. Copy 0 starts
 * first and, as the flights last equally long, lands first, so it carries the callback.
 */
#include "foundation/widgets/RewardFlight.h"

#include <algorithm>

#include "foundation/motion/PathTweens.h"
#include "platform/tween/Tweens.h"

namespace pk {

int RewardFlight::IconsFor(std::int64_t amount, std::int64_t per) {
    // Whole division, then clamped: 250 per 100 gives 2, 30 per 100 gives 0 and is raised to 1,
    // 900 per 100 gives 9 and is cut to 5. `per` must not be zero.
    return static_cast<int>(std::clamp<std::int64_t>(amount / per, 1, kMaxIcons));
}

void RewardFlight::Fly(Node& layer, Node& icon, const Node& start, int icons,
                       std::function<void()> onFirstLanded) {
    for (int i = 0; i < icons; ++i) FlyOne(layer, icon, start, i, i == 0 ? onFirstLanded : nullptr);
}

void RewardFlight::Fly(Node& layer, Node& icon, const std::vector<const Node*>& starts,
                       std::function<void()> onFirstLanded) {
    // The first icon that flies brings the landing; with none to fly it comes at once.
    const int icons = static_cast<int>(std::min<std::size_t>(starts.size(), kMaxIcons));
    int flown = 0;
    for (int i = 0; i < icons; ++i) {
        // A null start still uses up one of the kMaxIcons places, but flown does not advance, so
        // the delays have no gap.
        if (!starts[i]) continue;
        FlyOne(layer, icon, *starts[i], flown, flown == 0 ? onFirstLanded : nullptr);
        ++flown;
    }
    if (flown == 0 && onFirstLanded) onFirstLanded();
}

void RewardFlight::FlyOne(Node& layer, Node& icon, const Node& start, int index,
                          std::function<void()> landed) {
    const Vec3 from = layer.InverseTransformPoint(start.WorldPosition());
    const Vec3 to = layer.InverseTransformPoint(icon.WorldPosition());
    // The corner above the start pulls the line into an arc that rises first and lands level.
    BsrPath3PointsBuild builder(kPathSegments);
    builder.UpdatePath({from, Vec3{from.x, to.y, to.z}, to});
    Node& copy = layer.AddChild(icon.Clone());
    copy.SetName("flyingIcon");
    copy.SetAnchor({0.5f, 0.5f});
    copy.SetSizeDelta(start.SizeDelta());
    copy.SetLocalPosition(from);
    // Held weakly, so a copy that went before its flight ended is not destroyed again.
    Weak<Node> flying(&copy);
    auto seq = Tweens::Sequence();
    seq.AppendInterval(static_cast<float>(index) * kIconDelay)
        .Append(Tweens::Path(copy, builder.GetPath(), kFlightSeconds))
        .Join(Tweens::Size(copy, icon.SizeDelta(), kFlightSeconds))
        .OnComplete([flying, landed = std::move(landed)] {
            if (Node* node = flying.Get()) node->Destroy();
            if (landed) landed();
        })
        .SetUnscaled();
}

}  // namespace pk
