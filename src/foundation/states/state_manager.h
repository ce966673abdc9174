#pragma once

#include "foundation/services/singleton_component.h"
#include "foundation/states/base_state.h"

namespace Norvik {

/// Holds the state that the app is in. On its first frame it enters the `PreloaderState`, which starts everything else.
class StateManager final : public SingletonComponent<StateManager> {
public:
    /// Empty before the first frame.
    Ref<BaseState> CurrentState() const { return currentState.get(); }

    template <std::derived_from<BaseState> T>
    bool IsIn() const {
        const BaseState* state = currentState.get();
        return state && typeid(*state) == typeid(T);
    }

    /// False if the app is in that state already and `force` is not set.
    template <std::derived_from<BaseState> T>
    bool SetState(bool force = false) {
        if (!force && IsIn<T>()) return false;
        SwitchTo(std::make_unique<T>());
        return true;
    }

private:
    void OnStart() override;
    void OnQuit() override;
    void SwitchTo(std::unique_ptr<BaseState> next);

    std::unique_ptr<BaseState> currentState;
};

}  // namespace Norvik
