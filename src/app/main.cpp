#include <cstdlib>
#include <exception>

#include <fmt/format.h>

#include "app/desktop_app.h"

int main(int argc, char** argv) try {
    AppOptions options;
    if (const auto exitCode = ParseCommandLine(argc, argv, options)) return *exitCode;

    DesktopApp app(options);
    while (app.Loop().Step()) {
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "gin-rummy: {}\n", error.what());
    return EXIT_FAILURE;
}
