#pragma once
// What the match model and the bots ask of the tutorial, which the table scene owns. Absent outside
// the tutorial's table.

#include <array>
#include <functional>

#include "model/Card.h"

namespace pk {

class TutorialGuide {
  public:
    virtual ~TutorialGuide() = default;
    // The fixed board of the scripted tutorial deal.
    virtual void FillGuidanceBoard(std::array<int, 52>& board) = 0;
    // Shows a step of the narrated lesson; game time is paused until the player dismisses it.
    virtual void ShowLesson(int step) = 0;
    // Presets the human's draw pick with the ace of spades and points at it.
    virtual void OnSelectDealer() = 0;
    virtual void OnTeamScoreRule(std::function<void()> onNext) = 0;
    virtual bool NextToRule() const = 0;
    // Takes over the first bot play of the scripted deal; reports the play to the model itself.
    virtual void OnPlayRule() = 0;
    // The card the lesson needs the bot in `seat` to play now, or none to let the bot choose.
    virtual CardPtr PinnedPlay(Player seat) = 0;
};

}  // namespace pk
