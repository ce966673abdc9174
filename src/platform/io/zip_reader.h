#pragma once

#include <memory>
#include <string>
#include <string_view>

struct zip;

inline namespace Platform {

/// Reads the entries of a ZIP file held in memory. Failures throw `std::runtime_error`.
class ZipReader {
public:
    /// `bytes` must outlive the reader. No more than `budget` bytes are unpacked, over all calls.
    ZipReader(std::string_view bytes, std::size_t budget);

    /// The entry's bytes, whose checksum has been verified.
    std::string Read(const std::string& name, std::size_t maxBytes = std::string::npos);

private:
    std::unique_ptr<zip, void (*)(zip*)> archive;
    std::size_t budget;
};

}  // namespace Platform
