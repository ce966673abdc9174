#include <cstdlib>
#include <exception>

#include <fmt/format.h>

#include "app/app.h"
#include "platform/core/console.h"
#include "platform/host/audio.h"
#include "platform/host/frame_loop.h"
#include "platform/host/window.h"
#include "platform/io/image_file.h"
#include "platform/io/package.h"

namespace {

void UseDesktop() {
    Device::SetDesktop(Window::Desktop());
    Audio::UseDevice();
}

void ShowIcon(Window& window) {
    try {
        window.SetIcon(DecodeImage(Package::Read("icon.png")));
    } catch (const std::exception& error) {
        Console::Warning(fmt::format("The window has no icon: {}", error.what()));
    }
}

}  // namespace

int main(int argc, char** argv) try {
    AppOptions options;
    if (const auto exitCode = ParseCommandLine(argc, argv, options)) return *exitCode;

    Window window("Gin Rummy", DeviceProfile::Of(options.device));
    App app(options, {.dpi = window.Dpi(), .locale = Locale::FromEnvironment(), .prepare = UseDesktop});
    ShowIcon(window);
    app.Start();
    RunFrameLoop(window);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "gin-rummy: {}\n", error.what());
    return EXIT_FAILURE;
}
