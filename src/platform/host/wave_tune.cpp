#include "platform/host/wave_tune.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <exception>
#include <string_view>

inline namespace Platform {
namespace {

/// The mixer's steps of volume.
constexpr int VolumeSteps = 128;
/// A gain of one, in the units of `WaveTune::gain`.
constexpr int UnitGain = 1 << 15;

std::uint32_t LittleEndian(const char* bytes, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return value;
}

int GainOf(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0F, 1.0F) * VolumeSteps)) * (UnitGain / VolumeSteps);
}

/// Rounds towards zero, as the mixer does.
int Scaled(int sample, int gain) {
    return sample * gain / UnitGain;
}

/// The `i`th of the samples, as `bytesPerSample` bytes.
void ScaleSample(std::uint8_t* samples, std::size_t i, int bytesPerSample, int gain) {
    if (bytesPerSample == 1) {
        samples[i] = static_cast<std::uint8_t>(Scaled(samples[i] - 0x80, gain) + 0x80);
        return;
    }
    const auto sample = static_cast<std::int16_t>(samples[2 * i] | samples[2 * i + 1] << 8);
    const auto scaled = static_cast<std::uint16_t>(Scaled(sample, gain));
    samples[2 * i] = static_cast<std::uint8_t>(scaled & 0xFF);
    samples[2 * i + 1] = static_cast<std::uint8_t>(scaled >> 8);
}

}  // namespace

std::optional<WaveFormat> ReadWaveFormat(ByteStream& stream) {
    std::array<char, 16> head{};
    stream.Seek(0);
    if (stream.Read(head.data(), 12) != 12 || std::string_view(head.data(), 4) != "RIFF" ||
        std::string_view(head.data() + 8, 4) != "WAVE") {
        return std::nullopt;
    }
    WaveFormat format;
    bool formatRead = false;
    while (stream.Read(head.data(), 8) == 8) {
        const std::string_view id(head.data(), 4);
        const std::uint64_t size = LittleEndian(head.data() + 4, 4);
        const std::uint64_t next = stream.Position() + size + (size & 1);
        if (id == "fmt ") {
            if (size < 16 || stream.Read(head.data(), 16) != 16) return std::nullopt;
            const std::uint32_t tag = LittleEndian(head.data(), 2);
            format.channels = static_cast<int>(LittleEndian(head.data() + 2, 2));
            format.rate = static_cast<int>(LittleEndian(head.data() + 4, 4));
            const std::uint32_t bits = LittleEndian(head.data() + 14, 2);
            format.bytesPerSample = static_cast<int>(bits / 8);
            if (tag != 1 || format.channels < 1 || format.channels > 2 || format.rate <= 0 || bits % 8 != 0 ||
                (format.bytesPerSample != 1 && format.bytesPerSample != 2)) {
                return std::nullopt;
            }
            formatRead = true;
        } else if (id == "data") {
            if (!formatRead) return std::nullopt;
            format.dataStart = stream.Position();
            const std::uint64_t held = std::min(size, stream.Size() - format.dataStart);
            format.dataBytes = held - held % static_cast<std::uint64_t>(format.FrameBytes());
            return format;
        }
        if (next > stream.Size()) return std::nullopt;
        stream.Seek(next);
    }
    return std::nullopt;
}

WaveTune::WaveTune(std::unique_ptr<ByteStream> stream, const WaveFormat& format, bool loop, float volume)
    : stream(std::move(stream)),
      format(format),
      loop(loop),
      bytesLeft(format.dataBytes),
      targetGain(GainOf(volume)),
      gain(targetGain),
      glideStep(static_cast<int>(std::ceil(UnitGain / std::max(1.0, GlideSeconds * format.rate)))) {
    this->stream->Seek(format.dataStart);
}

void WaveTune::SetVolume(float volume) {
    targetGain = GainOf(volume);
}

bool WaveTune::Fill(std::uint8_t* into, std::size_t bytes) {
    std::size_t read = 0;
    if (!ended) {
        try {
            read = Read(into, bytes);
        } catch (const std::exception&) {
            bytesLeft = 0;
            loop = false;
        }
        // A stream may end early, and between the bytes of a sample.
        read -= read % static_cast<std::size_t>(format.bytesPerSample);
        Scale(into, read);
        ended = read < bytes;
    }
    std::memset(into + read, format.bytesPerSample == 1 ? 0x80 : 0, bytes - read);
    return !ended;
}

std::size_t WaveTune::Read(std::uint8_t* into, std::size_t bytes) {
    std::size_t read = 0;
    while (read < bytes) {
        if (bytesLeft == 0) {
            if (!loop || !passRead) break;
            // The first sample follows the last with no gap, in the same fill.
            stream->Seek(format.dataStart);
            bytesLeft = format.dataBytes;
            passRead = false;
        }
        const auto wanted = static_cast<std::size_t>(std::min<std::uint64_t>(bytes - read, bytesLeft));
        const std::size_t got = stream->Read(reinterpret_cast<char*>(into + read), wanted);
        read += got;
        bytesLeft = got < wanted ? 0 : bytesLeft - got;
        passRead = passRead || got > 0;
    }
    return read;
}

void WaveTune::Scale(std::uint8_t* samples, std::size_t bytes) {
    const int target = targetGain;
    if (gain == UnitGain && target == UnitGain) return;
    const auto channels = static_cast<std::size_t>(format.channels);
    const std::size_t count = bytes / static_cast<std::size_t>(format.bytesPerSample);
    std::size_t i = 0;
    // Once a frame, closer to the volume last set.
    for (; i < count && gain != target; ++i) {
        if (i % channels == 0) {
            gain = gain < target ? std::min(target, gain + glideStep) : std::max(target, gain - glideStep);
        }
        ScaleSample(samples, i, format.bytesPerSample, gain);
    }
    // The rest at one gain, in a loop that the compiler does many samples at a time.
    const int steady = gain;
    if (format.bytesPerSample == 1) {
        for (; i < count; ++i) ScaleSample(samples, i, 1, steady);
    } else {
        for (; i < count; ++i) ScaleSample(samples, i, 2, steady);
    }
}

}  // namespace Platform
