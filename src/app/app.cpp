#include "app/app.h"

#include "app/scenes.h"
#include "backend/services.h"
#include "foundation/files/rijndael_managed_encryption.h"
#include "platform/core/console.h"
#include "platform/io/data_folder.h"
#include "platform/scene/scenes.h"
#include "platform/scene/screen.h"

namespace {

void SetUpDevice(const AppOptions& options, const App::Surroundings& surroundings) {
    Device::SetKind(options.device);
    Device::SetDebugBuild(options.debug);
    Device::SetLocale(surroundings.locale);
    Screen::Set(DeviceProfile::Of(options.device).PixelSize(surroundings.dpi), static_cast<float>(surroundings.dpi));
}

using Cipher = Norvik::RijndaelManagedEncryption;

void StartServices(const AppOptions& options, const App::Surroundings& surroundings) {
    using Backend::Endpoints;
    Backend::Services::Start({
        .endpoints = options.services.empty() ? Endpoints::Embedded() : Endpoints::Load(options.services),
        .region = options.region,
        .networkWaitPerFrame = surroundings.virtualTime ? 1.0 / Device::TargetFrameRate() : 0,
        .fileCipher = {
            .encipher = [](std::string_view text) { return Cipher::EncryptRijndael(text, Cipher::FileSalt()); },
            .decipher = [](std::string_view text) { return Cipher::DecryptRijndael(text, Cipher::FileSalt()); }},
    });
}

}  // namespace

App::App(const AppOptions& options, const Surroundings& surroundings) {
    Console::SetEchoLevel(options.debug ? Console::Level::Log : Console::Level::Error);
    if (surroundings.prepare) surroundings.prepare();

    DataFolder::Open(options.dataDir.empty() ? DataFolder::Default() : options.dataDir);
    SetUpDevice(options, surroundings);
    StartServices(options, surroundings);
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
