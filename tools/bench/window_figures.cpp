#include <cstdlib>
#include <map>
#include <sstream>

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/bench.h"
#include "platform/io/files.h"
#include "platform/io/temporary_folder.h"

namespace {

constexpr int Starts = 5;
/// As long as the game idles on each screen.
constexpr int IdleSeconds = 10;

using Figures = std::map<std::string, double>;

/// Runs a program of windows/, which lies beside this one, and reads what it prints. With no desktop it gets a virtual
/// one in Full HD: SDL's offscreen driver never finishes a frame, so that their memory would pile up.
Figures Run(std::vector<std::string> command) {
    const std::string program = command.front();
    command.front() = std::filesystem::read_symlink("/proc/self/exe").replace_filename(program);
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        command.insert(command.begin(), {"xvfb-run", "--auto-servernum", "--server-args=-screen 0 1920x1080x24"});
    }
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    const TemporaryFolder folder;
    const Path output = folder / "figures";
    posix_spawn_file_actions_t redirection;
    posix_spawn_file_actions_init(&redirection);
    posix_spawn_file_actions_addopen(&redirection, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT, 0600);
    pid_t child = 0;
    int status = posix_spawnp(&child, arguments.front(), &redirection, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&redirection);
    if (status != 0 || waitpid(child, &status, 0) != child || status != 0)
        throw std::runtime_error(program + " failed");

    Figures figures;
    std::istringstream lines(Files::Read(output));
    for (std::string name; std::getline(lines >> std::ws, name, ':');) lines >> figures[name];
    return figures;
}

double Median(const std::vector<Figures>& runs, const std::string& name) {
    std::vector<double> samples;
    for (const Figures& run : runs) samples.push_back(run.at(name));
    return Percentile(samples, 0.5);
}

void MeasureWindows() {
    // SDL's disk device, written to nowhere, keeps time as a sound card does and, like a sound server, takes more than
    // one device, as the music's own does; SDL's dummy device takes one only.
    setenv("SDL_AUDIODRIVER", "disk", 0);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 0);
    setenv("LC_ALL", "C", 1);  // a country might be one that asks for consent first

    const Figures table = Run({"bench-game-window", "table"});
    const std::string width = fmt::to_string(table.at("width"));
    const std::string height = fmt::to_string(table.at("height"));
    std::vector<Figures> bare;
    std::vector<Figures> game;
    for (int start = 0; start < Starts; ++start) {
        bare.push_back(Run({"bench-bare-window", width, height}));
        game.push_back(Run({"bench-game-window", "home"}));
    }
    const Figures bareIdle = Run({"bench-bare-window", width, height, fmt::to_string(IdleSeconds)});
    const Figures match = Run({"bench-game-window", "match"});

    Report("bare_window_cpu_ms", Median(bare, "cpu_ms"));
    Report("bare_window_mib", Median(bare, "resident_mib"));
    Report("bare_window_idle_cpu_percent", bareIdle.at("idle_cpu_percent"));
    // To the last frame of the start, when the loading screen has dissolved into Home and the app comes to rest.
    Report("start_cpu_ms", Median(game, "cpu_ms") - Median(bare, "cpu_ms"));
    // With no graphics card, the other threads are mostly the driver's, which fill the pixels of these frames.
    Report("start_main_thread_ms", Median(game, "main_thread_ms") - Median(bare, "main_thread_ms"));
    Report("start_draws", Median(game, "draws"));
    Report("memory_mib", table.at("resident_mib") - Median(bare, "resident_mib"));
    Report("memory_unshared_mib", table.at("unshared_mib") - Median(bare, "unshared_mib"));
    Report("home_to_table_cpu_ms", table.at("home_to_table_cpu_ms"));
    for (const char* screen : {"home", "table"}) {
        Report(fmt::format("idle_{}_draws", screen), table.at(fmt::format("idle_{}_draws", screen)));
        Report(fmt::format("idle_{}_cpu_percent", screen), table.at(fmt::format("idle_{}_cpu_percent", screen)));
    }
    for (const char* figure : {"match_cpu_s", "match_window_frames", "match_seconds"}) Report(figure, match.at(figure));
}

const Topic topic("window", MeasureWindows);

}  // namespace
