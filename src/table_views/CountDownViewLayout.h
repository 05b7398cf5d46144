#pragma once
// Builds the turn timer: a rounded track with a green, a yellow and a red bar stacked in it.

#include <string>

namespace pk {

class CountDownView;
class Node;

class CountDownViewLayout {
  public:
    static CountDownView& Build(Node& parent, std::string name);
};

}  // namespace pk
