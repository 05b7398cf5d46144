#pragma once
// Builds the table's heads-up display under a canvas: the top bar with the menu, the bet and the
// round, the free-coin button, the balance that takes the coins, the four seat panels, the turn
// timer, the scoreboard, the bid panel, the card record with its boost buttons, the lesson's skip
// and Next buttons, and the per-seat anchors of the deal piles and the trick slots.

#include <string>

namespace pk {

class Node;
class SingleGameSceneUI;

class SingleGameSceneUILayout {
  public:
    static SingleGameSceneUI& Build(Node& canvas, std::string name = "SingleGameSceneUI");
};

}  // namespace pk
