#pragma once
// Questions about the running match for code that waits on the platform's clock. The model's
// headers and the platform's waits each bring a cancellation type of the same name, so a file
// that awaits asks here instead of including the model.

namespace pk {

class MatchQuery {
  public:
    // The tutorial match is running.
    static bool GuideGame();
    // No match, or the running one has ended: its waits are over.
    static bool MatchOver();
};

}  // namespace pk
