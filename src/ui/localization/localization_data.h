#pragma once

#include <optional>
#include <unordered_map>

#include "backend/firebase/firestore.h"
#include "ui/localization/local_file_language.h"

namespace Norvik::inline UI {

/// Texts by key. A document's field that is no string gives a key without text.
using TextTable = std::unordered_map<std::string, std::optional<std::string>>;

/// A document that corrects or adds texts without a new release. Its id is the language's ISO code.
struct RemoteDocumentLanguage {
    /// Loaded only in debug mode.
    bool development = false;
    LocalizationSource localizationSource{};
    Backend::DocumentReference document;

    /// Empty if there is no such document, or the store fails.
    Task<TextTable> GetContentAsync() const;
};

/// The texts of one language, merged from its sources; a later source overrides an earlier one key by key.
class LocalizationData : public Owner {
public:
    explicit LocalizationData(const std::vector<LocalFileLanguage>& files,
                              const std::vector<RemoteDocumentLanguage>& documents = {},
                              const std::vector<RemoteDocumentLanguage>& developmentDocuments = {});

    /// The files are merged on return, the documents as they arrive. Failures are logged.
    Task<> Load();
    void LoadLanguageFile(const LocalFileLanguage& file);
    Task<> LoadLanguageRemoteFile(RemoteDocumentLanguage document);

    /// A text that cannot be formatted comes as it is, with a warning.
    std::optional<std::string> GetString(const std::string& key, const std::vector<std::string>& args = {}) const;

private:
    void Merge(TextTable texts);

    std::vector<LocalFileLanguage> fileLanguages;
    std::vector<RemoteDocumentLanguage> remoteDocumentLanguages;
    std::vector<RemoteDocumentLanguage> remoteDocumentLanguages_DEV;
    TextTable stringLibrary;
};

}  // namespace Norvik::inline UI
