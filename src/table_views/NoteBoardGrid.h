#pragma once
// One grid of the card record: cells made as they are needed, never removed, reused and hidden.

#include <functional>
#include <memory>
#include <vector>

#include "foundation/base/GameBehaviour.h"
#include "model/Card.h"
#include "model/Game.h"

namespace pk {

class NoteBoardItem;

class NoteBoardGrid : public GameBehaviour {
  public:
    // Makes a new cell under the grid's node.
    std::function<NoteBoardItem&(Node& grid)> noteBoardItemTemplate;
    bool thumbnail = false;
    static constexpr float kThumbnailScale = 0.75f;

    void UpdateItemCount(const CardList& cards);
    // Without types both marks are off.
    void UpdateItems(const CardList& cards, const std::vector<WasteType>* wasteTypes);
    std::size_t CellCount() const { return cells_.size(); }
    NoteBoardItem* Cell(std::size_t index) const { return index < cells_.size() ? cells_[index] : nullptr; }

  private:
    std::vector<NoteBoardItem*> cells_;
};

}  // namespace pk
