#pragma once
// Builds the scoreboard in the top-right corner of its parent: a header with the round and the
// sum of the bids, four rows of name, total, made/bid and projection, and the folding icon; read
// from the right in a right-to-left language.

#include <string>

namespace pk {

class Node;
class Scoreboard;

class ScoreboardLayout {
  public:
    static Scoreboard& Build(Node& parent, std::string name);
};

}  // namespace pk
