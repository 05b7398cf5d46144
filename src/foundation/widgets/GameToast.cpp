/*
 * Runs a message through fade-in, stay and fade-out. ShowMsg starts the fade-in and schedules
 * HideMsg, which fades out and then deactivates the message node. Image and label are each
 * optional, and the timing stays the same without them.
 */
#include "foundation/widgets/GameToast.h"

#include "foundation/base/GameContextLinks.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace pk {

void GameToast::OnCreate() {
    GameContextLinks::SetToast(this);
}

Image* GameToast::Background() const {
    return msgObj ? msgObj->GetComponent<Image>() : nullptr;
}

void GameToast::ShowMsg(const std::string& txt, float duration) {
    // The earlier message's pending hide and fade-out must stop first, or they would hide the new
    // one early.
    hideRoutine_ = SafeStopRoutine(hideRoutine_);
    SafeKill(hideTween_);
    Image* background = Background();
    Label* label = msgTxt.Get();
    if (label) label->SetText(txt);
    if (background) background->SetAlpha(0);
    if (label) label->SetAlpha(0);

    Weak<Node> obj = msgObj;
    auto show = Tweens::Sequence().SetUnscaled().SetOwner(GetLifetime());
    show.OnStart([obj] { SafeActive(obj.Get(), true); });
    if (background) show.Join(Tweens::Fade(*background, kBackgroundAlpha, kFadeSeconds));
    if (label) show.Join(Tweens::Fade(*label, 1, kFadeSeconds));
    if (!background && !label) show.AppendInterval(kFadeSeconds);
    // The stay is counted from this call and includes the fade-in: with duration 2 the fade-out
    // starts at 2 seconds and ends at 2.5.
    hideRoutine_ = DelayInvokeRealtime(duration, [this] { HideMsg(); });
}

void GameToast::HideMsg() {
    hideRoutine_ = {};
    Image* background = Background();
    Label* label = msgTxt.Get();
    Weak<Node> obj = msgObj;
    hideTween_ = Tweens::Sequence().SetUnscaled().SetOwner(GetLifetime());
    if (background) hideTween_.Join(Tweens::Fade(*background, 0, kFadeSeconds));
    if (label) hideTween_.Join(Tweens::Fade(*label, 0, kFadeSeconds));
    if (!background && !label) hideTween_.AppendInterval(kFadeSeconds);
    // The node is switched off only after the fade, so ShownText still returns the message while
    // it fades out.
    hideTween_.OnComplete([obj] { SafeActive(obj.Get(), false); });
}

std::string GameToast::ShownText() const {
    if (!msgObj || !msgObj->ActiveInHierarchy() || !msgTxt) return {};
    return msgTxt->Text();
}

}  // namespace pk
