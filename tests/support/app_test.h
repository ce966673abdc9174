#pragma once

#include <sstream>

#include <gtest/gtest.h>

#include "drive/driver.h"

/// The whole app on a temporary data folder, with a fixed seed and date. It starts at the first command; until then
/// `driver.options` may be changed. A failed command or an unhandled exception fails the test.
class AppTest : public testing::Test, public Owner {
protected:
    /// Runs commands of the `drive` tool, one a line, and answers what they printed.
    std::string Run(const std::string& commands) {
        std::istringstream script(commands);
        driver.RunScript(script, "line");
        return std::exchange(output, {}).str();
    }

    /// Brings up the platform and the services without a scene, for a test that prepares files or the back end.
    void Launch() { driver.Launch(); }
    void Start() { driver.Start(); }
    void Restart(double daysLater = 0) { driver.Restart(daysLater); }

    void Wait(double seconds) { Started().Wait(seconds); }
    void Until(std::string_view name, double seconds = Robot::UntilSeconds) { Started().Until(name, seconds); }
    void Tap(std::string_view name) { Started().Tap(name); }

    [[nodiscard]] bool WaitFor(const std::function<bool()>& condition, double seconds = Robot::UntilSeconds) {
        return Started().WaitFor(condition, seconds);
    }

    void TearDown() override { driver.Quit(); }

    std::ostringstream output;
    Driver driver{{}, output};

private:
    Driver& Started() {
        driver.Start();
        return driver;
    }
};
