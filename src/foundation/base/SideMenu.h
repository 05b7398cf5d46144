#pragma once
// What the components below the lobby may ask of the side menu: whether it is out, and to put it
// away. The menu registers itself in GameContextLinks from its creation hook.

namespace pk {

class SideMenu {
  public:
    virtual bool MenuShow() const = 0;
    virtual void Hide() = 0;

  protected:
    ~SideMenu() = default;
};

}  // namespace pk
