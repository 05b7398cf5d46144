#pragma once
// Folders of the asset catalogue.

#include <string>

namespace pk {

class Constants {
  public:
    // The folder of the assets shipped beside the program.
    static std::string BuildPath();
    // BuildPath, "/", and the catalogue's own subfolder.
    static std::string LoadPath();
};

}  // namespace pk
