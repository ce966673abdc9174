#pragma once

#include <concepts>
#include <string>
#include <vector>

#include "platform/core/format.h"
#include "ui/localization/localization_key.h"

namespace Norvik::inline UI {

template <class T>
concept TextArgument = std::constructible_from<FormatArg, const T&>;

/// A text key with the arguments for its places "{0}", "{1}" and so on. A bare key converts to one.
struct LocalizationKeyGroup {
    LocalizationKeyGroup() = default;
    LocalizationKeyGroup(const char* key) : key(key) {}
    LocalizationKeyGroup(std::string key, std::vector<std::string> args = {})
        : key(std::move(key)), args(std::move(args)) {}
    LocalizationKeyGroup(NV_Localization_Key key, std::vector<std::string> args = {});

    /// The same key with these arguments: `LocalizationKeyGroup("GM_Round").With(3)`.
    LocalizationKeyGroup With(const TextArgument auto&... values) const { return {key, {FormatValue(values)...}}; }

    friend bool operator==(const LocalizationKeyGroup&, const LocalizationKeyGroup&) = default;

    std::string key;
    std::vector<std::string> args;
};

}  // namespace Norvik::inline UI
