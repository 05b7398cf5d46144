#pragma once
// The developer build's sheet of the interface kit: `kit` in the driver shows every control in
// its states over the home background, opens a yes/no dialog and shows a toast, ready for `shot`.

namespace pk {

class Node;

struct KitPreview {
    static void Register();
    // Builds the sheet under a canvas node.
    static void Build(Node& canvas);
};

}  // namespace pk
