/*
 * Runs the two special-hand celebrations on unscaled time. In the first, a Show call activates a
 * clip's node, HandClip plays its sequence and tells its listener, and the dialog dismisses itself
 * after a short wait. In the second, a Set call picks the picture, and OnBegin then plays one
 * timeline that ends in Dismiss. The Set call has to come before OnBegin, which reads the chosen
 * picture once. Missing parts are skipped, so the sequences still reach their end.
 */
#include "home/result/HandResultDialogs.h"

#include "foundation/widgets/SmallWidgets.h"
#include "home/result/Celebration.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ParticleSystem.h"

namespace pk {

// The clip: the emblem bursts in over its turning light with a shower of sparkles, holds, and
// settles; then it reports its end.
void HandClip::OnActivate() {
    Node* picture = emblem.Get();
    Node* light = lights.Get();
    // Emblem and light are shrunk to nothing before the tweens are made, so neither shows at full
    // size before it pops in.
    if (picture) picture->SetLocalScale(0.0f);
    if (light) light->SetLocalScale(0.0f);
    if (Node* sparks = particles.Get()) Celebration::Play(*sparks);
    Weak<AnimatorListener> report = listener;
    clip_ = Tweens::Sequence();
    if (picture) clip_.Append(Tweens::Scale(*picture, 1, kPopSeconds).SetEase(Ease::OutBack));
    // Join runs the light's growth beside the emblem's instead of after it.
    if (light) clip_.Join(Tweens::Scale(*light, 1, kPopSeconds).SetEase(Ease::OutBack));
    // With the default hold a clip lasts 0.45 + 0.9 + 0.3 = 1.65 s before it reports.
    clip_.AppendInterval(holdSeconds);
    if (picture) clip_.Append(Tweens::Scale(*picture, 0.9f, kOutSeconds).SetEase(Ease::InOutSine));
    clip_
        .AppendCallback([report] {
            if (AnimatorListener* l = report.Get()) l->OnAnimationFinished();
        })
        .SetOwner(GetNode().GetLifetime())
        .SetUnscaled();
}

void HandClip::OnDeactivate() {
    // A clip switched off midway should not go on to report its end. Activating it again builds a
    // new sequence from scale zero.
    clip_.Kill();
}

void SettlementAnimDialog::OnCreate() {
    // All three listeners lead to one handler, as the dialog closes the same way whichever clip
    // ran.
    for (AnimatorListener* l : {ginAnimListener.Get(), knockAnimListener.Get(), bigGinAnimListener.Get()})
        if (l) l->onAnimationFinished = [this] { OnClipFinished(); };
}

void SettlementAnimDialog::OnClipFinished() {
    // Only the first report counts; a second would queue another Dismiss.
    if (finishing_) return;
    finishing_ = true;
    Weak<SettlementAnimDialog> self(this);
    auto seq = Tweens::Sequence();
    seq.AppendInterval(kCloseAfterClip)
        .AppendCallback([self] {
            if (SettlementAnimDialog* me = self.Get()) me->Dismiss();
        })
        .SetOwner(GetNode().GetLifetime())
        .SetUnscaled();
}

void SettlementAnimDialog::ShowGin() {
    // Activation is what starts the clip. Nothing here hides the other two, so one Show call per
    // dialog is expected.
    SafeActive(gin.Get(), true);
}

void SettlementAnimDialog::ShowKnock() {
    SafeActive(knock.Get(), true);
}

void SettlementAnimDialog::ShowBigGin() {
    SafeActive(bigGin.Get(), true);
}

void SpecialPointDialog::Choose(Node* picture, Image* image) {
    SafeActive(picture, true);
    targetSpecialImg.Reset(image);
    // The picture becomes active but fully transparent, so it stays unseen until OnBegin fades it
    // in. After a second choice only the latest picture is faded in.
    if (image) image->SetTint({1, 1, 1, 0});
}

void SpecialPointDialog::SetGin() {
    gin = true;
    Choose(ginGO.Get(), ginImg.Get());
}

void SpecialPointDialog::SetBigGin() {
    bigGin = true;
    Choose(bigGinGO.Get(), bigGinImg.Get());
}

void SpecialPointDialog::SetUndercut() {
    undercut = true;
    Choose(undercutGO.Get(), undercutImg.Get());
}

void SpecialPointDialog::OnBegin() {
    BaseDialog::OnBegin();
    if (ParticleSystem* p = particle.Get()) p->Play();
    Node* content = rectTransform.Get();
    Node* point = pointRtf.Get();
    Image* container = pointContainerImg.Get();
    Label* text = pointTxt.Get();
    Image* picture = targetSpecialImg.Get();
    if (content) content->SetLocalScale(0.0f);
    if (container) container->SetTint({1, 1, 1, 0});
    if (text) text->SetTint({1, 1, 1, 0});
    Weak<SpecialPointDialog> self(this);
    auto seq = Tweens::Sequence();
    seq.AppendInterval(kStartWait);
    // Insert takes times from the start of the sequence. The picture pops at 0.5 s, bursts at 1.5
    // s as the badge appears, and the badge starts to shrink at 1.9 s.
    const float pop = kStartWait;
    if (content) seq.Insert(pop, Tweens::Scale(*content, 1, kPopSeconds).SetEase(Ease::OutBack));
    if (picture) seq.Insert(pop, Tweens::Fade(*picture, 1, kPictureFade));
    const float burst = pop + kPopSeconds;
    if (content) seq.Insert(burst, Tweens::Scale(*content, 1.4f, kPictureFade));
    if (picture) seq.Insert(burst, Tweens::Fade(*picture, 0, kPictureFade));
    if (point) seq.Insert(burst, Tweens::Scale(*point, 1.2f, kBurstSeconds));
    if (container) seq.Insert(burst, Tweens::Fade(*container, 1, kPictureFade));
    if (text) seq.Insert(burst, Tweens::Fade(*text, 1, kPictureFade));
    const float out = burst + kBurstSeconds;
    if (point) seq.Insert(out, Tweens::Scale(*point, 0, kOutSeconds));
    // The badge fades between 2.0 and 2.1 s, so it is gone before its shrinking ends at 2.3 s.
    if (container) seq.Insert(out + 0.1f, Tweens::Fade(*container, 0, 0.1f));
    if (text) seq.Insert(out + 0.1f, Tweens::Fade(*text, 0, 0.1f));
    // The total is the sum of the same four lengths, 0.5 + 1 + 0.4 + 0.4 = 2.3 s, so changing one
    // of them keeps the closing on the end of the shrink.
    seq.InsertCallback(kTotalSeconds,
                       [self] {
                           if (SpecialPointDialog* me = self.Get()) me->Dismiss();
                       })
        .SetOwner(GetNode().GetLifetime())
        .SetUnscaled();
}

}  // namespace pk
