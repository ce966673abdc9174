#pragma once

#include "foundation/files/local_file.h"

namespace Norvik::inline UI {

/// Whose texts a source holds. The game's are merged later, and so hold over the framework's.
enum class LocalizationSource { NORVIK, GAME };

/// A built-in language file: one JSON object of keys and texts.
class LocalFileLanguage final : public LocalFile {
public:
    LocalFileLanguage(InternalFileLocation location, LocalizationSource source, std::string isoCode)
        : LocalFile(location), localizationSource(source), isoCode(std::move(isoCode)) {}

    std::string GetRelativeFileName() const override {
        const std::string origin = localizationSource == LocalizationSource::NORVIK ? "nv" : "gm";
        return "languages/" + origin + "localization_" + isoCode + ".json";
    }

    LocalizationSource localizationSource;
    std::string isoCode;
};

}  // namespace Norvik::inline UI
