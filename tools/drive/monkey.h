#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>

#include "drive/sight.h"
#include "platform/core/random.h"

class Driver;

/// Uses the app at random. It prefers controls that it has seldom touched, and now and then plays properly for a while,
/// so that it also gets to the ends of rounds and matches.
class Monkey {
public:
    explicit Monkey(Driver& driver);

    void Act();
    /// The latest actions, one a line.
    std::string Trail() const;

private:
    struct Target {
        std::string name;
        Vec2 point;
    };

    void Tap();
    void DoubleTap();
    void TapTwoControls();
    void TapAnywhere();
    void Drag();
    void Hold();
    void Type();
    void PlayOn();
    void Wait();
    void Pause();
    void SwitchConnection();

    /// A control that is in reach; failing that, any place.
    Target PickControl();
    Target PickPlace();
    void TapAt(const Target& target);
    /// From `shortest` to `longest`, with every order of magnitude as likely as the next.
    double Span(double shortest, double longest);
    bool OneIn(int count) { return random.Range(0, count) == 0; }
    void Note(const std::string& action);

    Driver& driver;
    RandomGenerator random;
    std::map<std::string, int> timesPicked;
    std::deque<std::string> trail;
};
