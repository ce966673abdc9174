#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

inline namespace Platform {

using Path = std::filesystem::path;

/// The message names the file and the reason.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Whole-file operations. Contents are byte strings; failures throw FileError.
namespace Files {

inline constexpr std::size_t DefaultMaxBytes = 256 << 20;

/// Whether there is a file (not a folder) at that path.
bool Exists(const Path& file);

/// Empty only when there is no such file: one that cannot be opened, or is too large, throws.
std::optional<std::string> ReadIfPresent(const Path& file, std::size_t maxBytes = DefaultMaxBytes);
std::string Read(const Path& file, std::size_t maxBytes = DefaultMaxBytes);
/// Like Read, without a leading byte-order mark.
std::string ReadText(const Path& file, std::size_t maxBytes = DefaultMaxBytes);

/// Who may read a file that is written.
enum class Access { Shared, OwnerOnly };

/// Replaces the file in one step, so that a crash leaves the old content or the new. Creates missing folders.
void Write(const Path& file, std::string_view content, Access access = Access::Shared);

/// Tells whether there was such a file.
bool Delete(const Path& file);
void CreateFolder(const Path& folder);

/// The names of the files directly in the folder, sorted; none if there is no such folder.
std::vector<std::string> List(const Path& folder);

/// Whether `name` can only mean an entry of a folder: it is not empty, "." or "..", and holds no separator or NUL.
bool IsPlainComponent(std::string_view name);

/// Joins a name from outside the program, which may hold subfolders, to a folder that it cannot leave: an empty or
/// absolute name, or one with ".." or NUL, throws.
Path Join(const Path& folder, std::string_view name);

/// Whether Write waits for the disk, as it does unless told otherwise. Holds until the app ends.
void SetDurableWrites(bool durable);

}  // namespace Files
}  // namespace Platform
