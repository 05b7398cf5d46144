#include "foundation/widgets/RewardFlight.h"

#include <algorithm>

#include "foundation/motion/PathTweens.h"
#include "platform/tween/Tweens.h"

namespace pk {

int RewardFlight::IconsFor(std::int64_t amount, std::int64_t per) {
    return static_cast<int>(std::clamp<std::int64_t>(amount / per, 1, kMaxIcons));
}

void RewardFlight::Fly(Node& layer, Node& icon, const Node& start, int icons,
                       std::function<void()> onFirstLanded) {
    const Vec3 from = layer.InverseTransformPoint(start.WorldPosition());
    const Vec3 to = layer.InverseTransformPoint(icon.WorldPosition());
    const Vec2 targetSize = icon.SizeDelta();
    // The corner above the start pulls the line into an arc that rises first and lands level.
    BsrPath3PointsBuild builder(kPathSegments);
    builder.UpdatePath({from, Vec3{from.x, to.y, to.z}, to});
    for (int i = 0; i < icons; ++i) {
        Node& copy = layer.AddChild(icon.Clone());
        copy.SetName("flyingIcon");
        copy.SetAnchor({0.5f, 0.5f});
        copy.SetSizeDelta(start.SizeDelta());
        copy.SetLocalPosition(from);
        Weak<Node> flying(&copy);
        auto landed = i == 0 ? onFirstLanded : std::function<void()>{};
        auto seq = Tweens::Sequence();
        seq.AppendInterval(static_cast<float>(i) * kIconDelay)
            .Append(Tweens::Path(copy, builder.GetPath(), kFlightSeconds))
            .Join(Tweens::Size(copy, targetSize, kFlightSeconds))
            .OnComplete([flying, landed] {
                if (Node* node = flying.Get()) node->Destroy();
                if (landed) landed();
            })
            .SetUnscaled();
    }
}

}  // namespace pk
