#include "platform/io/files.h"

#include <algorithm>
#include <array>
#include <cerrno>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>

#include "platform/core/static.h"
#include "platform/core/strings.h"
#include "platform/io/file_descriptor.h"

inline namespace Platform {
namespace {

namespace fs = std::filesystem;

struct WriteOptions {
    bool durable = true;
};

Static<WriteOptions> writeOptions;

std::error_code LastError() {
    return {errno, std::generic_category()};
}

[[noreturn]] void Fail(std::string_view action, const Path& path, std::error_code error) {
    throw FileError(fmt::format("Cannot {} {}: {}", action, path.string(), error.message()));
}

std::error_code WriteAll(const FileDescriptor& file, std::string_view content) {
    while (!content.empty()) {
        const auto written = write(file.Number(), content.data(), content.size());
        if (written < 0 && errno != EINTR) return LastError();
        if (written > 0) content.remove_prefix(written);
    }
    if (writeOptions->durable && fsync(file.Number()) != 0) return LastError();
    return {};
}

}  // namespace

bool Files::Exists(const Path& file) {
    std::error_code ignored;
    return fs::is_regular_file(file, ignored);
}

std::optional<std::string> Files::ReadIfPresent(const Path& file, std::size_t maxBytes) {
    const FileDescriptor input(open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (!input.IsOpen()) {
        if (errno == ENOENT) return std::nullopt;
        Fail("open", file, LastError());
    }
    std::string content;
    if (struct stat status; fstat(input.Number(), &status) == 0) {
        content.reserve(std::min(static_cast<std::size_t>(status.st_size), maxBytes));
    }
    std::array<char, 64 << 10> buffer;
    while (const auto count = read(input.Number(), buffer.data(), buffer.size())) {
        if (count < 0 && errno != EINTR) Fail("read", file, LastError());
        if (count > 0) content.append(buffer.data(), count);
        if (content.size() > maxBytes) Fail("read", file, std::make_error_code(std::errc::file_too_large));
    }
    return content;
}

std::string Files::Read(const Path& file, std::size_t maxBytes) {
    auto content = ReadIfPresent(file, maxBytes);
    if (!content) Fail("open", file, std::make_error_code(std::errc::no_such_file_or_directory));
    return std::move(*content);
}

std::string Files::ReadText(const Path& file, std::size_t maxBytes) {
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    std::string text = Read(file, maxBytes);
    if (text.starts_with(ByteOrderMark)) text.erase(0, ByteOrderMark.size());
    return text;
}

void Files::Write(const Path& file, std::string_view content, Access access) {
    if (file.has_parent_path()) CreateFolder(file.parent_path());
    const Path temporary = Path(file).replace_filename("." + file.filename().string() + ".tmp");
    const mode_t mode = access == Access::OwnerOnly ? 0600 : 0666;
    const FileDescriptor output(open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, mode));
    if (!output.IsOpen()) Fail("write", file, LastError());

    // A temporary file left by an earlier failure keeps its mode when it is opened again.
    std::error_code error;
    if (access == Access::OwnerOnly && fchmod(output.Number(), mode) != 0) error = LastError();
    if (!error) error = WriteAll(output, content);
    if (!error) fs::rename(temporary, file, error);
    if (!error) return;
    unlink(temporary.c_str());
    Fail("write", file, error);
}

bool Files::Delete(const Path& file) {
    if (unlink(file.c_str()) == 0) return true;
    if (errno != ENOENT) Fail("delete", file, LastError());
    return false;
}

void Files::CreateFolder(const Path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) Fail("create the folder", folder, error);
}

std::vector<std::string> Files::List(const Path& folder) {
    std::error_code error;
    const fs::directory_iterator entries(folder, error);
    if (error && error != std::errc::no_such_file_or_directory) Fail("list", folder, error);
    std::vector<std::string> names;
    for (const auto& entry : entries) {
        if (Exists(entry.path())) names.push_back(entry.path().filename().string());
    }
    std::ranges::sort(names);
    return names;
}

bool Files::IsPlainComponent(std::string_view name) {
    constexpr std::string_view Forbidden("/\\\0", 3);
    return !name.empty() && name != "." && name != ".." && name.find_first_of(Forbidden) == std::string_view::npos;
}

Path Files::Join(const Path& folder, std::string_view name) {
    const auto isSafe = [](std::string_view step) { return step == "." || IsPlainComponent(step); };
    if (name.empty() || name.starts_with('/') || !std::ranges::all_of(Split(name, '/', EmptyPieces::Drop), isSafe)) {
        throw FileError(
            fmt::format("\"{}\" is not a name inside {}", ReplaceAll(name, {"\0", 1}, "\\0"), folder.string()));
    }
    return folder / name;
}

void Files::SetDurableWrites(bool durable) {
    writeOptions->durable = durable;
}

}  // namespace Platform
