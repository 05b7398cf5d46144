#pragma once
// What the game asks of the developer panels. Only the developer programs link them and register
// them before the game starts; the player's program has none, and every call site checks.

#include <string>
#include <vector>

namespace pk {

class Scene;

class DeveloperPanels {
  public:
    virtual ~DeveloperPanels() = default;

    // Puts the panels into the scene that is kept for the run, under their own canvas.
    virtual void Install(Scene& kept) = 0;
    // The panels that Open can show on their own.
    virtual std::vector<std::string> Names() const = 0;
    // Shows one panel in a fresh scene over the rest; false with a reason when it cannot.
    virtual bool Open(const std::string& name, std::string& error) = 0;

    static DeveloperPanels* Registered() { return current_; }
    static void Register(DeveloperPanels* panels) { current_ = panels; }

  private:
    static inline DeveloperPanels* current_ = nullptr;
};

}  // namespace pk
