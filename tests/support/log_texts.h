#pragma once

#include "foundation/logging/debug.h"

/// How many of this run's log records hold `part`.
inline std::ptrdiff_t TimesLogged(std::string_view part) {
    return std::ranges::count_if(Norvik::Debug::Logs(), [part](const Norvik::Log& record) {
        return record.ToString().find(part) != std::string::npos;
    });
}
