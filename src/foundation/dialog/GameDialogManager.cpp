#include "foundation/dialog/GameDialogManager.h"

#include <algorithm>

#include "foundation/GameContext.h"
#include "foundation/GameData.h"
#include "foundation/base/GameContextLinks.h"
#include "foundation/kit/Kit.h"
#include "foundation/sound/GameAudios.h"
#include "foundation/widgets/CanvasController.h"
#include "platform/async/Routines.h"
#include "platform/ui/Image.h"

namespace pk {

void GameDialogManager::OnBegin() {
    HoldLastCompoent::OnBegin();
    Routines::CallAfter(GetLifetime(), kMeasureDelay, [this] {
        if (Node* overlay = blackOverlay.Get()) canvansSize_ = overlay->Size();
    });
}

void GameDialogManager::DecideBlackOverlay(int delta) {
    blackOverlayCount_ = std::max(0, blackOverlayCount_ + delta);
    Node* overlay = blackOverlay.Get();
    if (overlay) {
        overlay->SetActive(blackOverlayCount_ > 0);
        if (blackOverlayCount_ > 0) overlay->SetSiblingIndex(blackOverlayCount_ - 1);
    }
    // A close under which others stay leaves the clock as it runs: what set it going again (the
    // score board, the lesson) may have a phase under way behind its touch block, which would wait
    // for ever on a clock stopped under a dialog that the block keeps from being closed.
    if (delta < 0 && blackOverlayCount_ > 0) return;
    ApplyTimeScale();
}

void GameDialogManager::ResumeGameTime() {
    if (GameDialogManager* host = Instance())
        host->ApplyTimeScale();
    else
        GameContext::SetGameSpeed(1);
}

bool GameDialogManager::TableShowing() const {
    const CanvasController* canvas = GameContextLinks::Canvas();
    return canvas && canvas->IsTableShowing();
}

void GameDialogManager::ApplyTimeScale() {
    if (TableShowing() && blackOverlayCount_ > 0) {
        GameContext::SetGameSpeed(0);
        GameAudios::StopBgm();
        return;
    }
    GameContext::SetGameSpeed(1);
    const CanvasController* canvas = GameContextLinks::Canvas();
    const auto* timer = canvas ? dynamic_cast<const TurnTimerRole*>(canvas->gameScene.Get()) : nullptr;
    if (timer && timer->IsNearTime() && GameData::Instance().SoundEffect())
        GameAudios::PlayBgm(GameAudios::kTimerWarning);
}

GameDialogManager& GameDialogManager::Create(Node& canvas) {
    Node& host = Kit::Fill(canvas, "GameDialogManager");
    Node& layer = Kit::Fill(host, "dialogs");
    Image& dim = Kit::Dim(layer, "blackOverlay");
    dim.GetNode().SetActive(false);
    GameDialogManager& manager = host.AddComponent<GameDialogManager>();
    manager.parentTf.Reset(&layer);
    manager.blackOverlay.Reset(&dim.GetNode());
    return manager;
}

}  // namespace pk
