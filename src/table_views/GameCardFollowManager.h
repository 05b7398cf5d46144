#pragma once
// Moves the hand card that the human holds, once a frame: it follows the finger, eases its tilt
// and size between a hand card's and a table card's, and switches its shadow. A held card that may
// not move (not the human's turn, an illegal card, a lesson pointing at another card) is handed
// back to the hand layout every frame.

#include <optional>

#include "foundation/SceneSingleton.h"
#include "platform/core/Math.h"

namespace pk {

class GameCard;
class Node;

class GameCardFollowManager : public SceneSingleton<GameCardFollowManager> {
  public:
    // How far the held card has eased towards its target look; 0 when nothing follows.
    float lerpT = 0;
    // The per-second rate of turning to the table, for each design unit between the finger and
    // the play position (plus one).
    static constexpr float kTableTurnRate = 0.005f;
    // The card above the play line is drawn at this share of the table scale.
    static constexpr float kRaisedScale = 0.8f;

    // One frame's work, with the frame's time; OnFrame calls it.
    void Follow(float deltaTime);

  protected:
    void OnFrame() override;

  private:
    void FollowRaised(GameCard& held, Vec3 finger, float deltaTime);
    void FollowHeld(GameCard& held, Vec3 finger, float deltaTime);
    void TurnTowardsArc(GameCard& held, float scale);
    static void UpdateShadow(GameCard& held);
    static std::optional<Vec3> FingerInHand(const Node& panel);
};

}  // namespace pk
