#pragma once

#include <exception>

inline namespace Platform {

/// Logs an exception that no code of the app caught.
void ReportUnhandled(const std::exception_ptr& error) noexcept;

/// Runs a callback of the app on behalf of the frame loop: what it throws is logged, and the frame goes on.
template <class Callback>
void RunIsolated(Callback&& callback) noexcept {
    try {
        callback();
    } catch (...) {
        ReportUnhandled(std::current_exception());
    }
}

}  // namespace Platform
