#pragma once
// Builds the node tree of one card view: its shadows under the card, the card picture, the two
// flip pictures and the bending mesh, the last-played highlight, the lesson's overlay and suit
// badges, and the deal pile's count.

namespace pk {

class GameCard;
class Node;

class GameCardLayout {
  public:
    // A hidden card view under `parent`, face down, at the hand scale.
    static GameCard& Build(Node& parent);
};

}  // namespace pk
