/*
 * Builds the plain text that accompanies a support request. The parts are joined in a fixed order:
 * app, device, component versions, player identifiers and finally the logged errors. Everything is
 * read at the moment of the call, so the report reflects the current state of the session.
 */
#include "foundation/common/common.h"
#include "foundation/display/dpi_manager.h"
#include "foundation/logging/debug.h"
#include "foundation/settings/game_settings.h"
#include "foundation/utilities/semantic_version.h"
#include "platform/host/device.h"
#include "platform/scene/screen.h"
#include "session/norvik_adapter.h"

namespace Norvik {
namespace {

// Lists both the DPI that the engine reports and the one the app works with, since the two come
// from different sources.
std::string DeviceReport() {
    return Format("Device: {0}\nDevice Unique Identifier: {1}\n", Device::Model(), Device::UniqueId()) +
           Format("Engine DPI: {0} / App DPI: {1}\n", Screen::Dpi(), DPIManager::dpi()) +
           Format("OS Version: {0}\n", Device::OperatingSystem()) +
           Format("Language: {0}\n", EnglishName(Device::Language())) +
           Format("Country: {0}\n", Common::CountryTwoLetterISOCode()) +
           Format("Screen: {0}:{1}\n", Screen::Width(), Screen::Height());
}

std::string ErrorReport() {
    std::vector<std::string> lines;
    // Plain messages and other record types are left out. Lines keep the order in which the log
    // returns them.
    for (const Log& record : Debug::Logs()) {
        if (record.Type == LogType::Error || record.Type == LogType::Exception) lines.push_back(record.ToString());
    }
    // Without any errors the heading still appears, with nothing below it.
    return "Logs : \n" + Join(lines, "\n");
}

}  // namespace

std::string Common::GenerateSupportReport() {
    return Format("AppName: {0}\nApp version: v{1}\n", NV_GameSettings::gameName(), NorvikAdapter::AppVersion()) +
           DeviceReport() + NorvikAdapter::GenerateVersionReport() +
           Format("\nSGT: {0}\nSupport Number: {1}\n\n\n", NorvikAdapter::GetSGT(), NorvikAdapter::userHYQID()) +
           ErrorReport();
}

}  // namespace Norvik
