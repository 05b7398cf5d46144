#pragma once
// The ad and configuration library of the desktop host. There is no ad network: an ad kind that
// the config switches to "house" always loads, and showing it puts up a house card through the
// game's presenter; a kind switched to "none" never loads. The listener callbacks arrive on the
// host's callback thread, as a device's library calls back on threads of its own.

#include <memory>

namespace pk::host {

class DesktopHost;
struct AdState;

class DesktopAdLibrary {
  public:
    explicit DesktopAdLibrary(DesktopHost& host);
    ~DesktopAdLibrary();

  private:
    void DefineLibrary(DesktopHost& host);
    void DefineAdManager(DesktopHost& host);
    void DefineBanner(DesktopHost& host);
    void DefineAppOpen(DesktopHost& host);

    std::shared_ptr<AdState> state_;
};

}  // namespace pk::host
