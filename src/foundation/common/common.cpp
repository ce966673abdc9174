/*
 * Implements the path, date and digest helpers. Path helpers map a relative name to the data
 * folder, the package or a resource name, depending on its location. Day numbers and dates convert
 * into each other from one shared start date. Unique ids are digests of a text that mixes the
 * caller's text, the device, the time and a random number.
 */
#include "foundation/common/common.h"

#include "foundation/logging/debug.h"
#include "platform/host/device.h"
#include "platform/io/cipher.h"
#include "platform/io/data_folder.h"
#include "platform/io/package.h"

namespace Norvik {
namespace {

/// One "?" for each character outside ASCII.
std::string ToAscii(std::string_view utf8) {
    // In UTF-8, bytes from 0x80 to 0xBF only continue a character, so they are dropped and the
    // lead byte alone yields the mark. "é" is C3 A9 and gives one "?".
    constexpr unsigned char FirstContinuationByte = 0x80, FirstLeadByte = 0xC0;
    std::string ascii;
    for (const unsigned char byte : utf8) {
        if (byte < FirstContinuationByte) ascii += static_cast<char>(byte);
        if (byte >= FirstLeadByte) ascii += '?';
    }
    return ascii;
}

}  // namespace

std::string Common::persistentDataPath() {
    return DataFolder::Root();
}

bool Common::IsDirectoryWritable(const std::string& path) {
    // The overload with an error code reports a missing or unreadable path as false instead of
    // throwing.
    if (std::error_code ignored; !std::filesystem::is_directory(path, ignored)) return false;
    try {
        // A fresh GUID as the name keeps the probe from overwriting an existing file.
        const Path probe = Files::Join(path, Cipher::NewGuid());
        Files::Write(probe, {});
        // The folder counts as writable only if the probe can be deleted again too.
        return Files::Delete(probe);
    } catch (const FileError&) {
        return false;
    }
}

std::string Common::PathToPersistentDataPathUriString(std::string_view filename) {
    // A name that is already a URI passes through, so applying this twice does no harm.
    if (filename.starts_with(UriFileScheme)) return std::string(filename);
    return Concat(UriFileScheme, DataFolder::PathOf(filename));
}

std::string Common::ConvertRelativePathToAbsolute(InternalFileLocation location, std::string_view relativeFileName) {
    switch (location) {
        case InternalFileLocation::StreamingAssets: return Package::PathOf(relativeFileName);
        case InternalFileLocation::PersistentDataPath: return DataFolder::PathOf(relativeFileName);
        // Resources are named without their extension: "icons/star.png" becomes "icons/star".
        case InternalFileLocation::Resources: return Files::Join({}, relativeFileName).replace_extension();
        case InternalFileLocation::RemoteConfigValue: break;
    }
    return std::string(relativeFileName);
}

DateTime Common::GetMilleniumDate() {
    return {2000, 1, 1};
}

int Common::DaysFromMillenium(DateTime date) {
    // The division drops the time of day: 2 January 2000, 23:59, is day 1. It truncates towards
    // zero, so the last hours of 1999 also count as day 0.
    return static_cast<int>((date - GetMilleniumDate()).Ticks() / TimeSpan::TicksPerDay);
}

DateTime Common::MilleniumTimestampToDate(int days) {
    return GetMilleniumDate().AddDays(days);
}

double Common::MinutesDifference(DateTime previous, DateTime current) {
    return (current - previous).TotalMinutes();
}

std::string Common::GetUniqueHYQID(std::string_view gameSpecificText) {
    const std::int64_t ticks = (DateTime::UtcNow() - DateTime(1970, 6, 2, 4, 14, 54)).Ticks();
    // The random part keeps ids apart even when two are made within the same tick.
    const std::string text = Format("{0}-{1}-{2}-{3}", gameSpecificText, Device::UniqueId(), ticks,
                                    RNG.Next(std::numeric_limits<int>::max()));
    Console::Log("STRING TO SHA: " + text);
    return GenerateSHA256(text);
}

std::string Common::GenerateSHA256(std::string_view text) {
    Console::Log("Generating SHA256 hash");
    // Texts that differ only in which non-ASCII characters they hold get the same digest, since
    // each such character is replaced first.
    return ToHex(Cipher::Sha256(ToAscii(text)));
}

}  // namespace Norvik
