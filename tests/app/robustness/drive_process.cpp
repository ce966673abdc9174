#include "app/robustness/drive_process.h"

#include <csignal>
#include <fstream>

#include <fcntl.h>
#include <sys/wait.h>

DriveProcess::DriveProcess(std::vector<std::string> arguments, const std::string& script, void (*prepare)()) {
    std::ofstream(scriptFolder / "script") << script;
    arguments.insert(arguments.begin(), std::filesystem::read_symlink("/proc/self/exe").replace_filename("drive"));
    arguments.push_back(scriptFolder / "script");
    std::vector<char*> words(arguments.size() + 1);
    std::ranges::transform(arguments, words.begin(), [](std::string& word) { return word.data(); });

    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
    output = FileDescriptor(ends[0]);
    const FileDescriptor childsEnd(ends[1]);

    id = fork();
    if (id < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (id > 0) return;
    dup2(childsEnd.Number(), STDOUT_FILENO);
    dup2(childsEnd.Number(), STDERR_FILENO);
    if (prepare) prepare();
    execv(words.front(), words.data());
    _exit(EXIT_FAILURE);
}

DriveProcess::~DriveProcess() {
    Kill();
    waitpid(id, nullptr, 0);
}

std::optional<std::string> DriveProcess::ReadLine() {
    std::string line;
    for (char next = 0; read(output.Number(), &next, 1) == 1; line += next) {
        if (next == '\n') return line;
    }
    return std::nullopt;
}

bool DriveProcess::HasEnded() const {
    siginfo_t status{};
    return waitid(P_PID, id, &status, WEXITED | WNOHANG | WNOWAIT) != 0 || status.si_pid == id;
}

void DriveProcess::Kill() const {
    kill(id, SIGKILL);
}

std::vector<std::string> DriveProcess::RemainingLines() {
    std::vector<std::string> lines;
    while (auto line = ReadLine()) lines.push_back(std::move(*line));
    return lines;
}
