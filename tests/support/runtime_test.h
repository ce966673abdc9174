#pragma once

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/console.h"
#include "platform/core/runtime.h"

/// A running `Runtime` with no scene. The test owns listeners and tasks, and fails on an unhandled exception that it
/// has not taken.
class RuntimeTest : public testing::Test, public Owner {
protected:
    static constexpr double FrameSeconds = 1.0 / 60;

    RuntimeTest() {
        Console::SetEchoLevel(std::nullopt);
        Console::OnMessage().Add(*this, [this](Console::Level level, std::string_view text) {
            (level == Console::Level::Unhandled ? unhandled : logged).emplace_back(text);
        });
    }

    ~RuntimeTest() override {
        Expire();
        for (const std::string& text : unhandled) ADD_FAILURE() << "Unhandled " << text;
    }

    virtual void StepOnce() { Runtime::Step(FrameSeconds); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) StepOnce();
    }

    void Wait(double seconds) { Step(static_cast<int>(std::lround(seconds / FrameSeconds))); }

    std::vector<std::string> TakeUnhandled() { return std::exchange(unhandled, {}); }

    /// Every other line of the console.
    std::vector<std::string> logged;

private:
    std::vector<std::string> unhandled;
    Runtime runtime;
};
