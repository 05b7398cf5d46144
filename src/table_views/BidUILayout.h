#pragma once
// Builds the bid panel: a heading, the bids 1 to 13 in two rows, the suggested bid, the time bar
// and the confirm button.

#include <string>

namespace pk {

class BidUI;
class Node;

class BidUILayout {
  public:
    static constexpr float kWidth = 768;
    static constexpr float kHeight = 416;
    static BidUI& Build(Node& parent, std::string name);
};

}  // namespace pk
