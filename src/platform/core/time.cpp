#include "platform/core/time.h"

#include <algorithm>
#include <utility>

#include "platform/core/static.h"

inline namespace Platform {
namespace {

struct Clocks {
    double real = 0;
    double game = 0;
    double realDelta = 0;
    double delta = 0;
    double scale = 1;
    double rest = 0;
    std::int64_t frame = 0;
};

Static<Clocks> clocks;

}  // namespace

double Time::Real() {
    return clocks->real;
}

double Time::Game() {
    return clocks->game;
}

float Time::Delta() {
    return static_cast<float>(clocks->delta);
}

float Time::RealDelta() {
    return static_cast<float>(clocks->realDelta);
}

std::int64_t Time::Frame() {
    return clocks->frame;
}

double Time::Scale() {
    return clocks->scale;
}

void Time::SetScale(double scale) {
    clocks->scale = scale;
}

void Time::PassRest(double seconds) {
    clocks->rest = std::max(0.0, seconds);
}

void Time::Advance(double seconds) {
    Clocks& now = *clocks;
    const double rest = std::min(std::exchange(now.rest, 0), seconds);
    now.realDelta = seconds;
    now.delta = (std::min(seconds - rest, LongestFrame) + rest) * now.scale;
    now.real += now.realDelta;
    now.game += now.delta;
    ++now.frame;
}

}  // namespace Platform
