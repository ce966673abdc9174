#pragma once

#include <memory>
#include <utility>
#include <vector>

inline namespace Platform {

namespace Detail {

class TaskState;

/// What outlives an owner, so that others can tell that it is gone.
struct Lifetime {
    bool alive = true;
    std::vector<std::weak_ptr<TaskState>> tasks;
};

}  // namespace Detail

/// Something whose end takes its tasks, listeners and `Ref`s with it: a scene object, a component, an app state,
/// a service. A copy starts a life of its own.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) {}
    Owner& operator=(const Owner&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment): copies nothing
    virtual ~Owner() { Expire(); }

    bool IsAlive() const { return !expired; }

    /// Ends the life ahead of the destructor.
    void Expire();

    /// Wraps a callback so that it does nothing once this owner is gone. Any lambda that captures `this` and is
    /// handed to something longer-lived wants it: `ads.ShowInterstitial(Guarded([this] { Resume(); }))`.
    template <class Callback>
    auto Guarded(Callback callback) const {
        return [life = Life(), callback = std::move(callback)]<class... Args>(Args&&... args)
            requires std::is_invocable_v<const Callback&, Args...>
        {
            if (life->alive) callback(std::forward<Args>(args)...);
        };
    }

    const std::shared_ptr<Detail::Lifetime>& Life() const;

protected:
    /// Ends this life and begins another.
    void Renew();

private:
    mutable std::shared_ptr<Detail::Lifetime> life;  // made when first asked for
    bool expired = false;
};

/// An owner to keep as a field, for the tasks and listeners of one activity that ends before its object does.
class Scope final : public Owner {
public:
    /// Stops the tasks and drops the listeners given to this scope so far.
    void Reset() { Renew(); }
};

}  // namespace Platform
