#pragma once
// Puts the card table next to the home screen for the whole run: builds it hidden in the kept
// scene, loads the bots' tree, and implements the roles through which the home screen, the side
// menu and the dialog host reach it, and through which it reaches the menu and the home dialogs.

namespace pk {

class Scene;

struct TableWiring {
    static void Install(Scene& kept);
};

}  // namespace pk
