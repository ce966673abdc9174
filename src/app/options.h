#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/host/device.h"

namespace CLI {
class App;
}

/// How one run of the app is set up.
struct AppOptions {
    std::filesystem::path dataDir;  ///< Empty for the program's default.
    DeviceKind device = DeviceKind::Phone;
    std::string region;              ///< "CC" or "CC-RR"; empty for the locale's country.
    std::filesystem::path services;  ///< Empty for the embedded back end.
    bool debug = false;
};

/// Fills `options`, and whatever a tool adds to the parser through `extend`. Answers the exit code when the program
/// has already said all it has to say: its help, its version, or what is wrong with the command line.
std::optional<int> ParseCommandLine(int argc, const char* const* argv, AppOptions& options,
                                    const std::function<void(CLI::App&)>& extend = {});
