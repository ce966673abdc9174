/*
 * Turns a written score into a WAV file. Perform builds one Performance, which splits the
 * accompaniment into steps and sizes the track from the number of bars, then plays the bars in
 * order and adds the echo at the end. Each bar is checked before any of it sounds, except for the
 * spelling of its notes, which PitchOf checks as they are struck.
 */
#include "sound/tune.h"

#include <algorithm>
#include <iterator>
#include <random>
#include <sstream>
#include <stdexcept>

#include "sound/instruments.h"

namespace Bake {
namespace {

/// These soft instruments have no overtone above 7 kHz, so a low rate loses nothing and keeps the package small.
constexpr int SampleRate = 16'000;
// Seconds kept after the last bar. Its final chord sounds up to about 1.65 s into them, and the
// echo follows.
constexpr double RingOut = 3;
constexpr double Peak = 0.18;  ///< Below the effects, which must be heard over the music.

using Words = std::vector<std::string>;

Words Split(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

/// Reads "C4", "F#3" or "Bb5".
int PitchOf(const std::string& note) {
    // The place of a letter in this string is its distance from C in semitones: D is 2, F is 5, B
    // is 11. The note must not be empty, and the words from Split never are.
    const auto semitone = std::string_view("C D EF G A B").find(note.front());
    const std::string accidental = note.size() > 2 ? note.substr(1, note.size() - 2) : "";
    const int octave = note.back() - '0';
    if (semitone == std::string_view::npos || octave < 0 || octave > 8 ||
        !(accidental.empty() || accidental == "#" || accidental == "b")) {
        throw std::invalid_argument("\"" + note + "\" is no note");
    }
    // "C4" gives 12 * 5 + 0 = 60, and "Bb5" gives 12 * 6 + 11 - 1 = 82.
    return 12 * (octave + 1) + static_cast<int>(semitone) + (accidental == "#") - (accidental == "b");
}

const Instrument& LeadNamed(const std::string& name) {
    if (name == "piano") return Piano;
    if (name == "vibraphone") return Vibraphone;
    throw std::invalid_argument("there is no instrument \"" + name + "\"");
}

class Performance {
public:
    explicit Performance(const Tune& tune)
        : lead(LeadNamed(tune.lead)),
          pattern(Split(tune.accompaniment)),
          step(30 / tune.tempo),
          barLength(step * static_cast<double>(pattern.size())),
          track(SampleRate, barLength * static_cast<double>(tune.bars.size()) + RingOut) {}

    void PlayBar(const std::string& bar, bool last) {
        const auto divider = bar.find('|');
        const Words chord = Split(bar.substr(0, divider));
        const Words melody = Split(bar.substr(divider + 1));
        // Without a divider both halves hold the whole bar, since npos + 1 wraps to 0, so nothing
        // throws before this check.
        if (divider == std::string::npos || chord.size() != 4 || melody.size() != pattern.size()) {
            throw std::invalid_argument("the bar \"" + bar + "\" needs four chord notes and a word for each step");
        }
        PlayChord(chord, last);
        PlayMelody(melody);
        barStart += barLength;
    }

    std::string Finish() {
        track.Reverberate(2.2, 0.55);
        return track.ToWav(Peak);
    }

private:
    void PlayChord(const Words& chord, bool last) {
        Strike(Bass, 0, chord[0], barLength - 0.1, 0.4);
        for (std::size_t voice = 1; voice < chord.size(); ++voice) {
            Strike(Pad, 0, chord[voice], barLength - 0.5, 0.06);
            // The closing chord is rolled, one voice every 0.06 s, and replaces the pattern.
            if (last) Strike(Piano, 0.06 * static_cast<double>(voice), chord[voice], barLength + 1, 0.22);
        }
        if (last) return;
        for (double offset = 0; const std::string& voices : pattern) {
            for (const char voice : voices) {
                // A word names the voices struck together: "13" plays the first and third above
                // the bass. Other characters are silent, and each note rings to the end of the
                // bar.
                if (voice >= '1' && voice <= '3') Strike(Piano, offset, chord[voice - '0'], barLength - offset, 0.19);
            }
            offset += step;
        }
    }

    void PlayMelody(const Words& melody) {
        for (auto word = melody.begin(); word != melody.end(); ++word) {
            if (*word == "-" || *word == ".") continue;
            // A note lasts through the dashes after it: in "C4 - - ." it takes three steps. It
            // cannot reach into the next bar.
            const auto end = std::find_if(word + 1, melody.end(), [](const std::string& next) { return next != "-"; });
            const double offset = step * static_cast<double>(word - melody.begin());
            Strike(lead, offset, *word, step * static_cast<double>(end - word), 0.46);
        }
    }

    /// A little late and a little uneven, as a hand would.
    void Strike(const Instrument& instrument, double offset, const std::string& note, double held, double level) {
        // Up to 18 ms late and at 80 to 100 % of its level. The generator has a fixed seed, so a
        // score sounds the same each time, but one more strike changes all that follow.
        const double start = barStart + offset + 0.018 * chance(random);
        track.Play(instrument, start, PitchOf(note), held, level * (0.8 + 0.2 * chance(random)));
    }

    const Instrument& lead;
    Words pattern;
    // Half a beat in seconds, 0.5 at tempo 60. The constructor computes these members from one
    // another, so their order of declaration matters.
    double step;
    double barLength;
    Track track;
    double barStart = 0;
    std::minstd_rand random;
    std::uniform_real_distribution<double> chance;
};

}  // namespace

std::string Perform(const Tune& tune) {
    if (tune.tempo < 30) throw std::invalid_argument("the tempo must be at least 30");
    Performance performance(tune);
    // Compares addresses, not texts, so an earlier bar with the same notes as the last is not
    // taken for it.
    for (const std::string& bar : tune.bars) performance.PlayBar(bar, &bar == &tune.bars.back());
    return performance.Finish();
}

}  // namespace Bake
