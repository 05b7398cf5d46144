#pragma once
// The lesson's nodes at the table: the narrated panel with its backdrop and input block on the
// table's interface layer, Next and Skip above the block, and the pointer layer on top of all.

#include "platform/scene/Node.h"

namespace pk {

class LessonTable;
class PointerGuidance;
class RuleLesson;

struct LessonLayer {
    RuleLesson* lesson = nullptr;
    PointerGuidance* guidance = nullptr;
};

class LessonLayout {
  public:
    // Builds both under `root` (a node outside any canvas) and binds them to the table.
    static LessonLayer Build(Node& root, LessonTable* table);

  private:
    static RuleLesson& BuildLesson(Node& root);
    static PointerGuidance& BuildPointer(Node& root);
};

}  // namespace pk
