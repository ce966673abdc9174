#pragma once

#include <functional>
#include <map>
#include <string>

#include "drive/script_line.h"

class Driver;

/// How much of the app must be there before a command runs.
enum class Needs {
    Nothing,
    Services,  ///< The data folder and the back end, though the first scene may not have started.
    App,
};

struct Command {
    std::string arguments;  ///< As the help shows them.
    std::function<void(Driver&, ScriptLine&)> run;
    Needs needs = Needs::App;
};

/// What a driver can do, and what it watches. Each driver has its own, so the functions may keep state.
struct Repertoire {
    std::map<std::string, Command, std::less<>> commands;

    /// Checked after every frame; each throws `DriveError` when it is broken.
    std::vector<std::function<void()>> invariants;

    /// Called for every run of the app, restarts included, before its first scene.
    std::vector<std::function<void()>> onLaunch;
};

/// The work of every topic.
Repertoire FullRepertoire();
