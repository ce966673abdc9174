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
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("LC_ALL", "C", 1);  // a country might be one that asks for consent first

    const Figures table = Run({"bench-game-window", "table"});
    std::vector<Figures> bare;
    std::vector<Figures> game;
    for (int start = 0; start < Starts; ++start) {
        bare.push_back(
            Run({"bench-bare-window", fmt::to_string(table.at("width")), fmt::to_string(table.at("height"))}));
        game.push_back(Run({"bench-game-window", "home"}));
    }

    Report("bare_window_cpu_ms", Median(bare, "cpu_ms"));
    Report("bare_window_mib", Median(bare, "resident_mib"));
    Report("start_cpu_ms", Median(game, "cpu_ms") - Median(bare, "cpu_ms"));
    // With no graphics card, the other threads are mostly the driver's, which fill the pixels of these frames.
    Report("start_main_thread_ms", Median(game, "main_thread_ms") - Median(bare, "main_thread_ms"));
    Report("start_draws", Median(game, "draws"));
    Report("memory_mib", table.at("resident_mib") - Median(bare, "resident_mib"));
    Report("memory_unshared_mib", table.at("unshared_mib") - Median(bare, "unshared_mib"));
    Report("idle_draws", table.at("idle_draws"));
    Report("idle_cpu_percent", table.at("idle_cpu_percent"));
}

const Topic topic("window", MeasureWindows);

}  // namespace
