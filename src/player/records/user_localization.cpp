#include "player/records/user_localization.h"

#include <algorithm>

#include "platform/core/json.h"
#include "ui/localization/localization_controller.h"

namespace Norvik {

const std::string& UserLocalization::selectedLanguageIsoCode() {
    if (isoCode.empty()) SetSelectedLanguageIsoCode(NV_LocalizationController::SystemLanguageISO());
    return isoCode;
}

void UserLocalization::SetSelectedLanguageIsoCode(std::string code) {
    isoCode = std::move(code);
    ApplySelectedLanguage();
    Save(true);
}

void UserLocalization::ApplySelectedLanguage() {
    NV_LocalizationController::instance().ApplyLanguage(selectedLanguageIsoCode(), true);
}

std::vector<std::string> UserLocalization::GetAvailableLanguagesIsoCodes() const {
    std::vector<std::string> codes;
    for (const auto& file : localeFiles) {
        if (std::ranges::count(codes, file.isoCode) == 0) codes.push_back(file.isoCode);
    }
    return codes;
}

void to_json(Json& json, const UserLocalization& record) {
    json["selectedLanguageIsoCode"] = record.isoCode;
}

void from_json(const Json& json, UserLocalization& record) {
    ReadField(json, "selectedLanguageIsoCode", record.isoCode);
}

}  // namespace Norvik
