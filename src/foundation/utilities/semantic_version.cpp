/*
 * Builds versions from dotted text or from an integer with one digit for each part, and turns them
 * back into text.
 */
#include "foundation/utilities/semantic_version.h"

#include "foundation/logging/debug.h"
#include "platform/core/json.h"
#include "platform/core/strings.h"

namespace Norvik {

JSON_RECORD(SemanticVersion, major, minor, patch, rest, buildNumber)

SemanticVersion::SemanticVersion(std::string_view versionText, std::string_view buildNumberText) {
    const std::vector<std::string> parts = Split(Trim(versionText), '.');
    if (parts.size() < 3) {
        Debug::LogException(std::invalid_argument(Concat("The version '", versionText, "' has fewer than three parts")),
                            ExceptionSource::NV);
        // Nothing has been assigned yet, so the build number stays 0 too, even if one was given.
        return;
    }
    major = ParseInt(parts[0]).value_or(0);
    minor = ParseInt(parts[1]).value_or(0);
    patch = ParseInt(parts[2]).value_or(0);
    for (const std::string& part : std::span(parts).subspan(3)) rest += "." + part;
    buildNumber = ParseInt(buildNumberText).value_or(0);
}

SemanticVersion::SemanticVersion(int versionNumber) {
    // The two zeros guarantee three digits: 7 becomes "700" and so 7.0.0, and a negative number
    // becomes 0.0.0. Digits after the third are ignored, so 1234 is 1.2.3.
    const std::string digits = std::to_string(std::max(versionNumber, 0)) + "00";
    major = digits[0] - '0';
    minor = digits[1] - '0';
    patch = digits[2] - '0';
}

SemanticVersion SemanticVersion::ConvertLegacyIntegerVersion(int legacyIntegerVersion) {
    SemanticVersion version(legacyIntegerVersion);
    // Each major above 1 is worth ten minors: 213 is read as 2.1.3 and becomes 1.11.3, and 305
    // becomes 1.20.5. Majors 0 and 1 stay as they are.
    for (; version.major > 1; --version.major) version.minor += 10;
    return version;
}

std::string SemanticVersion::ToString() const {
    return Format("{0}({1})", ToStringNoBuildNumber(), buildNumber);
}

std::string SemanticVersion::ToStringNoBuildNumber() const {
    return Format("{0}.{1}.{2}{3}", major, minor, patch, rest);
}

}  // namespace Norvik
