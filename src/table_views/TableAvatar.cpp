#include "table_views/TableAvatar.h"

#include <cmath>

#include "model/Game.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Canvas.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "table_views/MatchQuery.h"
#include "table_views/TableAudio.h"
#include "table_views/TableScale.h"

namespace pk {

void TableAvatar::OnCreate() {
    if (dialogPanel) dialogGroup.Reset(dialogPanel->GetComponent<CanvasGroup>());
}

void TableAvatar::OnActivate() {
    UpdateLight(false);
}

void TableAvatar::Init() {
    const bool guide = MatchQuery::GuideGame();
    SafeActive(guideAvatar.Get(), guide);
    SafeActive(avatarImg.Get(), !guide);
    SafeActive(avatarBgImg.Get(), !guide);
    SafeActive(soloPanel.Get(), true);
    RoundClear();
}

void TableAvatar::SetName(const std::string& name) {
    if (soloName) soloName->SetText(name);
}

void TableAvatar::SetAvatar(const Sprite& picture) {
    if (avatarImg) avatarImg->SetSprite(picture);
}

float TableAvatar::PanelOffset() {
    const float t =
        TableScale::Narrowness(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    return Lerp(135, 100, t);
}

void TableAvatar::ResetPanel(bool left) {
    if (!soloPanel) return;
    Vec3 at = soloPanel->LocalPosition();
    at.x = left ? -PanelOffset() : PanelOffset();
    soloPanel->SetLocalPosition(at);
    FitPlate(left, at.x);
}

// The plate reaches as far at every shape, so that its texts keep the whole width that the
// frame leaves them, however far in the window's shape draws the plate.
void TableAvatar::FitPlate(bool left, float plateX) {
    const float distance = std::abs(plateX);
    soloPanel->SetSizeDelta({2 * (kPlateReach - distance), soloPanel->SizeDelta().y});
    if (!soloTexts) return;
    const float middle = (kFrameHalf + kPlateReach) / 2 - distance;
    const float width = kPlateReach - kFrameHalf - 2 * kTextMargin;
    soloTexts->SetAnchoredPosition({left ? -middle : middle, 0});
    soloTexts->SetSizeDelta({width, soloTexts->SizeDelta().y});
    for (Label* text : {soloName.Get(), soloMB.Get()})
        if (text) text->GetNode().SetSizeDelta({width, text->GetNode().SizeDelta().y});
}

std::string TableAvatar::DefaultScoreText() {
    const Game* game = Game::Instance();
    return game && game->gameStep == Game::GameStep::Bid ? Language("bidding") : std::string();
}

void TableAvatar::SetScore(int score, int targetPoint, int, bool) {
    if (!soloMB) return;
    soloMB->SetText(targetPoint == -1 ? DefaultScoreText()
                                      : std::to_string(score) + "/" + std::to_string(targetPoint));
}

void TableAvatar::Say(const std::string& value) {
    bubble_.Kill();
    Node* panel = dialogPanel.Get();
    if (!panel) return;
    if (dialogText) dialogText->SetText(value);
    if (dialogGroup) dialogGroup->SetAlpha(1);
    TableAudio::Play(TableAudio::kSpeechBubble, 1);
    const Vec2 out = dialogPos ? dialogPos->AnchoredPosition() : Vec2(0, 0);
    auto seq = Tweens::Sequence();
    seq.Append(Tweens::Scale(*panel, 1, kBubbleIn)).Join(Tweens::MoveAnchored(*panel, out, kBubbleIn));
    seq.AppendInterval(kBubbleHold);
    seq.Append(Tweens::Scale(*panel, 0, kBubbleOut)).Join(Tweens::MoveAnchored(*panel, {0, 0}, kBubbleOut));
    if (dialogGroup) seq.Join(Tweens::Fade(*dialogGroup, 0, kBubbleOut));
    seq.SetUnscaled().SetOwner(GetLifetime());
    bubble_ = seq;
}

void TableAvatar::UpdateLight(bool light) {
    SafeActive(soloBrandLightImg.Get(), light);
    if (player == Player::Player) SafeActive(avatarLightImg.Get(), light);
}

bool TableAvatar::LightOn() const {
    return soloBrandLightImg && soloBrandLightImg->GetNode().ActiveSelf();
}

void TableAvatar::RoundClear() {
    if (soloMB) soloMB->SetText(DefaultScoreText());
    UpdateLight(false);
}

void TableAvatar::GameClear() {
    bubble_.Kill();
    if (!dialogPanel) return;
    dialogPanel->SetLocalScale(0);
    dialogPanel->SetAnchoredPosition({0, 0});
}

void TableAvatar::Fade(float alpha) {
    fade_.Kill();
    if (tableGroup) fade_ = Tweens::Fade(*tableGroup, alpha, kShowSeconds).SetUnscaled();
}

void TableAvatar::Show() {
    Fade(1);
}

void TableAvatar::Hide() {
    Fade(0);
}

void TableAvatar::ShowTablePalel(bool isShow) {
    SafeActive(soloPanel.Get(), isShow);
}

void TableAvatar::Appear(Vec2 offset) {
    Node& panel = GetNode();
    const Vec2 home = panel.AnchoredPosition();
    panel.SetAnchoredPosition(home + offset);
    if (tableGroup) tableGroup->SetAlpha(0);
    SafeActive(&panel, true);
    slideIn_.Kill();
    auto seq = Tweens::Sequence();
    seq.Append(Tweens::MoveAnchored(panel, home, kAppearSeconds));
    if (tableGroup) seq.Join(Tweens::Fade(*tableGroup, 1, kAppearSeconds));
    seq.SetUnscaled().SetOwner(GetLifetime());
    slideIn_ = seq;
}

void TableAvatar::ShowPlayerType(bool isShow) {
    if (!playerType) return;
    typeFade_.Kill();
    if (auto* group = playerType->GetComponent<CanvasGroup>())
        typeFade_ = Tweens::Fade(*group, isShow ? 1.0f : 0.0f, isShow ? 0.5f : 0.1f)
                        .SetUnscaled()
                        .SetOwner(GetLifetime());
}

void TableAvatar::HidePlayerType() {
    typeFade_.Kill();
    if (CanvasGroup* group = playerType ? playerType->GetComponent<CanvasGroup>() : nullptr)
        group->SetAlpha(0);
}

}  // namespace pk
