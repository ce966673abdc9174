#include "engagement/notifications/notification_controller.h"
#include "foundation/logging/debug.h"
#include "foundation/logging/guard.h"
#include "foundation/settings/game_settings.h"
#include "monetization/customization/customization_controller.h"
#include "player/user_data.h"
#include "session/norvik_adapter.h"
#include "ui/bundles/asset_bundle_manager.h"

namespace Norvik {
namespace {

template <class Option>
auto ValueOf(std::string_view name) {
    Option* option = NorvikAdapter::GetOption<Option>(name);
    if (!option) throw std::invalid_argument(Format("There is no option '{0}'", name));
    return option->LoadValue();
}

}  // namespace

NV_GameOptionAsset* NorvikAdapter::GetOption(std::string_view name) {
    NV_GameOptionAsset* option = gameOptions().Find(name);
    return option ? option : norvikOptions().Find(name);
}

int NorvikAdapter::GetInt(std::string_view name) {
    return ValueOf<NV_GameOptionScriptableInteger>(name);
}

bool NorvikAdapter::GetBool(std::string_view name) {
    return ValueOf<NV_GameOptionScriptableBool>(name);
}

std::string NorvikAdapter::GetStringOnList(std::string_view name) {
    return ValueOf<NV_GameOptionScriptableList>(name);
}

void NorvikAdapter::OnGameOptionModified(const std::string& name) {
    Debug::Log("Option " + name + " modified");
    OnGameOptionModifiedEvent->Raise(name);
    Attempt([&] { CheckInternalOptions(name); });
}

void NorvikAdapter::CheckInternalOptions(const std::string& name) {
    if (ParseEnum<NV_Option>(name) == NV_Option::notificationPreference) {
        return userPreferences().ChangeNotificationPreference(GetStringOnList(name));
    }
    const CustomizationCategoryPtr category = NV_CustomizationController::instance().GetCategory(name);
    if (!category) return;
    if (ParseEnum<NV_Option>(name) == NV_Option::sndbackground) {
        userStatistics().OnMusicChanged(*category);
    } else if (name == gameSettings().backgroundBundleName) {
        userStatistics().OnBackgroundThemeChanged(*category);
    } else if (name == gameSettings().customPiecesBundleName) {
        userStatistics().OnCustomPiecesChanged(*category);
    }
}

Task<> NorvikAdapter::ReloadSndAssetBundle(std::string name) {
    return AttemptTask([name = std::move(name)] {
        const CustomizationCategoryPtr category = NV_CustomizationController::instance().GetCategory(name);
        if (!category) throw std::invalid_argument("There is no customization category " + name);
        return AssetBundleManager::ReloadAssetBundleThemeAsync(category->Name, category->LoadValue(), false);
    });
}

void NorvikAdapter::ToggleNotificationsOptIn(bool optIn) {
    Debug::LogWarningFormat("[NOTIFICATION] Opt-In '{0}'", optIn);
    userPreferences().ToggleNotificationsOptIn(optIn);
    NV_NotificationController::instance().SetFirebaseMessagingEnabled(optIn);
    OnNotificationsOptInChanged->Raise(optIn);
}

}  // namespace Norvik
