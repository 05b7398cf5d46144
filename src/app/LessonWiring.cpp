/*
 * Joins the lesson to the rest of the game: it registers a menu adapter, builds the lesson layer
 * in the kept scene, and publishes the layer's pointer guidance and rule lesson. The adapter holds
 * no state and does nothing, or answers null, while no menu is registered.
 */
#include "app/LessonWiring.h"

#include "home/LobbyRoles.h"
#include "platform/scene/World.h"
#include "table_scene/TableRoles.h"
#include "tutorial/LessonLayer.h"
#include "tutorial/LessonTable.h"
#include "tutorial/PointerGuidance.h"
#include "tutorial/RuleLesson.h"

namespace pk {
namespace {

// The side menu, found afresh at every use: it is built after the lesson.
class MenuForLesson : public LessonMenu {
  public:
    void ShowGameMenu() override {
        if (LobbyMenu* menu = LobbyMenu::Registered()) menu->ShowGameMenu();
    }
    void Hide() override {
        if (LobbyMenu* menu = LobbyMenu::Registered()) menu->Hide();
    }
    void AdjustSortingLayer(const std::string& layerName) override {
        if (LobbyMenu* menu = LobbyMenu::Registered()) menu->AdjustSortingLayer(layerName);
    }
    Node* GuideButton() const override {
        LobbyMenu* menu = LobbyMenu::Registered();
        return menu ? menu->GuideButton() : nullptr;
    }
};

MenuForLesson menuForLesson;

}  // namespace

void LessonWiring::Install(Scene& kept) {
    LessonMenu::Register(&menuForLesson);
    // No table is handed over here, unlike in the lesson preview, which passes its own.
    const LessonLayer layer = LessonLayout::Build(kept.AddRoot("Lesson"), nullptr);
    GameGuidance::Register(layer.guidance);
    GameRuleGuide::Register(layer.lesson);
}

}  // namespace pk
