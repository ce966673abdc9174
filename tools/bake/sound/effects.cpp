#include "sound/effects.h"

#include "sound/instruments.h"

namespace Bake {
namespace {

constexpr int SampleRate = 44'100;

enum Pitch {
    C3 = 48,
    F3 = 53,
    G3 = 55,
    A3 = 57,
    C4 = 60,
    E4 = 64,
    F4 = 65,
    G4 = 67,
    A4 = 69,
    C5 = 72,
    D5 = 74,
    E5 = 76,
    G5 = 79,
    C6 = 84,
    E6 = 88,
    G6 = 91
};

void Arpeggio(Track& track, const Instrument& instrument, double start, double step,
              std::initializer_list<Pitch> pitches, double held, double level) {
    for (const Pitch pitch : pitches) {
        track.Play(instrument, start, pitch, held, level);
        start += step;
    }
}

std::string Deal() {
    Track track(SampleRate, 0.11);
    track.Play({.length = 0.085, .attack = 0.012, .fromHertz = 3400, .toHertz = 1700}, 0);
    track.Play(Drop, 0.03, A3, 0, 0.08);
    return track.ToWav(0.2);
}

std::string Draw() {
    Track track(SampleRate, 0.22);
    track.Play({.length = 0.2, .attack = 0.09, .fromHertz = 1100, .toHertz = 3800}, 0);
    return track.ToWav(0.22);
}

std::string Discard() {
    Track track(SampleRate, 0.2);
    track.Play({.length = 0.09, .attack = 0.05, .fromHertz = 2800, .toHertz = 1500, .level = 0.7}, 0);
    track.Play({.length = 0.05, .attack = 0.002, .fromHertz = 2000, .toHertz = 900}, 0.06);
    track.Play(Drop, 0.06, F3, 0, 0.3);
    return track.ToWav(0.32);
}

std::string Shuffle() {
    constexpr int Flicks = 18;
    Track track(SampleRate, 0.8);
    for (int flick = 0; flick < Flicks; ++flick) {
        const double progress = static_cast<double>(flick) / Flicks;
        const double swell = 0.4 + 2.4 * progress * (1 - progress);
        track.Play({0.04, 0.004, 2200 + 1200 * progress, 1600, swell}, progress * (0.62 - 0.14 * progress));
    }
    track.Play({.length = 0.2, .attack = 0.07, .fromHertz = 2400, .toHertz = 1000}, 0.52);
    return track.ToWav(0.22);
}

std::string Tap() {
    Track track(SampleRate, 0.08);
    track.Play(Drop, 0, G5, 0, 1);
    track.Play(Drop, 0, G4, 0, 0.5);
    return track.ToWav(0.2);
}

std::string Knock() {
    Track track(SampleRate, 0.5);
    for (const auto& [start, pitch] : {std::pair{0.0, G3}, {0.16, F3}}) {
        track.Play(Wood, start, pitch, 0, 1);
        track.Play({.length = 0.02, .attack = 0.0015, .fromHertz = 1600, .toHertz = 800, .level = 2}, start);
    }
    track.Reverberate(0.3, 0.3);
    return track.ToWav(0.55);
}

std::string Win() {
    Track track(SampleRate, 2);
    Arpeggio(track, Marimba, 0, 0.1, {G4, C5, E5, G5}, 0.1, 0.8);
    Arpeggio(track, Piano, 0.44, 0.012, {C3, G3, E4, C5}, 0.9, 0.35);
    Arpeggio(track, Chime, 0.44, 0.09, {C6, E6, G6}, 0.4, 0.3);
    track.Reverberate(1.2, 0.4);
    return track.ToWav(0.45);
}

std::string Lose() {
    Track track(SampleRate, 1.8);
    Arpeggio(track, Piano, 0, 0.22, {E5, C5}, 0.15, 0.7);
    Arpeggio(track, Piano, 0.44, 0.02, {F3, C4, E4, A4}, 0.8, 0.42);
    track.Reverberate(1.2, 0.4);
    return track.ToWav(0.32);
}

std::string Gem() {
    Track track(SampleRate, 0.8);
    Arpeggio(track, Chime, 0, 0.06, {C6, E6, G6}, 0, 1);
    track.Reverberate(0.6, 0.3);
    return track.ToWav(0.26);
}

constexpr Effect AllEffects[] = {{"Deal", Deal},       {"Draw", Draw}, {"Discard", Discard},
                                 {"Shuffle", Shuffle}, {"Tap", Tap},   {"Knock", Knock},
                                 {"Win", Win},         {"Lose", Lose}, {"Gem", Gem}};

}  // namespace

std::span<const Effect> Effects() {
    return AllEffects;
}

std::string Jingle() {
    Track track(SampleRate, 2.2);
    Arpeggio(track, Marimba, 0, 0.15, {E5, G5, D5}, 0.1, 0.8);
    Arpeggio(track, Piano, 0, 0.015, {F3, C4, A4}, 0.25, 0.25);
    Arpeggio(track, Piano, 0.6, 0.015, {C3, G3, E4, D5}, 1, 0.3);
    Arpeggio(track, Chime, 0.6, 0.03, {G5, C6}, 0.6, 0.4);
    track.Reverberate(1.4, 0.45);
    return track.ToWav(0.4);
}

std::string Silence() {
    return Track(SampleRate, 0.02).ToWav(0);
}

}  // namespace Bake
