#pragma once
// The table's side of the first-match lesson: what a lesson table shows or hides, the narrated
// steps played on the table, and the skip button, which ends the lesson match and starts an
// ordinary one. With no lesson registered every table is an ordinary one.

#include <functional>
#include <string>

namespace pk {

class SingleGameScene;

class TutorialHooks {
  public:
    static constexpr double kSkipPause = 0.5;

    explicit TutorialHooks(SingleGameScene& scene) : scene_(scene) {}

    void HideNotGuideElement();
    void ShowRuleGuide(const std::string& guide, std::function<void()> nextAction,
                       std::function<void()> showComplete, bool pauseGame, bool backBlack, bool eventBlock);
    void OnSkipTutorialBtnClick();

  private:
    bool TutorialTable() const;
    void AfterSkipPause();

    SingleGameScene& scene_;
};

}  // namespace pk
