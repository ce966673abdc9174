/*
 * Keeps the registered conditions and, when the game passes a location, raises those that belong
 * there and hold at that moment. The two forms of condition have a registry each, with the same
 * rules. Conditions are referred to, not owned, so entries can go null and are checked before use.
 */
#include "analytics/conditions/condition_controller.h"

#include <algorithm>
#include <vector>

#include "foundation/logging/debug.h"
#include "platform/core/ref.h"

namespace Norvik::inline Analytics {
namespace {

template <class Condition>
class Registry {
public:
    void Register(Condition& condition, std::function<void(Condition&)> callback) {
        // Entries of destroyed conditions are cleared out at each registration, which keeps the
        // list from growing without end.
        std::erase_if(entries, [](const Ref<Condition>& entry) { return !entry; });
        entries.emplace_back(condition);
        if (callback) condition.Triggered.Add(condition, std::move(callback));
    }

    void Unregister(Condition& condition) {
        // Happens before the search, so listeners go even if the condition was not registered. If
        // it was registered twice, one entry stays and is still tested, but has no listeners until
        // some are added.
        condition.Triggered.Clear();
        const auto first = std::find(entries.begin(), entries.end(), &condition);
        if (first != entries.end()) entries.erase(first);
    }

    void Trigger(TriggerLocation location) const {
        // Walks a copy, since a callback that registers or unregisters would otherwise change the
        // list under the loop. A condition added to this registry meanwhile waits for the next
        // pass.
        for (const Ref<Condition>& condition : std::vector(entries)) {
            // The location is compared first, so conditions for other places are not evaluated and
            // log nothing.
            if (condition && condition->IsLocationValid(location) && condition->IsDynamicConditionValid()) {
                condition->Triggered.Raise(*condition);
            }
        }
    }

private:
    std::vector<Ref<Condition>> entries;
};

Static<Registry<NV_TriggeredCondition>> conditions;
Static<Registry<NV_TriggeredConditionV2>> conditionsV2;

}  // namespace

void NV_ConditionController::RegisterCondition(NV_TriggeredCondition& condition,
                                               ConditionTriggerEvent::Callback callback) {
    conditions->Register(condition, std::move(callback));
}

void NV_ConditionController::RegisterCondition(NV_TriggeredConditionV2& condition,
                                               ConditionTriggerEventV2::Callback callback) {
    conditionsV2->Register(condition, std::move(callback));
}

void NV_ConditionController::UnregisterCondition(NV_TriggeredCondition& condition) {
    conditions->Unregister(condition);
}

void NV_ConditionController::UnregisterCondition(NV_TriggeredConditionV2& condition) {
    conditionsV2->Unregister(condition);
}

void NV_ConditionController::TriggerConditions(TriggerLocation location) {
    Debug::LogFormat("NV_Condition : trigger {0} location", location);
    conditions->Trigger(location);
    conditionsV2->Trigger(location);
}

}  // namespace Norvik::inline Analytics
