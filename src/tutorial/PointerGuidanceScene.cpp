// The pointer layer meets the table scene. Kept apart from the layer's drawing, whose layout
// helpers the table's own headers declare again.
#include "model/Game.h"
#include "table_scene/SingleGameScene.h"
#include "table_scene/SingleGameSceneUI.h"
#include "tutorial/PointerGuidance.h"
#include "tutorial/RuleLesson.h"
#include "tutorial/SceneLessonTable.h"

namespace pk {

// The table scene is the lesson's table from its first activation on; the model reaches the
// tutorial through this layer, and the lesson's Next stands in for the display's own.
void PointerGuidance::Init(SingleGameScene& scene) {
    if (boundScene_ != &scene) {
        auto table = std::make_unique<SceneLessonTable>(scene);
        table->LiftControls(kSkipOrder);
        sceneTable_ = std::move(table);
        boundScene_ = &scene;
        BindTable(sceneTable_.get());
        if (lesson_) {
            lesson_->Bind(sceneTable_.get(), this);
            if (SingleGameSceneUI* ui = scene.singleGameSceneUI; ui && lesson_->guideNextBtnGO) {
                if (ui->guideNextBtnGO && ui->guideNextBtnGO != lesson_->guideNextBtnGO.Get())
                    ui->guideNextBtnGO->SetActive(false);
                ui->guideNextBtnGO = lesson_->guideNextBtnGO.Get();
            }
        }
    }
    if (scene.game) scene.game->tutorial = this;
    InitRows();
}

}  // namespace pk
