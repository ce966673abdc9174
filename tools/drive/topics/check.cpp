#include <cstdlib>

#include <fmt/format.h>

#include "drive/driver.h"
#include "drive/inspection.h"
#include "foundation/logging/debug.h"
#include "platform/core/enum_names.h"
#include "platform/core/strings.h"
#include "platform/host/device.h"

namespace {

using Norvik::LogType;

/// Long enough for a window to open.
constexpr double SettleSeconds = 0.6;

/// Errors are gathered as they are logged, so that a restart loses none. Without a connection they are ordinary.
class Inspector : public Owner {
public:
    void WatchLog() {
        Norvik::Debug::OnLog->Add(*this, [this](const Norvik::Log& record) {
            if (record.Type == LogType::Log || record.Type == LogType::Warning) return;
            if (Device::Reachability() == NetworkReachability::NotReachable) return;
            errors.push_back(fmt::format("in the log: {}", Trim(record.ToString())));
        });
    }

    void Check(Driver& driver, ScriptLine& line) {
        const std::string name = line.Word();
        driver.Wait(line.NumberOr(SettleSeconds));
        if (const char* folder = std::getenv("GIN_SHOTS"))
            driver.Shot(std::filesystem::path(folder) / PictureName(driver, name));

        std::vector<std::string> flaws = FlawsOnScreen();
        std::ranges::move(std::exchange(errors, {}), std::back_inserter(flaws));
        if (!flaws.empty()) throw DriveError(Join(flaws, "\n"));
    }

private:
    std::string PictureName(const Driver& driver, std::string_view name) {
        return fmt::format("{}-{}-{:02}-{}.png", ToLower(NameOf(driver.options.app.device)),
                           driver.options.locale.language, ++pictures, name);
    }

    std::vector<std::string> errors;
    int pictures = 0;
};

}  // namespace

/// `check` fails on a flaw of the screen, and on any error logged since the last check. It saves a picture if the
/// environment variable GIN_SHOTS names a folder.
void AddCheck(Repertoire& repertoire) {
    const auto inspector = std::make_shared<Inspector>();
    repertoire.commands["check"] = {"NAME [SECONDS]", std::bind_front(&Inspector::Check, inspector)};
    repertoire.onLaunch.emplace_back([=] { inspector->WatchLog(); });
}
