// pikora-drive: the game under a virtual clock, one command a line on standard input, one line of
// JSON an answer on standard output. The log goes to standard error.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <iostream>
#include <string>

#include "app/drive/Driver.h"
#include "app/drive/DriverProtocol.h"
#ifdef PIKORA_DEVTOOLS
#include "devtools/DevPanels.h"
#endif

// Returns 2 for a bad size, 1 when the driver can't start, and otherwise the driver's own exit
// code.
int main(int argc, char** argv) {
    CLI::App cli{"Runs Pikora without a window, driven by commands on standard input."};
    pk::LaunchOptions options;
    std::string size = "1920x1080";
    std::uint64_t seed = 1;
    cli.add_option("--data-dir", options.dataDir, "Folder for the saved game")->required();
    cli.add_option("--seed", seed, "Seed of every random choice");
    cli.add_option("--size", size, "Window size in pixels, WxH");
    cli.add_option("--locale", options.locale, "Locale, such as de_DE");
    cli.add_option("--now", options.now, "Start of the wall clock, 2026-01-05T10:00:00");
    cli.add_option("--config", options.configPath, "JSON file of setting overrides");
    cli.add_flag("--dev", options.dev, "With the developer panels");
    // Returns from main at once on --help or a bad option, so the code below sees only parsed
    // values.
    CLI11_PARSE(cli, argc, argv);
    options.seed = seed;
#ifdef PIKORA_DEVTOOLS
    if (options.dev) pk::DevPanels::Register();
#endif
    // Both numbers must be read before the limits are tested: "1920" alone yields one and is
    // refused, and so is 319x180.
    if (std::sscanf(size.c_str(), "%dx%d", &options.width, &options.height) != 2 || options.width < 320 ||
        options.height < 180) {
        std::fprintf(stderr, "pikora-drive: --size wants WxH, such as 1920x1080\n");
        return 2;
    }
    std::string error;
    auto driver = pk::Driver::Start(options, error);
    if (!driver) {
        std::fprintf(stderr, "pikora-drive: %s\n", error.c_str());
        return 1;
    }
    std::string line;
    // Finished() is asked first, so that after the last command the loop ends without waiting for
    // another line.
    while (!driver->Finished() && std::getline(std::cin, line)) {
        // A blank line gets no answer at all.
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        // std::endl flushes, so a caller on a pipe can read each answer before it sends the next
        // command.
        std::cout << driver->Execute(line).dump() << std::endl;
    }
    // Input that ends without a quit is treated as one. Its answer isn't printed.
    if (!driver->Finished()) driver->Execute("quit");
    const int code = driver->ExitCode();
    if (code == 137) std::_Exit(code);  // `kill`: die at once, nothing saved
    return code;
}
