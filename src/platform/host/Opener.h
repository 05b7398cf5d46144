#pragma once
// The desktop's opener for addresses: mail links, web pages and local pages go to `xdg-open`,
// started directly with an argument vector and never through a shell. The address is
// percent-encoded here, so that blanks and letters outside ASCII reach the opener intact, and only
// the schemes below are opened.

#include <functional>
#include <string>
#include <string_view>

namespace pk::host {

class Opener {
  public:
    // Opens the address; false with a reason when it is refused or the opener cannot start.
    static bool Open(std::string_view address, std::string* error = nullptr);

    // Encodes what a link may not carry as it stands: control bytes, blanks, bytes outside ASCII
    // and the characters " < > \ ^ ` { | }. A '%' that does not begin an escape is encoded too.
    static std::string PercentEncode(std::string_view address);
    // Encodes all but the unreserved characters, for one value of a query (a subject, a body).
    static std::string EncodeComponent(std::string_view value);
    // http, https, mailto and file.
    static bool IsAllowed(std::string_view address);

    // Tests replace the launch; the launcher receives the encoded address.
    using Launcher = std::function<bool(const std::string& address, std::string* error)>;
    static void SetLauncher(Launcher launcher);
};

}  // namespace pk::host
