#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/core/byte_stream.h"

inline namespace Platform {

/// How the samples of a PCM WAV file are kept in it.
struct WaveFormat {
    int rate = 0;
    int channels = 0;
    int bytesPerSample = 0;  ///< 1, unsigned, or 2, signed and little-endian.
    std::uint64_t dataStart = 0;
    std::uint64_t dataBytes = 0;  ///< Whole frames, as far as the file holds them.

    int FrameBytes() const { return channels * bytesPerSample; }
    /// Whether the samples are alike, wherever they lie in their files.
    bool SoundsLike(const WaveFormat& other) const {
        return rate == other.rate && channels == other.channels && bytesPerSample == other.bytesPerSample;
    }
};

/// Reads the header of a WAV file from the start of the stream, and leaves the stream anywhere. Answers none for a file
/// that is not 8- or 16-bit PCM in one or two channels.
std::optional<WaveFormat> ReadWaveFormat(ByteStream& stream);

/// A tune read from its WAV file as it plays, in the file's own samples, so that a device of the file's rate and format
/// plays it as it is. Its volume glides to each new one, so that a change is not heard as a click. The device's thread
/// fills with it; any thread may set its volume.
class WaveTune {
public:
    /// A glide from silence to full volume, or back, takes this long.
    static constexpr double GlideSeconds = 0.01;

    /// The stream is read from the start of the samples on.
    WaveTune(std::unique_ptr<ByteStream> stream, const WaveFormat& format, bool loop, float volume);

    const WaveFormat& Format() const { return format; }

    /// At the mixer's steps of volume, so that the tune sounds as loud as the mixer plays it.
    void SetVolume(float volume);

    /// Writes the next frames of the tune over `bytes` of samples in the file's format, and silence after its end.
    /// Answers false once the tune has played to its end, which a stream that fails also is.
    bool Fill(std::uint8_t* into, std::size_t bytes);

private:
    /// Reads as many bytes as it can, looping back to the first sample where the tune loops.
    std::size_t Read(std::uint8_t* into, std::size_t bytes);
    void Scale(std::uint8_t* samples, std::size_t bytes);

    std::unique_ptr<ByteStream> stream;
    WaveFormat format;
    bool loop;
    std::uint64_t bytesLeft;  ///< Of this pass through the samples.
    bool passRead = false;    ///< Whether this pass has given a frame, so that an empty file cannot loop for ever.
    bool ended = false;
    /// In 1 / 32768, as the mixer's volume times 256.
    std::atomic<int> targetGain;
    int gain;
    int glideStep;  ///< Per frame.
};

}  // namespace Platform
