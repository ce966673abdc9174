/*
 * Answers text lookups from two tables, first the active language's and then the English fallback.
 * Start-up lists the built-in files, loads the fallback and then the selected language. Once
 * Firestore is ready, the remote documents are listed and both tables are built again with them. A
 * change of language makes a new table instead of altering the old one, and listeners learn of it
 * through OnActiveLocalizationChanged.
 */
#include "ui/localization/localization_controller.h"

#include "platform/host/device.h"
#include "player/firebase/firestore_controller.h"
#include "player/user_data.h"
#include "ui/localization/localization_common.h"
#include "ui/localization/localization_config.h"
#include "ui/localization/localization_data.h"

namespace Norvik::inline UI {
namespace {

constexpr auto DefaultLanguage = "en";

template <class Item, class Test>
std::vector<Item> Matching(const std::vector<Item>& items, Test test) {
    std::vector<Item> matching;
    std::ranges::copy_if(items, std::back_inserter(matching), test);
    return matching;
}

}  // namespace

NV_LocalizationController::NV_LocalizationController() {
    // The first table is built while lookups still answer their keys, so the earliest labels need telling again.
    OnReadyToUse.Add(*this, [] { OnActiveLocalizationChanged->Raise(); });
}

NV_LocalizationController::~NV_LocalizationController() = default;

std::string NV_LocalizationController::GetString(const LocalizationKeyGroup& text) {
    return instance().GetStringInternal(text.key, text.args);
}

// The arguments given here replace those that the key itself carries.
std::string NV_LocalizationController::GetString(const LocalizationKeyGroup& key,
                                                 const std::vector<std::string>& args) {
    return instance().GetStringInternal(key.key, args);
}

std::string NV_LocalizationController::GetStringInternal(const std::string& key,
                                                         const std::vector<std::string>& args) const {
    // Before the service is ready the tables may not exist yet, so they must not be touched; the
    // arguments are dropped as well.
    if (!IsReady()) {
        LogWarning("Localization Controller Not Initialized. Returning default value for " + key);
        return key;
    }
    // A key that is absent or holds null gives no value and moves on to English. An empty text
    // counts as found and is returned as it is.
    if (auto text = activeLocalization->GetString(key, args)) return std::move(*text);
    return fallbackLocalization->GetString(key, args).value_or(key);
}

std::string NV_LocalizationController::SystemLanguageISO() {
    return LocalizationCommon::LanguageToIso(Device::Language());
}

std::string NV_LocalizationController::selectedLanguageIsoCode() {
    return UserData::userLocalization().selectedLanguageIsoCode();
}

std::vector<LocalFileLanguage>& NV_LocalizationController::languageFiles() {
    return UserData::userLocalization().localeFiles;
}

Task<> NV_LocalizationController::ApplyLanguage(std::string languageIsoCode, bool applyRemote) {
    // Held here too, since a later change may replace it while its documents are on their way.
    const auto table = TableOf(languageIsoCode, applyRemote);
    // Swapped in before loading, so that lookups can use the built-in texts while documents are
    // still on their way.
    activeLocalization = table;
    // Load merges the files before it first waits. Without documents it is over by now and the
    // event is raised once, below; if it is still waiting, the event is raised twice, for the
    // built-in texts and then for the merged ones.
    const Task<> load = table->Load();
    // The player who picks a language should not wait for the network to see it.
    if (load.IsRunning()) OnActiveLocalizationChanged->Raise();
    co_await load;
    OnActiveLocalizationChanged->Raise();
}

Task<> NV_LocalizationController::ApplyLanguage(SystemLanguage language, bool applyRemote) {
    return ApplyLanguage(LocalizationCommon::LanguageToIso(language), applyRemote);
}

Task<> NV_LocalizationController::InitializeRequirements() {
    OnActiveLocalizationChanged->Add(*this,
                                     [this] { Log("ACTIVE LOCALIZATION : " + GetString("NV_LocalizationTest")); });
    // Must come before the first TableOf, which picks its files from this list.
    LoadLocalLanguages();

    fallbackLocalization = TableOf(DefaultLanguage, false);
    co_await fallbackLocalization->Load();
    co_await ApplyLanguage(selectedLanguageIsoCode(), false);

    // Subscribed last, so that the remote pass cannot replace the tables while the built-in ones
    // are still being set up.
    NV_FirestoreController::instance().OnInitialized.Add(*this, &NV_LocalizationController::OnFirestoreInitialized);
}

Task<> NV_LocalizationController::OnFirestoreInitialized() {
    co_await NextFrame();
    LoadRemoteLanguages();
    // The new table takes the built-in files again as well as the documents, so English stays
    // available during the download.
    fallbackLocalization = TableOf(DefaultLanguage, true);
    co_await fallbackLocalization->Load();
    // The selection is read afresh, since the player may have changed it after start-up.
    co_await ApplyLanguage(selectedLanguageIsoCode(), true);
}

void NV_LocalizationController::LoadLocalLanguages() {
    std::vector<LocalFileLanguage>& files = languageFiles();
    for (const std::string& code : LocalizationConfig::instance().availableLanguages) {
        // The list belongs to the user data and may already hold this language. The check stands
        // outside the inner loop, because inside it the framework's file would keep the game's
        // file for the same code out.
        if (std::ranges::count(files, code, &LocalFileLanguage::isoCode) > 0) continue;
        for (const LocalizationSource source : {LocalizationSource::NORVIK, LocalizationSource::GAME}) {
            LocalFileLanguage file(InternalFileLocation::StreamingAssets, source, code);
            if (file.Exists()) files.push_back(std::move(file));
        }
    }
}

// Call it once: it appends without looking for duplicates. Each code gives four entries, the
// framework's and the game's document in both the regular and the development collection, so three
// languages make twelve.
void NV_LocalizationController::LoadRemoteLanguages() {
    using Store = NV_FirestoreController;
    for (const bool development : {false, true}) {
        const char* name = development ? "localization_dev" : "localization";
        for (const std::string& code : LocalizationConfig::instance().availableLanguages) {
            remoteDocumentLanguages.push_back(
                {development, LocalizationSource::NORVIK, Store::NorvikCollection(name).Document(code)});
            remoteDocumentLanguages.push_back(
                {development, LocalizationSource::GAME, Store::ProjectCollection(name).Document(code)});
        }
    }
}

// The table comes back empty, and the caller must run Load on it. Without documents the test fails
// for every remote entry, which leaves both document lists empty.
std::shared_ptr<LocalizationData> NV_LocalizationController::TableOf(const std::string& isoCode,
                                                                     bool withDocuments) const {
    const auto documents = [&](bool development) {
        return Matching(remoteDocumentLanguages, [&](const RemoteDocumentLanguage& remote) {
            return withDocuments && remote.development == development && remote.document.Id() == isoCode;
        });
    };
    const auto files = Matching(languageFiles(), [&](const auto& file) { return file.isoCode == isoCode; });
    return std::make_shared<LocalizationData>(files, documents(false), documents(true));
}

}  // namespace Norvik::inline UI
