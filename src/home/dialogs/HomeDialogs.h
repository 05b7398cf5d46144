#pragma once
// Registers the templates of the home screen's dialogs with the catalogue.

namespace pk {

class HomeDialogs {
  public:
    static void RegisterTemplates();
};

}  // namespace pk
