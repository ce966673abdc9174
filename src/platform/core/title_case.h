#pragma once

#include "platform/core/strings.h"

inline namespace Platform {

/// With its first letter in upper case, and the rest as it is.
inline std::string Capitalized(std::string_view text) {
    return text.empty() ? "" : ToUpper(text.substr(0, 1)).append(text.substr(1));
}

/// Each word in lower case but for its first letter.
inline std::string TitleCase(std::string_view text, char separator = ' ') {
    return Join(Split(ToLower(text), separator), std::string(1, separator), Capitalized);
}

}  // namespace Platform
