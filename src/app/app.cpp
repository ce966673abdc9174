#include "app/app.h"

#include "app/scenes.h"
#include "platform/core/console.h"
#include "platform/io/data_folder.h"
#include "platform/scene/scenes.h"
#include "platform/scene/screen.h"

namespace {

void SetUpDevice(DeviceKind kind, const App::Surroundings& surroundings) {
    Device::SetKind(kind);
    Device::SetLocale(surroundings.locale);
    Screen::Set(DeviceProfile::Of(kind).PixelSize(surroundings.dpi), static_cast<float>(surroundings.dpi));
}

}  // namespace

App::App(const AppOptions& options, const Surroundings& surroundings) {
    if (options.debug) Console::SetEchoLevel(Console::Level::Log);
    if (surroundings.prepare) surroundings.prepare();

    DataFolder::Open(options.dataDir.empty() ? DataFolder::Default() : options.dataDir);
    SetUpDevice(options.device, surroundings);
    RegisterScenes();
}

App::~App() {
    // As on a phone, the app goes to the background before it ends.
    if (!Stage::IsClosing()) Stage::Pause(true);
    Stage::Quit();
}

void App::Start() {
    Scenes::Load(FirstScene);
}
