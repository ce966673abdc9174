#pragma once

#include <span>
#include <string>
#include <vector>

namespace Bake {

/// One overtone of an instrument.
struct Partial {
    double ratio;  ///< Of the note's frequency.
    double level;
    double decay;  ///< The seconds in which it falls to a third.
};

struct Instrument {
    std::span<const Partial> partials;
    double attack;   ///< In seconds.
    double release;  ///< In seconds.
};

/// A stretch of filtered noise whose pitch glides: paper on cloth, or the click of a contact.
struct Rustle {
    double length;
    double attack;
    double fromHertz;
    double toHertz;
    double level = 1;
};

/// One channel of sound, to which notes and noises are added. Times are in seconds.
class Track {
public:
    Track(int sampleRate, double length);

    /// `pitch` counts semitones, with 60 for middle C.
    void Play(const Instrument& instrument, double start, double pitch, double held, double level);
    void Play(const Rustle& rustle, double start);

    /// Puts the sound in a room whose echoes die away in `length` seconds.
    void Reverberate(double length, double level);

    /// A 16-bit WAV file that starts and ends on silence and whose loudest sample is `peak` of full scale.
    std::string ToWav(double peak) const;

private:
    std::span<float> Stretch(double start, double length);

    int sampleRate;
    std::vector<float> samples;
};

}  // namespace Bake
