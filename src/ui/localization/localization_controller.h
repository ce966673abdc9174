#pragma once

#include "foundation/services/base_service.h"
#include "platform/host/system_language.h"
#include "ui/localization/local_file_language.h"
#include "ui/localization/localization_key_group.h"

namespace Norvik::inline UI {

class LocalizationData;
struct RemoteDocumentLanguage;

/// Every text of the app, by key: in the selected language, or else in English, or else the key itself.
class NV_LocalizationController final : public BaseService<NV_LocalizationController> {
public:
    using OnLanguageChanged = Event<>;

    NV_LocalizationController();
    ~NV_LocalizationController() override;

    /// Raised whenever the texts may have changed.
    static inline Static<OnLanguageChanged> OnActiveLocalizationChanged;

    static std::string GetString(const LocalizationKeyGroup& text);
    static std::string GetString(const LocalizationKeyGroup& key, const std::vector<std::string>& args);
    static std::string GetString(const LocalizationKeyGroup& key, const TextArgument auto& first,
                                 const TextArgument auto&... more) {
        return GetString(key.With(first, more...));
    }

    static std::string SystemLanguageISO();
    static std::string selectedLanguageIsoCode();

    /// The built-in texts are active on return; the documents' follow.
    Task<> ApplyLanguage(std::string languageIsoCode, bool applyRemote);
    Task<> ApplyLanguage(SystemLanguage language, bool applyRemote);

    /// Offers to switch to the device's language, if the app has it.
    void TryPromptToAddUsersLanguage();

private:
    Task<> InitializeRequirements() override;
    Task<> OnFirestoreInitialized();
    void LoadLocalLanguages();
    void LoadRemoteLanguages();

    static std::vector<LocalFileLanguage>& languageFiles();
    std::shared_ptr<LocalizationData> TableOf(const std::string& isoCode, bool withDocuments) const;
    std::string GetStringInternal(const std::string& key, const std::vector<std::string>& args) const;

    std::shared_ptr<LocalizationData> activeLocalization;
    std::shared_ptr<LocalizationData> fallbackLocalization;
    std::vector<RemoteDocumentLanguage> remoteDocumentLanguages;
};

}  // namespace Norvik::inline UI
