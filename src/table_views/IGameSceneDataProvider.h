#pragma once
// The panels a card view is put under, as the table scene holds them.

namespace pk {

class Node;

class IGameSceneDataProvider {
  public:
    virtual ~IGameSceneDataProvider() = default;
    // The parent of cards on the table and in the trick.
    virtual Node* GetTableCardPanel() = 0;
    // The parent of the human's hand cards.
    virtual Node* GetPlayerCardPanel() = 0;
};

}  // namespace pk
