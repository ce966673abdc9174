#pragma once

#include <functional>

#include "app/options.h"
#include "platform/core/runtime.h"
#include "platform/widgets/stage.h"

/// One run of the game. A host makes it, starts it and steps the `Stage`; its end is the player's quitting, after which
/// the process may hold another.
class App {
public:
    /// What the host decides, rather than the command line.
    struct Surroundings {
        int dpi = DeviceProfile::ReferenceDpi;
        Locale locale;
        /// In virtual time, a frame must wait for real servers, or every request to one would time out.
        bool virtualTime = false;
        /// Sets up the platform's clock, random numbers or sound before anything has used them.
        std::function<void()> prepare;
    };

    /// Brings up the platform and the services. Throws, worded for the player, when the data folder cannot be had.
    App(const AppOptions& options, const Surroundings& surroundings);
    App(const App&) = delete;
    App& operator=(const App&) = delete;
    ~App();

    /// Loads the first scene.
    void Start();

private:
    Runtime runtime;
    Stage stage;
};
