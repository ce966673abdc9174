#pragma once

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

#include "platform/io/file_descriptor.h"

inline namespace Platform {

/// Reads one file on a thread of its own, so that a large file costs the main thread nothing. Destroying it abandons
/// the reading, which ends within one chunk.
class BackgroundRead {
public:
    /// Throws FileError at once if the file cannot be opened, or is larger than `maxBytes`.
    explicit BackgroundRead(const std::filesystem::path& file, std::size_t maxBytes);
    BackgroundRead(const BackgroundRead&) = delete;
    BackgroundRead& operator=(const BackgroundRead&) = delete;
    ~BackgroundRead() = default;

    /// The file's size when it was opened.
    std::uint64_t Size() const { return size; }
    /// How much has been read so far.
    std::uint64_t BytesRead() const;
    bool IsDone() const;
    /// Waits until that much has been read, or the reading has ended.
    void WaitFor(std::uint64_t count) const;

    /// Waits for the end and yields the bytes, once; throws FileError if the reading failed or the file has shrunk.
    std::string Take();

private:
    void Read(const std::stop_token& stop);

    std::filesystem::path file;
    FileDescriptor input;
    std::uint64_t size = 0;
    std::string bytes;  ///< the reader's until it is done
    std::exception_ptr failure;

    mutable std::mutex guard;
    mutable std::condition_variable advanced;
    std::uint64_t bytesRead = 0;
    bool done = false;
    std::jthread reader;  ///< last, so that it stops before the rest goes
};

}  // namespace Platform
