#pragma once
// Answers the user's country: the "countryCode" of a "localIp.json" left in the persistent-data
// folder by an earlier installation, else the country of the device's locale. The game never
// writes that file; one it cannot read is ignored.

#include <string>

namespace pk {

class AppContext {
  public:
    static AppContext& Instance();
    std::string GetCountryCode() const;
};

}  // namespace pk
