#pragma once

#include <string>
#include <vector>

#include "foundation/options/game_option.h"
#include "player/records/local_record.h"
#include "ui/localization/local_file_language.h"

namespace Norvik {

/// The language that the player has chosen, which is also the option through which they choose it.
class UserLocalization final : public LocalRecord<UserLocalization>,
                               public IGameOptionList,
                               public IGameOption<std::string> {
public:
    using LocalRecord::LocalRecord;

    /// The first read ever selects the device's language.
    const std::string& selectedLanguageIsoCode();
    void SetSelectedLanguageIsoCode(std::string code);
    void ApplySelectedLanguage();
    std::vector<std::string> GetAvailableLanguagesIsoCodes() const;

    void OnLoad() override { localeFiles.clear(); }

    std::vector<std::string> GetListOptions() const override { return GetAvailableLanguagesIsoCodes(); }
    std::string GetName() const override { return "SelectedLanguage"; }
    std::string GetDefaultValue() const override { return "en"; }
    void SaveValue(std::string code) override { SetSelectedLanguageIsoCode(std::move(code)); }
    std::string LoadValue() override { return selectedLanguageIsoCode(); }

    /// The built-in language files, listed by the localization service at each start.
    std::vector<LocalFileLanguage> localeFiles;

private:
    friend void to_json(Json& json, const UserLocalization& record);
    friend void from_json(const Json& json, UserLocalization& record);

    std::string isoCode;
};

}  // namespace Norvik
