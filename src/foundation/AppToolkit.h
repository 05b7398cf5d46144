#pragma once
// What the game asks of the platform about itself: the version it runs as. The app registers the
// answerer at start-up; with none registered the version reads as code 0 and an empty name.

#include <string>

namespace pk {

class AppToolkit {
  public:
    virtual ~AppToolkit() = default;
    virtual int VersionCode() const = 0;
    virtual std::string VersionName() const = 0;

    static void Set(const AppToolkit* toolkit) { current_ = toolkit; }
    static int GetVersionCode() { return current_ ? current_->VersionCode() : 0; }
    static std::string GetVersionName() { return current_ ? current_->VersionName() : std::string(); }

  private:
    static inline const AppToolkit* current_ = nullptr;
};

}  // namespace pk
