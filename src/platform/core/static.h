#pragma once

#include <memory>

inline namespace Platform {

namespace Detail {

/// Makes the running app hold `value`, and clear `*slot` when it lets go of it.
void HoldStatic(std::shared_ptr<void> value, void** slot);
/// Destroys every static value, the youngest first.
void ReleaseStatics();

}  // namespace Detail

/// Process-wide state that belongs to the running app: made on first use and destroyed with the `Runtime`, so the
/// next app in the same process starts afresh. Main thread only.
///
///     static inline Static<Event<bool>> OnChanged;
///     static inline Static<GameScene, GameScene::Null> currentScene;
template <class T, auto... initial>
class Static {
public:
    constexpr Static() = default;
    Static(const Static&) = delete;
    Static& operator=(const Static&) = delete;

    T& operator*() const {
        if (!value) Detail::HoldStatic(std::make_shared<T>(initial...), &value);
        return *static_cast<T*>(value);
    }
    T* operator->() const { return &**this; }

    /// Whether it has been used in this run; asking does not make it.
    bool Exists() const { return value != nullptr; }

private:
    mutable void* value = nullptr;
};

}  // namespace Platform
