#pragma once
// Builds the card table's node tree in one place, for the game and for the still previews: the
// felt and the card panels on a camera canvas (the trick and the hand each on a canvas of their
// own so that the hand draws over the table), the heads-up display with the hint banner and the
// first-card panel, and the touch block that the table raises while it deals or undoes. The
// table scene component sits on the root and is created when the root is first shown.

#include <string>

namespace pk {

class Node;
class Scene;
class SingleGameScene;

class TableSceneLayout {
  public:
    static constexpr float kFeltWidth = 2520;
    static constexpr float kFeltHeight = 1080;
    static constexpr float kCameraDistance = 1000;
    static constexpr float kFieldOfView = 56.7f;

    // The root is left inactive; showing it creates the table.
    static SingleGameScene& Build(Scene& scene, std::string name = "GameScene");
};

}  // namespace pk
