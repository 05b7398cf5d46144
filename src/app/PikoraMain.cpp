// The game's program: `pikora [--data-dir DIR] [--config FILE]`.
#include <CLI/CLI.hpp>

#include <cstdio>

#include "app/GameApp.h"
#ifdef PIKORA_DEV
#include "devtools/DevPanels.h"
#endif

int main(int argc, char** argv) {
    CLI::App cli{"Pikora: a trick-taking card game against three computer players."};
    // The command-line options write straight into this object, so it must outlive the parse.
    pk::LaunchOptions options;
    cli.add_option("--data-dir", options.dataDir, "Folder for the saved game and settings");
    cli.add_option("--config", options.configPath, "JSON file whose values override the game's settings");
#ifdef PIKORA_DEV
    options.dev = true;
    pk::DevPanels::Register();
#endif
    cli.set_version_flag("--version", std::string("pikora ") + PIKORA_VERSION);
    // On a parse error, and for `--help` or `--version`, this macro returns from main, so the game
    // starts only after an ordinary parse.
    CLI11_PARSE(cli, argc, argv);
    return pk::GameApp::RunWindowed(options);
}
