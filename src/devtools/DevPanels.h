#pragma once
// The developer build's panels, put together: the bid evaluation's hooks, a canvas kept for the
// run with the developer panel's switch, the test-match launcher and the language switcher, and
// the bots' overlay, which the card table shows in test mode. Each panel can also be opened on its
// own for a look (the driver's `panel NAME`).

#include <string>
#include <vector>

#include "foundation/DeveloperPanels.h"

namespace pk {

class DevPanels : public DeveloperPanels {
  public:
    // Registers the panels with the game and the bid evaluation; the developer programs call it
    // before the game starts.
    static void Register();

    void Install(Scene& kept) override;
    std::vector<std::string> Names() const override;
    bool Open(const std::string& name, std::string& error) override;
};

}  // namespace pk
