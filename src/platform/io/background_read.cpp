/*
 * Checks a file on the caller's thread, then reads it in chunks on a second one. The reader
 * publishes its progress under a mutex and signals it, which serves BytesRead, IsDone and WaitFor.
 * The bytes and a possible failure are not locked: Take joins the thread before it touches them.
 */
#include "platform/io/background_read.h"

#include <cerrno>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>

#include "platform/io/files.h"

inline namespace Platform {
namespace {

/// Small enough that an abandoned reading ends at once, large enough that the calls cost nothing.
constexpr std::size_t ChunkBytes = 256 << 10;

[[noreturn]] void Fail(const std::filesystem::path& file, std::string_view reason) {
    throw FileError(fmt::format("Cannot read {}: {}", file.string(), reason));
}

}  // namespace

BackgroundRead::BackgroundRead(const std::filesystem::path& file, std::size_t maxBytes)
    : file(file), input(open(file.c_str(), O_RDONLY | O_CLOEXEC)) {
    struct stat status{};
    // Both calls leave their reason in errno.
    if (!input.IsOpen() || fstat(input.Number(), &status) != 0) Fail(file, std::generic_category().message(errno));
    if (!S_ISREG(status.st_mode)) Fail(file, "not a file");
    size = static_cast<std::uint64_t>(status.st_size);
    if (size > maxBytes) Fail(file, std::make_error_code(std::errc::file_too_large).message());
    // Started last, because Read uses the descriptor and the size set above.
    reader = std::jthread([this](const std::stop_token& stop) { Read(stop); });
}

void BackgroundRead::Read(const std::stop_token& stop) {
    try {
        bytes.resize(size);  // here, for filling so many pages takes time too
        for (std::uint64_t offset = 0; offset < size && !stop.stop_requested();) {
            // A file of 600 KiB takes at least three calls, for 256, 256 and 88 KiB; a call may
            // return less than it was asked for.
            const ssize_t count =
                read(input.Number(), bytes.data() + offset, std::min<std::uint64_t>(ChunkBytes, size - offset));
            // A signal interrupted the call before it read anything, so the same offset is tried
            // again.
            if (count < 0 && errno == EINTR) continue;
            if (count < 0) Fail(file, std::generic_category().message(errno));
            if (count == 0) Fail(file, "it has become shorter");
            offset += static_cast<std::uint64_t>(count);
            const std::scoped_lock lock(guard);
            bytesRead = offset;
            advanced.notify_all();
        }
    } catch (...) {
        // An exception that left the thread would end the program; Take rethrows it to the caller
        // instead.
        failure = std::current_exception();
    }
    const std::scoped_lock lock(guard);
    // Reached after success, failure and a stop alike, so a WaitFor whose count never comes still
    // returns.
    done = true;
    advanced.notify_all();
}

std::uint64_t BackgroundRead::BytesRead() const {
    const std::scoped_lock lock(guard);
    return bytesRead;
}

bool BackgroundRead::IsDone() const {
    const std::scoped_lock lock(guard);
    return done;
}

void BackgroundRead::WaitFor(std::uint64_t count) const {
    std::unique_lock lock(guard);
    advanced.wait(lock, [&] { return done || bytesRead >= count; });
}

std::string BackgroundRead::Take() {
    if (reader.joinable()) reader.join();
    if (failure) std::rethrow_exception(failure);
    if (BytesRead() != size) Fail(file, "the reading was taken before its end");
    return std::move(bytes);
}

}  // namespace Platform
