#include "engagement/notifications/notification_controller.h"
#include "foundation/logging/debug.h"
#include "foundation/logging/guard.h"
#include "player/user_data.h"
#include "session/norvik_adapter.h"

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
    // TODO: with category = CustomizationConfig::GetCategory(name), if there is one: NV_Option::sndbackground ->
    // userStatistics().OnMusicChanged(category); gameSettings().backgroundBundleName -> OnBackgroundThemeChanged;
    // gameSettings().customPiecesBundleName -> OnCustomPiecesChanged.
}

Task<> NorvikAdapter::ReloadSndAssetBundle([[maybe_unused]] std::string name) {
    // TODO: with category = CustomizationConfig::GetCategory(name), co_await
    // AssetBundleManager::ReloadAssetBundleThemeAsync(name, category.LoadValue(), false), logging what that throws.
    co_return;
}

void NorvikAdapter::ToggleNotificationsOptIn(bool optIn) {
    Debug::LogWarningFormat("[NOTIFICATION] Opt-In '{0}'", optIn);
    userPreferences().ToggleNotificationsOptIn(optIn);
    NV_NotificationController::instance().SetFirebaseMessagingEnabled(optIn);
    OnNotificationsOptInChanged->Raise(optIn);
}

}  // namespace Norvik
