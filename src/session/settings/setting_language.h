#pragma once

#include "platform/widgets/controls/dropdown.h"
#include "session/settings/general_setting.h"

namespace Norvik {

/// Chooses the language by its ISO code. The choice takes effect when it is saved.
class SettingLanguage final : public IGeneralSetting {
public:
    void Init() override;
    Task<bool> Save() override;

    Ref<Dropdown> ddLanguages;

private:
    void OnValueChanged();
    std::optional<std::string> ChosenCode() const;

    std::vector<std::string> availableLanguagesIsoCodes;
};

}  // namespace Norvik
