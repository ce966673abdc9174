#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "platform/core/byte_stream.h"

inline std::string LittleEndian(std::size_t value, int size) {
    std::string bytes;
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
    return bytes;
}

inline std::uint32_t ZipChecksum(std::string_view bytes) {
    std::uint32_t sum = ~0u;
    for (const unsigned char byte : bytes) {
        sum ^= byte;
        for (int bit = 0; bit < 8; ++bit) sum = sum >> 1 ^ (sum & 1 ? 0xEDB88320 : 0);
    }
    return ~sum;
}

/// How the entries of an archive are packed.
enum class Packing {
    Stored,
    /// In one stored block of deflate, which a reader must unpack all the same; up to 64 KiB an entry.
    Deflated,
};

/// An archive of the entries, by name. `claimedSize` makes it lie about their sizes.
inline std::string Zip(const std::map<std::string, std::string>& entries, std::optional<std::size_t> claimedSize = {},
                       Packing packing = Packing::Stored) {
    std::string body;
    std::string directory;
    for (const auto& [name, bytes] : entries) {
        const std::string packed = packing == Packing::Stored ? bytes
                                                              : "\1" + LittleEndian(bytes.size(), 2) +
                                                                    LittleEndian(~bytes.size() & 0xFFFF, 2) + bytes;
        const std::string header = LittleEndian(20, 2) + std::string(2, 0) +
                                   LittleEndian(packing == Packing::Stored ? 0 : 8, 2) + std::string(4, 0) +
                                   LittleEndian(ZipChecksum(bytes), 4) + LittleEndian(packed.size(), 4) +
                                   LittleEndian(claimedSize.value_or(bytes.size()), 4) + LittleEndian(name.size(), 4);
        directory += "PK\1\2" + LittleEndian(20, 2) + header + std::string(10, 0) + LittleEndian(body.size(), 4) + name;
        body += "PK\3\4" + header + name + packed;
    }
    return body + directory + "PK\5\6" + std::string(4, 0) + LittleEndian(entries.size(), 2) +
           LittleEndian(entries.size(), 2) + LittleEndian(directory.size(), 4) + LittleEndian(body.size(), 6);
}

/// What a stream gives from that offset on, at most `count` bytes.
inline std::string ReadAt(ByteStream& stream, std::uint64_t offset, std::size_t count) {
    std::string bytes(count, '\0');
    stream.Seek(offset);
    bytes.resize(stream.Read(bytes.data(), count));
    return bytes;
}
