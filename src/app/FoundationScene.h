#pragma once
// The foundation's part of the boot scene: the sound catalogue, the dialog host and the toast on
// their own canvases, the dialog templates, and the driver's view of the open dialogs.

#include "app/LaunchOptions.h"

namespace pk {

class Scene;

struct FoundationScene {
    static void Build(Scene& boot, const LaunchOptions& options);
};

}  // namespace pk
