#include "table_scene/TutorialHooks.h"

#include "bots/Bot.h"
#include "foundation/AnalyticsSink.h"
#include "foundation/GameData.h"
#include "foundation/PersistenceData.h"
#include "foundation/dialog/GameDialogManager.h"
#include "model/GameLifeEvent.h"
#include "model/GameRecord.h"
#include "platform/core/Log.h"
#include "platform/scene/Canvas.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "table_scene/RoundScoring.h"
#include "table_scene/SingleGameScene.h"
#include "table_scene/SingleGameSceneUI.h"
#include "table_scene/TableRoles.h"
#include "table_views/TableAvatar.h"

namespace pk {
namespace {
constexpr const char* kFirstGuide = "Norvane.IsFirstGuide";
constexpr float kButtonFade = 0.5f;

void FadeIn(Node* node) {
    if (!node) return;
    SingleGameScene::SafeActive(node, true);
    if (CanvasGroup* group = node->GetComponent<CanvasGroup>()) {
        group->SetAlpha(0);
        Tweens::Value(0.0f, 1.0f, kButtonFade, [group](float a) { group->SetAlpha(a); }).SetUnscaled();
    } else if (Image* image = node->GetComponent<Image>()) {
        Tweens::Fade(*image, 1, kButtonFade).SetUnscaled();
    }
}
}  // namespace

bool TutorialHooks::TutorialTable() const {
    const Game& game = *scene_.game;
    return game.isGuideGame || game.isTutorialDeal_1 || game.isTutorialDeal_2;
}

void TutorialHooks::HideNotGuideElement() {
    SingleGameSceneUI* ui = scene_.singleGameSceneUI;
    GameRuleGuide* lesson = GameRuleGuide::Registered();
    Node* menu = ui && ui->menuBtn ? &ui->menuBtn->GetNode() : nullptr;
    Node* undo = ui ? ui->undoBtnGO : nullptr;
    Node* skip = ui && ui->skipTutorialBtn ? &ui->skipTutorialBtn->GetNode() : nullptr;
    Node* next = ui ? ui->guideNextBtnGO : nullptr;
    Node* ad = ui && ui->gameADBtn ? &ui->gameADBtn->GetNode() : nullptr;
    if (TutorialTable()) {
        if (lesson) lesson->GuideStart();
        SingleGameScene::SafeActive(menu, false);
        SingleGameScene::SafeActive(undo, false);
        FadeIn(skip);
        FadeIn(next);
        SingleGameScene::SafeActive(ad, false);
        return;
    }
    if (lesson) lesson->GuideOver();
    SingleGameScene::SafeActive(menu, true);
    SingleGameScene::SafeActive(undo, true);
    for (Player seat : kSeats)
        if (TableAvatar* avatar = scene_.Avatar(seat)) SingleGameScene::SafeActive(&avatar->GetNode(), true);
    SingleGameScene::SafeActive(skip, false);
    SingleGameScene::SafeActive(next, false);
    SingleGameScene::SafeActive(ad, true);
}

void TutorialHooks::ShowRuleGuide(const std::string& guide, std::function<void()> nextAction,
                                  std::function<void()> showComplete, bool pauseGame, bool backBlack,
                                  bool eventBlock) {
    GameRuleGuide* lesson = GameRuleGuide::Registered();
    if (!lesson) return;
    const auto guarded = [](std::function<void()> action) -> std::function<void()> {
        if (!action) return nullptr;
        return [action] {
            try {
                action();
            } catch (const std::exception& e) {
                log::Error("[Guide] a lesson step failed: {}", e.what());
            }
        };
    };
    lesson->PlayGuide(guide, guarded(std::move(nextAction)), guarded(std::move(showComplete)), pauseGame,
                      backBlack, eventBlock);
}

void TutorialHooks::OnSkipTutorialBtnClick() {
    Game& game = *scene_.game;
    GameRuleGuide* lesson = GameRuleGuide::Registered();
    log::Info("[Guide] skip tapped");
    log::Info("[Guide] the lesson ends at step {}", lesson ? lesson->CurStep() : 0);
    AnalyticsSink::Send("Guide-Steps",
                        {{"Each-Select", std::to_string(lesson ? lesson->CurStep() : 0) + "-Q"}});
    game.selectDealerSource.Cancel();
    GameRecord::ClearRecord();
    // Booked while the step still tells whether a round is in play; the clear resets it.
    GameLifeEvent::Instance().Abandon(&game);
    scene_.RoundOverClear();
    scene_.GameOverClear();
    SingleGameSceneUI* ui = scene_.singleGameSceneUI;
    if (ui && ui->skipTutorialBtn) SingleGameScene::SafeActive(&ui->skipTutorialBtn->GetNode(), false);
    if (ui) SingleGameScene::SafeActive(ui->guideNextBtnGO, false);
    if (GameGuidance* guidance = GameGuidance::Registered()) guidance->Skip();
    if (lesson) {
        lesson->DefaultNext(true);
        lesson->GuideReset();
        lesson->GuideOver();
    }
    GameData::Instance().SetPlayerIsRookie(false);
    for (Player seat : kSeats)
        if (TableAvatar* avatar = scene_.Avatar(seat)) avatar->Hide();
    for (Bot& bot : *scene_.bots) bot.ChangeName();
    scene_.DelayInvokeRealtime(static_cast<float>(kSkipPause), [this] { AfterSkipPause(); });
}

void TutorialHooks::AfterSkipPause() {
    GameGuidance* guidance = GameGuidance::Registered();
    TableMenus* menus = TableMenus::Registered();
    if (!PersistenceData::GetBool(kFirstGuide, true) || !guidance || !menus) {
        if (guidance) guidance->HideGuide();
        scene_.TryPlayGame();
        GameDialogManager::ResumeGameTime();
        SingleGameScene::BlockInput(false);
        return;
    }
    PersistenceData::SetBool(kFirstGuide, false);
    menus->LiftMenu("Guidance");
    menus->ShowGameMenu();
    SingleGameScene::BlockInput(true);
    scene_.DelayInvokeRealtime(static_cast<float>(kSkipPause), [this] {
        GameGuidance* g = GameGuidance::Registered();
        if (!g) return;
        g->ShowGuidePos([this] {
            if (TableMenus* shown = TableMenus::Registered()) {
                shown->HideMenu();
                shown->LiftMenu("UIAbove");
            }
            if (GameGuidance* again = GameGuidance::Registered()) again->HideGuide();
            scene_.TryPlayGame();
            scene_.DelayInvokeRealtime(static_cast<float>(kSkipPause), [] {
                GameDialogManager::ResumeGameTime();
                PersistenceData::Save();
                SingleGameScene::BlockInput(false);
            });
        });
    });
}

}  // namespace pk
