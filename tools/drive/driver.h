#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>

#include "app/options.h"
#include "drive/commands.h"
#include "drive/robot.h"
#include "platform/core/date_time.h"
#include "platform/core/owner.h"
#include "platform/io/temporary_folder.h"

class App;

struct DriverOptions {
    AppOptions app;  ///< With no data folder named, a temporary one serves.
    std::uint64_t seed = 1;
    DateTime date{2026, 3, 2, 12, 0, 0, DateKind::Utc};
    Locale locale;
    int dpi = Robot::Dpi;
};

/// Runs the whole app with no display, in virtual time. The same options and commands give the same run.
class Driver : public Robot, public Owner {
public:
    /// Commands print to `output`.
    Driver(DriverOptions options, std::ostream& output);
    ~Driver() override;

    /// Runs one line of a script. Throws `DriveError` when it fails, when an invariant breaks, or on an exception that
    /// the app did not handle.
    void Run(std::string_view line);
    /// Runs line after line; the error names the one that failed.
    void RunScript(std::istream& script, std::string_view scriptName);

    /// Brings up the app but for its first scene, unless that has been done.
    void Launch();
    /// Launches the app and starts its first scene, unless that has been done.
    void Start();
    /// Quits as a player would. The next command that needs the app starts it again, on the same data.
    void Quit();
    void Restart(double daysLater = 0);

    /// The seed of the first launch, from which those of the restarts follow.
    std::uint64_t FirstSeed() const { return firstSeed.value_or(options.seed); }

    void Print(std::string_view line);

    /// Changes hold from the next launch.
    DriverOptions options;
    Repertoire repertoire = FullRepertoire();
    /// If set, it steps the stage in the driver's place, for example to time that.
    std::function<void()> stepStage;

private:
    void StepApp();
    void ListenToConsole();
    void ThrowUnhandled();

    std::ostream& output;
    std::optional<TemporaryFolder> temporaryData;
    std::optional<std::uint64_t> firstSeed;
    std::vector<std::string> unhandled;
    std::unique_ptr<App> app;
    bool started = false;
};
