#pragma once

#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "platform/io/file_descriptor.h"
#include "platform/io/temporary_folder.h"

/// The `drive` program at work on a script, in a process of its own.
class DriveProcess {
public:
    /// `prepare` runs in the new process before the program does, and may only make system calls.
    DriveProcess(std::vector<std::string> arguments, const std::string& script, void (*prepare)() = nullptr);
    DriveProcess(const DriveProcess&) = delete;
    DriveProcess& operator=(const DriveProcess&) = delete;
    ~DriveProcess();

    /// Waits for the next line that it prints, errors included; nothing once it has ended.
    std::optional<std::string> ReadLine();
    bool HasEnded() const;
    /// Gives it no chance to tidy up.
    void Kill() const;
    /// Reads on until it has ended.
    std::vector<std::string> RemainingLines();

private:
    TemporaryFolder scriptFolder;
    FileDescriptor output;
    pid_t id = 0;
};
