#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/byte_stream.h"

inline namespace Platform {

/// A sound that can be played. Its bytes are read only when a sound device is about to play it.
struct SoundClip {
    std::string name;
    double duration = 0;                ///< In seconds.
    std::function<std::string()> read;  ///< Answers the bytes of a WAV file, or throws.
    /// Opens the same bytes to be read bit by bit, apart from any other reader; may be empty.
    std::function<std::unique_ptr<ByteStream>()> stream;
};

using SoundClipPtr = std::shared_ptr<const SoundClip>;

}  // namespace Platform
