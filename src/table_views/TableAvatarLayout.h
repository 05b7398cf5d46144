#pragma once
// Builds one seat's panel: the picture in its frame with the turn ring, the name plate with the
// tricks made against the bid, the speech bubble, the dealer token and the lesson's label.

#include <string>

#include "model/Card.h"

namespace pk {

class Node;
class TableAvatar;

class TableAvatarLayout {
  public:
    static constexpr float kPicture = 128;
    static TableAvatar& Build(Node& parent, std::string name, Player seat);
};

}  // namespace pk
