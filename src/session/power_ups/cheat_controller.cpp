#include "session/power_ups/cheat_controller.h"

#include "analytics/analytics_manager.h"
#include "foundation/logging/debug.h"
#include "foundation/settings/project_settings.h"
#include "monetization/ads/ad_controller.h"
#include "platform/core/dispatcher.h"
#include "platform/core/json.h"
#include "platform/core/title_case.h"
#include "player/user_data.h"
#include "session/norvik_adapter.h"
#include "session/power_ups/cheats_settings.h"
#include "session/remote_values.h"
#include "ui/dialogs/dialog_canvas_controller.h"
#include "ui/localization/localization_controller.h"

namespace Norvik {
namespace {

std::string TutorialText(const std::string& topic, const auto&... args) {
    return NV_LocalizationController::GetString(LocalizationKeyGroup("NV_TutorialPwrPopup_" + topic).With(args...));
}

}  // namespace

void NV_CheatController::OnRegistered() {
    NV_RemoteConfigController::instance().RegisterFetchCallback(*this, [this] { Initialize(); });
}

void NV_CheatController::Initialize() {
    rewardedVideoCheats = NV_RemoteConfigController::instance().GetRCValueForObject<std::vector<std::string>>(
        RCNorvikInternal::RCNV_CHEATS_REWARDEDVIDEO);
}

bool NV_CheatController::IsRewardedVideoCheat(const std::string& name) const {
    return std::ranges::count(rewardedVideoCheats, name) > 0;
}

int NV_CheatController::GetCheatGemCost(const std::string& name) {
    return NV_ProjectSettings::cheatsSetting().GetCheatConfig(name).CheatCost();
}

bool NV_CheatController::isCheatTutorialActive() {
    return RemoteValue(RCNorvikInternal::RCNV_CHEATS_TUTORIAL_ENABLED, false);
}

Task<> NV_CheatController::CRequestToUseCheat(std::string name, ResultCallback resultCallback) {
    bool paid = false;
    try {
        const int cost = GetCheatGemCost(name);
        if (isCheatTutorialActive() && !UserData::userTutorial().IsPlayerTutoredOnCheat(name)) {
            DisplayCheatTutorial(name, resultCallback);
            co_return;
        }
        paid = IsRewardedVideoCheat(name)
                   ? co_await NV_AdController::instance().RequestRewardedVideo("cheat", name, cost, "RW2")
                   : NorvikAdapter::instance().RequestToSpendGems("Cheat_" + name, cost);
    } catch (const std::exception& error) {
        Debug::LogException(error, ExceptionSource::NV);
    }
    resultCallback(paid);
    if (paid) OnCheatUsed(name, GetCheatGemCost(name));
}

Task<> NV_CheatController::RequestToUseCheatAsync(std::string name, ResultCallback resultCallback) {
    if (!IsRewardedVideoCheat(name)) return CRequestToUseCheat(std::move(name), std::move(resultCallback));
    return CRequestToUseCheat(std::move(name), [resultCallback](bool watched) {
        Dispatcher::Post([resultCallback, watched] { resultCallback(watched); });
    });
}

void NV_CheatController::OnCheatUsed(const std::string& name, int gemValue) {
    UserData::userStats().GetUserStatistic(UserGameStatisticType::Power_Used).UpdateStatistic(1);
    UserData::userStats().Save();
    NV_AnalyticsManager::instance().OnCheatUsed(name, gemValue);
}

std::string NV_CheatController::GetCheatNameCamelCase(const std::string& name) {
    constexpr std::size_t PrefixLength = 3;
    const std::string joined = ReplaceAll(TitleCase(name, '_'), "_", "");
    return joined.substr(std::min(PrefixLength, joined.size()));
}

std::string NV_CheatController::GetCheatCostCamelCaseSuffix(const std::string& name) const {
    if (IsRewardedVideoCheat(name)) return "RewardedVideo";
    return GetCheatGemCost(name) > 0 ? "Gems" : "";
}

std::string NV_CheatController::GetCheatTitle(const std::string& name) {
    return TutorialText(GetCheatNameCamelCase(name) + "_Title");
}

std::string NV_CheatController::GetCheatMessage(const std::string& name) const {
    return Join(
        {TutorialText(GetCheatNameCamelCase(name) + "_Body"),
         TutorialText(GetCheatCostCamelCaseSuffix(name) + "_Body", GetCheatGemCost(name)), TutorialText("Cheat_Info")},
        "<br><br>");
}

void NV_CheatController::DisplayCheatTutorial(const std::string& name, const ResultCallback& resultCallback) {
    using enum ConfirmationOption;
    const std::string shortName = GetCheatNameCamelCase(name);
    std::vector<std::string> aliasParts{"TutorialPwrPopup_Img", shortName, GetCheatCostCamelCaseSuffix(name)};
    std::erase(aliasParts, "");

    DialogCanvasController::RequestConfirmationPrompt(GetCheatTitle(name), GetCheatMessage(name), OK | Cancel,
                                                      "CHEAT_TUTORIAL_" + ToUpper(shortName))
        .SetImage(ABAddress("norvik", Join(aliasParts, "-")), true, false, false)
        .SetHighlightedOption(OK)
        .SetCallback(Guarded([this, name, resultCallback](ConfirmationOption answer) {
            OnCheatTutorialClosed(answer == OK, name, resultCallback);
        }));
}

void NV_CheatController::OnCheatTutorialClosed(bool accepted, const std::string& name,
                                               const ResultCallback& resultCallback) {
    UserData::userTutorial().RegisterCheatTutored(name);
    if (!accepted) return resultCallback(false);
    RequestToUseCheatAsync(name, resultCallback);
}

}  // namespace Norvik
