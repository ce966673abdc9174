/*
 * Builds one table of texts from several sources and formats entries out of it. Sources are merged
 * from the weakest to the strongest: files, then documents, then development documents in debug
 * mode, and within each group the framework's before the game's. A source that fails is logged,
 * and what was merged before it stays usable. An entry may hold null, which hides a weaker
 * source's text but gives none itself.
 */
#include "ui/localization/localization_data.h"

#include "foundation/logging/debug_manager.h"
#include "platform/core/json.h"
#include "ui/localization/localization_controller.h"

namespace Norvik::inline UI {
namespace {

const NV_LocalizationController& Service() {
    return NV_LocalizationController::instance();
}

template <class Source>
std::vector<Source> FrameworkFirst(const std::vector<Source>& sources) {
    std::vector<Source> ordered;
    for (const LocalizationSource origin : {LocalizationSource::NORVIK, LocalizationSource::GAME}) {
        std::ranges::copy_if(sources, std::back_inserter(ordered),
                             [origin](const Source& source) { return source.localizationSource == origin; });
    }
    return ordered;
}

/// Takes the members of one flat object straight into a table. An ordered JSON object would search all its earlier
/// keys for each new one, which at hundreds of texts shows in the start-up time.
class TextReader final : public nlohmann::json_sax<Json> {
public:
    // A handler that returns false stops the parser, which ends in this error. One unsuitable
    // member thus rejects the whole file: {"a": "x", "n": 5} yields no table, not even "a".
    static TextTable Read(const std::string& text) {
        TextReader reader;
        if (!Json::sax_parse(text, &reader)) throw JsonError("expected one object of keys and texts");
        return std::move(reader.texts);
    }

    // True for the outermost object alone; inObject is never reset, so a nested object is refused.
    bool start_object(std::size_t) override { return !std::exchange(inObject, true); }
    bool end_object() override { return true; }
    // Creates the entry without a text and remembers its place for the value that follows. A
    // repeated key gets the same place, so its last string wins.
    bool key(std::string& name) override {
        current = &texts[name];
        return true;
    }
    bool string(std::string& text) override {
        if (current) *current = text;
        // Still null if the document is a bare string, with no key before it.
        return current != nullptr;
    }
    // Leaves the entry as key() made it, present but without a text.
    bool null() override { return true; }

    bool boolean(bool) override { return false; }
    bool number_integer(number_integer_t) override { return false; }
    bool number_unsigned(number_unsigned_t) override { return false; }
    bool number_float(number_float_t, const std::string&) override { return false; }
    bool binary(binary_t&) override { return false; }
    bool start_array(std::size_t) override { return false; }
    bool end_array() override { return false; }
    bool parse_error(std::size_t, const std::string&, const Json::exception& error) override {
        // Thrown here instead of returning false, so that the log gets the parser's own message.
        throw JsonError(error.what());
    }

private:
    TextTable texts;
    std::optional<std::string>* current = nullptr;
    bool inObject = false;
};

Task<TextTable> FetchTexts(Backend::DocumentReference document) {
    TextTable texts;
    try {
        const Backend::DocumentSnapshot snapshot = co_await document.Get();
        for (const auto& [key, value] : snapshot.Fields().items()) {
            // Unlike in a file, a value of another type does not reject the rest; it becomes an
            // entry without a text.
            texts[key] = value.is_string() ? std::optional(value.get<std::string>()) : std::nullopt;
        }
    } catch (const Backend::FirebaseException& error) {
        // The error ends here, so a document that cannot be fetched counts as empty and Load goes
        // on to the next one.
        Debug::LogException(error, ExceptionSource::Unhandled);
        Service().LogError(
            Format("RemoteDocumentLanguage {0} : failed to get content ({1})", document.Id(), error.code));
    }
    co_return texts;
}

}  // namespace

Task<TextTable> RemoteDocumentLanguage::GetContentAsync() const {
    return FetchTexts(document);
}

LocalizationData::LocalizationData(const std::vector<LocalFileLanguage>& files,
                                   const std::vector<RemoteDocumentLanguage>& documents,
                                   const std::vector<RemoteDocumentLanguage>& developmentDocuments)
    : fileLanguages(FrameworkFirst(files)),
      remoteDocumentLanguages(FrameworkFirst(documents)),
      remoteDocumentLanguages_DEV(FrameworkFirst(developmentDocuments)) {}

Task<> LocalizationData::Load() {
    // Runs without waiting, which ApplyLanguage relies on to show the built-in texts at once.
    for (const LocalFileLanguage& file : fileLanguages) LoadLanguageFile(file);
    try {
        // Fetched one after another, because the order of merging decides which text wins.
        for (const auto& document : remoteDocumentLanguages) co_await LoadLanguageRemoteFile(document);
        if (!DebugManager::IsDebugActive()) co_return;
        for (const auto& document : remoteDocumentLanguages_DEV) co_await LoadLanguageRemoteFile(document);
    } catch (const std::exception& error) {
        // Nothing is passed on to the caller, so ApplyLanguage still raises its last event after a
        // failure.
        Service().LogException(error);
    }
}

void LocalizationData::LoadLanguageFile(const LocalFileLanguage& file) {
    try {
        if (!file.Exists()) return Service().LogWarning("Locale file not found. [" + file.GetAbsolutePath() + "]");
        Merge(TextReader::Read(file.ReadAlltext()));
    } catch (const std::exception& error) {
        Service().LogException(error);
    }
}

Task<> LocalizationData::LoadLanguageRemoteFile(RemoteDocumentLanguage document) {
    Merge(co_await document.GetContentAsync());
}

void LocalizationData::Merge(TextTable texts) {
    // With {a: 1, b: 2} in the library and {b: 3} arriving, the result is {a: 1, b: 3}. The old b
    // stays behind in stringLibrary and is dropped by the assignment below.
    texts.merge(stringLibrary);  // takes only the keys that the new texts lack
    stringLibrary = std::move(texts);
}

// An absent key gives no value silently, and a null entry does so with a warning; the controller
// then tries English. A text that cannot be formatted comes back as written, placeholders
// included, and so does not fall back.
std::optional<std::string> LocalizationData::GetString(const std::string& key,
                                                       const std::vector<std::string>& args) const {
    const auto entry = stringLibrary.find(key);
    if (entry == stringLibrary.end()) return std::nullopt;

    const std::optional<std::string>& text = entry->second;
    const auto unformatted = [&] {
        Service().LogWarning(
            Format("Localized Text format error. Key: '{0}' || Arguments count: {1}", key, args.size()));
        return text;
    };
    if (!text) return unformatted();
    try {
        return FormatList(*text, std::vector<FormatArg>(args.begin(), args.end()));
    } catch (const FormatError&) {
        return unformatted();
    }
}

}  // namespace Norvik::inline UI
