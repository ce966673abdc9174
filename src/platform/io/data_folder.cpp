/*
 * Chooses, creates and locks the one folder for the app's data, and builds paths inside it. Open
 * must succeed before Root or PathOf is used, as both throw otherwise. The folder and its lock
 * live together in one static object, and the open lock is what marks the folder as open.
 */
#include "platform/io/data_folder.h"

#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>

#include "platform/core/console.h"
#include "platform/core/static.h"
#include "platform/io/file_descriptor.h"

inline namespace Platform {
namespace {

struct OpenFolder {
    Path root;
    /// The system releases the lock when the process ends, however it ends.
    FileDescriptor lock;
};

Static<OpenFolder> current;

std::optional<Path> FolderFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    // A relative path counts as unset, since it would depend on where the app was started.
    if (!value || !Path(value).is_absolute()) return std::nullopt;
    return value;
}

// The default error reads errno at the call, so call this directly after the function that failed.
std::string Unwritable(const Path& folder, std::error_code error = {errno, std::generic_category()}) {
    return fmt::format("The data folder {} is not writable ({}). Choose another with --data-dir.", folder.string(),
                       error.message());
}

}  // namespace

Path DataFolder::Default() {
    if (const auto data = FolderFromEnvironment("XDG_DATA_HOME")) return *data / "gin-rummy";
    if (const auto home = FolderFromEnvironment("HOME")) return *home / ".local/share/gin-rummy";
    throw FileError("There is no home folder to keep data in. Choose a folder with --data-dir.");
}

// Lets go of an earlier folder first. Its lock would otherwise refuse the same folder even within
// this process, and after a failure no folder is open.
void DataFolder::Open(const Path& folder) {
    *current = {};
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw FileError(Unwritable(folder, error));

    // The lock is on the folder itself, since a full or read-only one could not take a lock file.
    FileDescriptor lock(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!lock.IsOpen()) throw FileError(Unwritable(folder));
    // LOCK_NB answers at once instead of waiting for the other holder; EWOULDBLOCK is its sign
    // that there is one.
    if (flock(lock.Number(), LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK) throw FileError(Unwritable(folder));
        throw FileError(
            fmt::format("Another copy of the game is already running on the data folder {}.", folder.string()));
    }
    // Logged rather than thrown, so the folder still opens and what it holds can be read.
    if (access(folder.c_str(), W_OK | X_OK) != 0) Console::Error(Unwritable(folder) + " Nothing will be saved.");
    *current = {std::filesystem::absolute(folder), std::move(lock)};
}

bool DataFolder::IsOpen() {
    return current->lock.IsOpen();
}

Path DataFolder::Root() {
    if (!IsOpen()) throw FileError("No data folder is open");
    return current->root;
}

Path DataFolder::PathOf(std::string_view name) {
    return Files::Join(Root(), name);
}

}  // namespace Platform
