#include "files.h"

#include <algorithm>
#include <fstream>

#include <fmt/format.h>

namespace Bake {
namespace {

template <class Iterator>
std::vector<fs::path> List(const fs::path& folder, fs::file_type type) {
    std::vector<fs::path> paths;
    if (!fs::is_directory(folder)) return paths;
    for (const fs::directory_entry& entry : Iterator(folder)) {
        const bool hidden = entry.path().filename().string().starts_with('.');
        if (!hidden && entry.status().type() == type) paths.push_back(entry.path());
    }
    std::ranges::sort(paths);
    return paths;
}

}  // namespace

std::string ReadFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw FileError(file, "cannot be opened");
    std::string bytes(fs::file_size(file), '\0');
    if (!stream.read(bytes.data(), std::ssize(bytes))) throw FileError(file, "cannot be read");
    return bytes;
}

void WriteFile(const fs::path& file, std::string_view bytes) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    const fs::path temporary = file.string() + ".part";
    std::ofstream stream(temporary, std::ios::binary);
    stream.write(bytes.data(), std::ssize(bytes));
    stream.close();
    if (!stream) throw FileError(file, "cannot be written");
    fs::rename(temporary, file);
}

std::vector<fs::path> FilesBelow(const fs::path& folder) {
    return List<fs::recursive_directory_iterator>(folder, fs::file_type::regular);
}

std::vector<fs::path> FoldersIn(const fs::path& folder) {
    return List<fs::directory_iterator>(folder, fs::file_type::directory);
}

std::string Digest(std::string_view bytes) {
    return fmt::format("{:016x}", std::hash<std::string_view>{}(bytes));
}

}  // namespace Bake
