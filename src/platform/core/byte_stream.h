#pragma once

#include <cstddef>
#include <cstdint>

inline namespace Platform {

/// Bytes read bit by bit from wherever they are kept, by one thread at a time. Failures throw.
class ByteStream {
public:
    virtual ~ByteStream() = default;

    virtual std::uint64_t Size() const = 0;
    virtual std::uint64_t Position() const = 0;
    /// To that offset from the start, at most the size.
    virtual void Seek(std::uint64_t offset) = 0;
    /// Answers how many bytes it read, fewer than asked only at the end.
    virtual std::size_t Read(char* into, std::size_t count) = 0;
};

}  // namespace Platform
