/*
 * Each table lists overtones as a ratio to the note's frequency, a level and a decay in seconds,
 * and each instrument joins one table to an attack and a release. An instrument holds only a span
 * of its table, so the table must live as long, which constants at namespace scope do.
 */
#pragma once

#include "sound/track.h"

namespace Bake {

inline constexpr Partial MarimbaPartials[] = {{1, 1, 0.32}, {2, 0.06, 0.2}, {4, 0.22, 0.07}, {9.9, 0.04, 0.02}};
inline constexpr Instrument Marimba{MarimbaPartials, 0.003, 0.5};

// The overtone at 1.003 beats slowly against the first: for a note of 440 Hz it lies 1.32 Hz
// higher.
inline constexpr Partial ChimePartials[] = {
    {1, 1, 0.55}, {1.003, 0.3, 0.7}, {2, 0.2, 0.3}, {3, 0.07, 0.15}, {4.2, 0.04, 0.06}};
inline constexpr Instrument Chime{ChimePartials, 0.003, 0.9};

/// A piano played through felt. The second, slightly sharp string makes the tone breathe.
inline constexpr Partial PianoPartials[] = {{1, 0.8, 1.5},      {1.0012, 0.25, 2.4}, {2.001, 0.34, 0.9},
                                            {3.004, 0.13, 0.5}, {4.009, 0.06, 0.32}, {5.02, 0.025, 0.2},
                                            {6.03, 0.012, 0.12}};
inline constexpr Instrument Piano{PianoPartials, 0.008, 0.45};

inline constexpr Partial VibraphonePartials[] = {{1, 0.9, 1.4}, {1.007, 0.14, 1.8}, {2, 0.05, 0.6}, {4, 0.12, 0.22}};
inline constexpr Instrument Vibraphone{VibraphonePartials, 0.006, 0.7};

inline constexpr Partial BassPartials[] = {{1, 1, 1.3}, {2, 0.42, 0.8}, {3, 0.16, 0.4}, {4, 0.05, 0.2}};
inline constexpr Instrument Bass{BassPartials, 0.016, 0.25};

// No overtone sits on the pitch itself. The first two lie to either side, 0.003 apart, so a note
// of 200 Hz swells 0.6 times a second.
inline constexpr Partial PadPartials[] = {{0.9985, 0.35, 9}, {1.0015, 0.65, 9}, {2.002, 0.14, 6}, {2.997, 0.04, 4}};
inline constexpr Instrument Pad{PadPartials, 0.9, 1.2};

/// A knuckle on a table top: few and unrelated overtones, soon gone.
inline constexpr Partial WoodPartials[] = {{1, 1, 0.035}, {1.62, 0.7, 0.024}, {2.71, 0.5, 0.016}, {4.3, 0.25, 0.009}};
inline constexpr Instrument Wood{WoodPartials, 0.0015, 0.15};

inline constexpr Partial DropPartials[] = {{1, 1, 0.016}, {2, 0.2, 0.008}};
inline constexpr Instrument Drop{DropPartials, 0.002, 0.06};

}  // namespace Bake
