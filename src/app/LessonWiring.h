#pragma once
// Puts the rules lesson and its pointer next to the card table for the whole run and registers
// them, with the side menu as the lesson's pointer reaches it.

namespace pk {

class Scene;

struct LessonWiring {
    static void Install(Scene& kept);
};

}  // namespace pk
