#pragma once
// Builds the card record: the thumbnail beside the trick, and the detail view over a mask.

#include <string>

namespace pk {

class Node;
class NoteBoard;

class NoteBoardLayout {
  public:
    static NoteBoard& Build(Node& parent, std::string name);
};

}  // namespace pk
