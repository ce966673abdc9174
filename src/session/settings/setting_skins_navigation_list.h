#pragma once

#include "session/settings/setting_navigation_list.h"
#include "ui/localization/localized_text.h"

namespace Norvik {

class ImageFromWeb;

/// Steps through the themes of one bundle. Each takes effect, and is stored, as soon as it is reached.
class SettingSkinsNavigationList final : public SettingNavigationList {
public:
    void Setup(std::string bundleName, std::vector<std::string> variants, std::string currentItem);
    Task<bool> Save() override;

    Ref<LocalizedText> txtTitle;
    Ref<Text> txtPosition;
    Ref<ImageFromWeb> img;

private:
    void OnListItemChanged(int index) override;
    void ShowPreview(const std::string& variant);

    std::string skinName;
};

/// The row is named after the bundle, and its buttons "Previous" and "Next".
View SkinSettingView(SettingSkinsNavigationList& row, const std::string& skinName);

}  // namespace Norvik
