#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Bake {

namespace fs = std::filesystem;

/// A fault in a source file, or a file that cannot be read or written.
class FileError : public std::runtime_error {
public:
    FileError(const fs::path& file, const std::string& problem) : runtime_error(file.string() + ": " + problem) {}
};

std::string ReadFile(const fs::path& file);

/// Creates the folder, writes to a temporary name and renames.
void WriteFile(const fs::path& file, std::string_view bytes);

/// Both are sorted, leave out hidden names, and are empty for a missing folder.
std::vector<fs::path> FilesBelow(const fs::path& folder);
std::vector<fs::path> FoldersIn(const fs::path& folder);

/// Sixteen hexadecimal digits that stand for the bytes.
std::string Digest(std::string_view bytes);

}  // namespace Bake
