#include <cstdlib>
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "drive/driver.h"

namespace {

std::string CommandList() {
    std::string list = "Commands, one a line:\n";
    for (const auto& [name, command] : FullRepertoire().commands)
        list += fmt::format("  {} {}\n", name, command.arguments);
    return list;
}

}  // namespace

int main(int argc, char** argv) try {
    DriverOptions options{.locale = Locale::FromEnvironment()};
    std::string script;
    const auto exitCode = ParseCommandLine(argc, argv, options.app, [&](CLI::App& parser) {
        parser.description("Runs the game from a script, with no display and in virtual time.");
        parser.add_option("--seed", options.seed, "Of the random numbers (default: 1)")->option_text("N");
        parser.add_option("SCRIPT", script, "Default: standard input")->check(CLI::ExistingFile)->option_text(" ");
        parser.footer(CommandList());
    });
    if (exitCode) return *exitCode;

    Driver driver(std::move(options), std::cout);
    if (script.empty()) {
        driver.RunScript(std::cin, "stdin");
    } else if (std::ifstream file(script); file) {
        driver.RunScript(file, script);
    } else {
        throw DriveError("cannot read " + script);
    }
    driver.Quit();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "drive: {}\n", error.what());
    return EXIT_FAILURE;
}
