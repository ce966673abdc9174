#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/services/singleton_component.h"

namespace Norvik {

/// Collects the payment for a power-up, in gems or by a rewarded video, after explaining it once if that is turned on.
class NV_CheatController final : public SingletonComponent<NV_CheatController> {
public:
    /// Hears exactly once whether the power-up is paid and may be applied.
    using ResultCallback = std::function<void(bool)>;

    /// Ends early when the explanation opens, whose answer carries the request on.
    Task<> CRequestToUseCheat(std::string name, ResultCallback resultCallback);
    /// The same, except that the answer to a video comes in the next frame.
    Task<> RequestToUseCheatAsync(std::string name, ResultCallback resultCallback);

    bool IsRewardedVideoCheat(const std::string& name) const;
    /// Throws for a name without exactly one price entry.
    static int GetCheatGemCost(const std::string& name);
    static bool isCheatTutorialActive();

    /// "PWR_PreviousTricks" gives "Previoustricks".
    static std::string GetCheatNameCamelCase(const std::string& name);
    std::string GetCheatCostCamelCaseSuffix(const std::string& name) const;
    static std::string GetCheatTitle(const std::string& name);
    std::string GetCheatMessage(const std::string& name) const;

private:
    void OnRegistered() override;
    void Initialize();

    static void OnCheatUsed(const std::string& name, int gemValue);

    void DisplayCheatTutorial(const std::string& name, const ResultCallback& resultCallback);
    void OnCheatTutorialClosed(bool accepted, const std::string& name, const ResultCallback& resultCallback);

    std::vector<std::string> rewardedVideoCheats;
};

}  // namespace Norvik
