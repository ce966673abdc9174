#include "app/desktop_app.h"

#include <exception>

#include <fmt/format.h>

#include "platform/core/console.h"
#include "platform/host/audio.h"
#include "platform/io/image_file.h"
#include "platform/io/package.h"

namespace {

void UseDesktop() {
    Device::SetDesktop(Window::Desktop());
    Audio::UseDevice();
}

}  // namespace

DesktopApp::DesktopApp(const AppOptions& options, const std::function<void()>& prepare)
    : window("Gin Rummy", DeviceProfile::Of(options.device)),
      app(options, {.dpi = window.Dpi(), .locale = Locale::FromEnvironment(), .prepare = [prepare] {
                        UseDesktop();
                        if (prepare) prepare();
                    }}) {
    ShowIcon();
    app.Start();
}

void DesktopApp::ShowIcon() {
    try {
        window.SetIcon(DecodeImage(Package::Read("icon.png")));
    } catch (const std::exception& error) {
        Console::Warning(fmt::format("The window has no icon: {}", error.what()));
    }
}
