#include "session/settings/setting_language.h"

#include "player/user_data.h"
#include "session/settings/position_in.h"

namespace Norvik {

void SettingLanguage::Init() {
    UserLocalization& localization = UserData::userLocalization();
    availableLanguagesIsoCodes = localization.GetAvailableLanguagesIsoCodes();
    std::ranges::sort(availableLanguagesIsoCodes);

    ddLanguages->SetOptions(availableLanguagesIsoCodes);
    ddLanguages->SetValue(PositionIn(availableLanguagesIsoCodes, localization.selectedLanguageIsoCode()));
    ddLanguages->onChanged.Replace(*this, &SettingLanguage::OnValueChanged);
    OnValueChanged();
}

Task<bool> SettingLanguage::Save() {
    if (modified()) UserData::userLocalization().SetSelectedLanguageIsoCode(ChosenCode().value());
    OnValueChanged();
    co_return true;
}

void SettingLanguage::OnValueChanged() {
    const auto chosen = ChosenCode();
    SetModified(chosen && *chosen != UserData::userLocalization().selectedLanguageIsoCode());
}

std::optional<std::string> SettingLanguage::ChosenCode() const {
    const auto index = ddLanguages->Value();
    if (!index) return std::nullopt;
    return availableLanguagesIsoCodes.at(static_cast<std::size_t>(*index));
}

}  // namespace Norvik
