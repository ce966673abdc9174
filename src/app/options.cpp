#include "app/options.h"

#include <algorithm>
#include <cstdlib>

#include <CLI/CLI.hpp>

#include "platform/core/strings.h"

namespace {

constexpr int UsageExitCode = 2;

/// Capitalizes a region; answers what is wrong with it, if anything.
std::string NormalizeRegion(std::string& region) {
    const auto isLetterOrDigit = [](char letter) { return IsAsciiLetter(letter) || IsAsciiDigit(letter); };
    const bool hasCountry = region.size() >= 2 && IsAsciiLetter(region[0]) && IsAsciiLetter(region[1]);
    const bool hasSubdivision = region.size() >= 4 && region.size() <= 6 && region[2] == '-' &&
                                std::all_of(region.begin() + 3, region.end(), isLetterOrDigit);
    if (!hasCountry || (region.size() > 2 && !hasSubdivision)) return region + " is not a region such as FR or US-CA";

    region = ToUpper(region);
    return {};
}

}  // namespace

std::optional<int> ParseCommandLine(int argc, const char* const* argv, AppOptions& options,
                                    const std::function<void(CLI::App&)>& extend) {
    CLI::App parser("Gin rummy for one player.", std::filesystem::path(argv[0]).filename());
    parser.set_version_flag("--version", "gin-rummy " GIN_VERSION);
    parser.add_option("--data-dir", options.dataDir, "Where the player's data is kept")->option_text("DIR");
    parser
        .add_option_function<std::string>(
            "--device",
            [&](const std::string& name) {
                options.device = name == "tablet" ? DeviceKind::Tablet : DeviceKind::Phone;
            },
            "The device that the window acts as (default: phone)")
        ->check(CLI::IsMember({"phone", "tablet"}))
        ->option_text("phone|tablet");
    parser
        .add_option("--region", options.region, "What the embedded geolocation answers (default: the locale's country)")
        ->transform(CLI::Validator(NormalizeRegion, ""))
        ->option_text("CC[-RR]");
    parser
        .add_option("--services", options.services,
                    "Addresses and keys of real services, in place of the embedded ones")
        ->check(CLI::ExistingFile)
        ->option_text("FILE");
    parser.add_flag("--debug", options.debug, "Run as a development build, and print the log");
    if (extend) extend(parser);

    try {
        parser.parse(argc, argv);
    } catch (const CLI::ParseError& outcome) {
        return parser.exit(outcome) == 0 ? EXIT_SUCCESS : UsageExitCode;
    }
    return std::nullopt;
}
