#pragma once
// Puts the side menu on a canvas of its own for the whole run and registers, for the home screen,
// the menu and the dialogs that are built so far.

namespace pk {

class Scene;

struct HomeWiring {
    static void Install(Scene& kept);
};

}  // namespace pk
