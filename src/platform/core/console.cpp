#include "platform/core/console.h"

#include <csignal>
#include <cstdio>
#include <fstream>
#include <string>

#include "platform/core/static.h"
#include "platform/core/type_name.h"

inline namespace Platform {
namespace {

struct State {
    Event<Console::Level, std::string_view> onMessage;
    std::optional<Console::Level> echoLevel = Console::Level::Unhandled;
    bool raising = false;
};

Static<State> state;

}  // namespace

void Console::Write(Level level, std::string_view text) {
    Echo(level, text);
    if (std::exchange(state->raising, true)) return;
    state->onMessage.Raise(level, text);
    state->raising = false;
}

void Console::Echo(Level level, std::string_view text) {
    if (!state->echoLevel || level < *state->echoLevel) return;
    std::fprintf(stderr, "%s%.*s\n", level == Level::Unhandled ? "Unhandled " : "", static_cast<int>(text.size()),
                 text.data());
}

void Console::SetEchoLevel(std::optional<Level> level) {
    state->echoLevel = level;
}

Event<Console::Level, std::string_view>& Console::OnMessage() {
    return state->onMessage;
}

void Console::Break() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        constexpr std::string_view Tracer = "TracerPid:";
        if (!line.starts_with(Tracer)) continue;
        if (std::stoi(line.substr(Tracer.size())) != 0) std::raise(SIGTRAP);
        return;
    }
}

void ReportUnhandled(const std::exception_ptr& error) noexcept {
    Console::Write(Console::Level::Unhandled, Describe(error));
}

}  // namespace Platform
