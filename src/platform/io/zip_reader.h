#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

struct zip;
struct zip_source;
struct zip_error;

inline namespace Platform {

class ByteStream;

/// Reads the entries of a ZIP file. Failures throw `std::runtime_error`.
class ZipReader {
public:
    /// The file stays open, so it may be replaced or deleted meanwhile.
    explicit ZipReader(const std::filesystem::path& file);
    /// Keeps a copy of the bytes.
    explicit ZipReader(std::string_view bytes);
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;
    ~ZipReader();

    /// The entry's bytes, whose checksum has been verified.
    std::string Read(const std::string& name, std::size_t maxBytes);
    /// The entry's bytes bit by bit, through an archive of its own, so that another thread may read it meanwhile.
    /// A stored entry seeks at once, and is read as it lies in the file, unchecked: `Read` checks an entry whole. A
    /// compressed one unpacks again from its start.
    std::unique_ptr<ByteStream> Stream(const std::string& name) const;

private:
    using Archive = std::unique_ptr<zip, void (*)(zip*)>;
    /// Over the same file or bytes, with a position of its own.
    using SourceMaker = std::function<zip_source*(zip_error*)>;

    SourceMaker makeSource;
    Archive archive;
};

}  // namespace Platform
