/*
 * Checks an address against a few schemes, percent-encodes it and hands it to a launcher, which is
 * xdg-open unless another has been set. The check comes before the encoding and before either
 * launcher, so a replacement too sees only allowed addresses.
 */
#include "platform/host/Opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cstring>
#include <mutex>
#include <thread>

#include "platform/core/Log.h"

extern char** environ;

namespace pk::host {

namespace {

std::mutex launcherMutex;
Opener::Launcher launcher;

bool IsHex(char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

bool Spawn(const std::string& address, std::string* error) {
    std::string program = "xdg-open";
    std::string argument = address;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int failed = ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    // posix_spawnp returns the error number itself and need not set errno. Success means only that
    // the opener started; its exit status is not looked at.
    if (failed != 0) {
        if (error) *error = std::string("cannot start xdg-open: ") + std::strerror(failed);
        return false;
    }
    // Reaps the opener, which ends as soon as it has handed the address on.
    std::thread([pid] {
        // An ended child stays a zombie until it is waited for; the detached thread does that
        // without holding up the caller.
        int status = 0;
        ::waitpid(pid, &status, 0);
    }).detach();
    return true;
}

}  // namespace

std::string Opener::PercentEncode(std::string_view address) {
    static constexpr std::string_view kUnsafe = "\"<>\\^`{|}";
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    for (std::size_t i = 0; i < address.size(); ++i) {
        const auto byte = static_cast<unsigned char>(address[i]);
        // Escapes already present are kept, so "a b%20%zz" becomes "a%20b%20%25zz". A '%' with
        // fewer than two characters after it is no escape.
        const bool escape =
            address[i] == '%' && i + 2 < address.size() && IsHex(address[i + 1]) && IsHex(address[i + 2]);
        const bool encode = byte <= 0x20 || byte >= 0x7f ||
                            kUnsafe.find(address[i]) != std::string_view::npos ||
                            (address[i] == '%' && !escape);
        if (!encode) {
            out += address[i];
            continue;
        }
        out += '%';
        out += kDigits[byte >> 4];
        out += kDigits[byte & 15];
    }
    return out;
}

std::string Opener::EncodeComponent(std::string_view value) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    for (char c : value) {
        // Here '%' is encoded as well, so a value must come in unencoded: "50%&up" gives
        // "50%25%26up".
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += c;
        } else {
            out += '%';
            out += kDigits[byte >> 4];
            out += kDigits[byte & 15];
        }
    }
    return out;
}

bool Opener::IsAllowed(std::string_view address) {
    for (std::string_view scheme : {"http://", "https://", "mailto:", "file://"})
        if (address.size() > scheme.size() && address.substr(0, scheme.size()) == scheme) return true;
    return false;
}

bool Opener::Open(std::string_view address, std::string* error) {
    if (!IsAllowed(address)) {
        if (error) *error = "only web, mail and file addresses are opened";
        log::Warn("[Opener] refused an address that is not a web, mail or file address");
        return false;
    }
    const std::string encoded = PercentEncode(address);
    Launcher custom;
    {
        std::lock_guard lock(launcherMutex);
        // Copied so that the launcher runs with the mutex free and may itself call SetLauncher.
        custom = launcher;
    }
    return custom ? custom(encoded, error) : Spawn(encoded, error);
}

void Opener::SetLauncher(Launcher replacement) {
    std::lock_guard lock(launcherMutex);
    launcher = std::move(replacement);
}

}  // namespace pk::host
