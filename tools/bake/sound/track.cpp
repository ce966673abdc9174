/*
 * Synthesizes sound by adding decaying sine waves and filtered noise into one buffer of samples,
 * then writes it as a WAV file. Both forms of Play only add, so notes may overlap and come in any
 * order. Reverberate works on what the buffer holds at that moment, so it belongs after the last
 * Play. ToWav scales by the loudest sample, which makes the levels given to Play matter only
 * relative to each other.
 */
#include "sound/track.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <numbers>
#include <random>

namespace Bake {
namespace {

constexpr double Tau = 2 * std::numbers::pi;

/// Rises from 0 to 1 as `x` does, without a corner at either end.
double Ramp(double x) {
    x = std::clamp(x, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

// A ring buffer that gives back each sample after a fixed delay. Push overwrites the slot that
// Oldest reads, so read first. The length is cut to whole samples and must come to at least one:
// 0.0017 s at 16,000 Hz is 27.
class DelayLine {
public:
    explicit DelayLine(double length) : buffer(static_cast<std::size_t>(length)) {}

    double Oldest() const { return buffer[position]; }
    void Push(double sample) {
        buffer[position] = sample;
        if (++position == buffer.size()) position = 0;
    }

private:
    std::vector<double> buffer;
    std::size_t position = 0;
};

void AppendLittleEndian(std::string& bytes, std::size_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> 8 * i));
}

std::string WavHeader(std::size_t sampleRate, std::size_t sampleCount) {
    constexpr std::size_t Pcm = 1, Channels = 1, SampleBytes = 2;
    std::string bytes = "RIFF";
    // The size leaves out the first eight bytes: 4 for "WAVE", 24 for the format chunk and 8 for
    // the head of the data chunk make 36.
    AppendLittleEndian(bytes, 36 + sampleCount * SampleBytes, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, 16, 4);
    AppendLittleEndian(bytes, Pcm, 2);
    AppendLittleEndian(bytes, Channels, 2);
    AppendLittleEndian(bytes, sampleRate, 4);
    AppendLittleEndian(bytes, sampleRate * SampleBytes, 4);
    AppendLittleEndian(bytes, SampleBytes, 2);
    AppendLittleEndian(bytes, SampleBytes * 8, 2);
    bytes += "data";
    AppendLittleEndian(bytes, sampleCount * SampleBytes, 4);
    return bytes;
}

}  // namespace

Track::Track(int sampleRate, double length)
    : sampleRate(sampleRate), samples(static_cast<std::size_t>(length * sampleRate)) {}

// Clips at the end of the track, so a late note is cut short or gets an empty span. The start must
// not be negative, as it is cast to an unsigned index.
std::span<float> Track::Stretch(double start, double length) {
    const auto index = [&](double time) {
        return std::min(static_cast<std::size_t>(time * sampleRate), samples.size());
    };
    return std::span(samples).subspan(index(start), index(start + length) - index(start));
}

void Track::Play(const Instrument& instrument, double start, double pitch, double held, double level) {
    const double length = held + instrument.release;
    const double tick = 1.0 / sampleRate;
    const std::span<float> stretch = Stretch(start, length);

    std::vector<double> tone(stretch.size());
    for (const Partial& partial : instrument.partials) {
        // Pitch 69 is 440 Hz and twelve semitones double it: pitch 60 gives 440 * 2^(-0.75), about
        // 261.6 Hz.
        const double hertz = 440 * std::exp2((pitch - 69) / 12) * partial.ratio;
        // Overtones near half the sample rate or above it would fold back as false tones. At
        // 16,000 Hz the limit is 6,400 Hz.
        if (hertz > 0.4 * sampleRate) continue;
        // One multiplication per sample both turns the phasor and shrinks it, to 1/e after `decay`
        // seconds. It starts on the real axis, so its imaginary part, the sound, starts at zero.
        const std::complex<double> turn = std::polar(std::exp(-tick / partial.decay), Tau * hertz * tick);
        std::complex<double> phasor = partial.level;
        for (std::size_t i = 0; i < tone.size() && std::norm(phasor) > 1e-10; ++i, phasor *= turn)
            tone[i] += phasor.imag();
    }
    for (std::size_t i = 0; i < tone.size(); ++i) {
        const double time = static_cast<double>(i) * tick;
        // The second ramp stays at 1 until `held` has passed, then falls to 0 over the release.
        const double envelope = Ramp(time / instrument.attack) * Ramp((length - time) / instrument.release);
        stretch[i] += static_cast<float>(tone[i] * envelope * level);
    }
}

void Track::Play(const Rustle& rustle, double start) {
    // Seeded from the rustle's own place and frequency, so that the same call makes the same noise
    // in every run.
    std::minstd_rand random(static_cast<unsigned>(1 + start * sampleRate + rustle.fromHertz));
    std::uniform_real_distribution<double> noise(-1, 1);
    double low = 0, band = 0, softened = 0, time = 0;
    for (float& sample : Stretch(start, rustle.length)) {
        const double progress = time / rustle.length;
        const double tuning =
            2 * std::sin(Tau / 2 * std::lerp(rustle.fromHertz, rustle.toHertz, progress) / sampleRate);
        low += tuning * band;
        band += tuning * (noise(random) - low - band);
        softened += tuning * (band - softened);
        sample += static_cast<float>(softened * Ramp(time / rustle.attack) * std::pow(1 - progress, 2) * rustle.level);
        time += 1.0 / sampleRate;
    }
}

void Track::Reverberate(double length, double level) {
    std::vector<double> echoes(samples.size());
    for (const double delay : {0.0297, 0.0371, 0.0411, 0.0437, 0.0533, 0.0619}) {
        // The gain for one pass, chosen so that an echo falls to a thousandth in `length` seconds:
        // for 2.2 s and a delay of 0.0297 s it is about 0.91.
        const double feedback = std::pow(0.001, delay / length);
        DelayLine wall(delay * sampleRate);
        double dulled = 0;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            // Smoothing inside the loop dulls the echo a little more on each pass, so high tones
            // die away first.
            dulled += 0.55 * (wall.Oldest() - dulled);
            wall.Push(samples[i] + dulled * feedback);
            echoes[i] += dulled / 6;
        }
    }
    // All-pass filters in a row smear the echoes in time without favouring any frequency.
    for (const double delay : {0.0126, 0.0050, 0.0017}) {
        DelayLine diffuser(delay * sampleRate);
        for (double& echo : echoes) {
            const double fed = echo + 0.6 * diffuser.Oldest();
            echo = diffuser.Oldest() - 0.6 * fed;
            diffuser.Push(fed);
        }
    }
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] += static_cast<float>(echoes[i] * level);
}

std::string Track::ToWav(double peak) const {
    // Keeps the division below defined for a silent track.
    double loudest = 1e-9;
    for (const float sample : samples) loudest = std::max<double>(loudest, std::abs(sample));
    const double fadeSamples = std::min(0.2 * static_cast<double>(samples.size()), 1.5 * sampleRate);

    std::string bytes = WavHeader(sampleRate, samples.size());
    for (std::size_t left = samples.size(); const float sample : samples) {
        // `left` reaches 0 at the last sample, which is therefore exactly silent.
        const double fade = Ramp(static_cast<double>(--left) / fadeSamples);
        AppendLittleEndian(bytes, static_cast<std::uint16_t>(std::lround(sample / loudest * peak * fade * 32767)), 2);
    }
    return bytes;
}

}  // namespace Bake
