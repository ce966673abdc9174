#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct zip;

inline namespace Platform {

/// Reads the entries of a ZIP file. Failures throw `std::runtime_error`.
class ZipReader {
public:
    /// The file stays open, so it may be replaced or deleted meanwhile.
    explicit ZipReader(const std::filesystem::path& file);
    /// Keeps a copy of the bytes.
    explicit ZipReader(std::string_view bytes);
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    /// The entry's bytes, whose checksum has been verified.
    std::string Read(const std::string& name, std::size_t maxBytes);

private:
    std::string content;
    std::unique_ptr<zip, void (*)(zip*)> archive;
};

}  // namespace Platform
