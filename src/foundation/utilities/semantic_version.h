#pragma once

#include <compare>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/core/json_fwd.h"

namespace Norvik {

/// A dotted version with a build number. Only its first three parts count in comparisons.
struct SemanticVersion {
    int major = 0;
    int minor = 0;
    int patch = 0;
    /// The parts after the third, each with its point.
    std::string rest;
    int buildNumber = 0;

    SemanticVersion() = default;
    /// A part that is no whole number is 0. A text of fewer than three parts is logged, and gives 0.0.0.
    explicit SemanticVersion(std::string_view versionText, std::string_view buildNumberText = {});
    /// One part from each of the first three digits.
    explicit SemanticVersion(int versionNumber);

    /// Old releases counted on past 199, so 213 is 1.11.3.
    static SemanticVersion ConvertLegacyIntegerVersion(int legacyIntegerVersion);

    /// "1.6.0(12)"
    std::string ToString() const;
    std::string ToStringNoBuildNumber() const;
    int ToInt() const { return major * 100 + minor * 10 + patch; }

    std::weak_ordering operator<=>(const SemanticVersion& other) const {
        return std::tie(major, minor, patch) <=> std::tie(other.major, other.minor, other.patch);
    }
    std::weak_ordering operator<=>(std::string_view text) const { return *this <=> SemanticVersion(text); }
    bool operator==(const SemanticVersion& other) const { return std::is_eq(*this <=> other); }
};

void to_json(Json& json, const SemanticVersion& record);
void from_json(const Json& json, SemanticVersion& record);

}  // namespace Norvik
