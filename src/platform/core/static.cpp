#include "platform/core/static.h"

#include <vector>

inline namespace Platform {
namespace {

struct Registry {
    struct Entry {
        std::shared_ptr<void> value;
        void** slot;
    };
    std::vector<Entry> entries;

    ~Registry() { Release(); }

    // A destructor may use a static that is already gone. That makes it anew, and it is released in its turn.
    void Release() {
        while (!entries.empty()) {
            const Entry entry = std::move(entries.back());
            entries.pop_back();
            *entry.slot = nullptr;
        }
    }
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

void Detail::HoldStatic(std::shared_ptr<void> value, void** slot) {
    *slot = value.get();
    TheRegistry().entries.push_back({std::move(value), slot});
}

void Detail::ReleaseStatics() {
    TheRegistry().Release();
}

}  // namespace Platform
