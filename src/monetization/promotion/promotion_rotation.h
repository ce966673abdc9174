#pragma once

#include <optional>

#include "foundation/services/singleton_component.h"
#include "monetization/promotion/promotion_view.h"
#include "platform/core/random.h"

namespace Norvik {

/// Shows the promotions of one slot in turn, in a random order that is drawn at the first show and then kept. `Self` is
/// the derived controller, whose object stays inactive until `Init`.
template <class Self, class Entry>
class PromotionRotation : public SoftSingletonComponent<Self> {
public:
    void Init() { this->SetActive(true); }

    /// At once, with no fade. The next show goes on with the next entry.
    void Hide() {
        this->StopRoutines();
        for (const auto& view : {std::exchange(leaving, {}), std::exchange(shown, {})}) {
            if (view) view->HideAndDestroy(false);
        }
    }

    bool displayed() const { return static_cast<bool>(shown); }

    /// If not, an entry stays until it is hidden.
    bool AutoRefresh = true;

protected:
    virtual std::vector<Entry> Entries() const = 0;
    virtual int Duration() const = 0;
    virtual Ref<PromotionView> CreateView(const Entry& entry) = 0;

    void ShowNextAndRotate() {
        if (!entries) Random::Shuffle(entries.emplace(Entries()));
        if (entries->empty()) return;
        this->StopRoutines();
        RefreshBanner();
        this->StartRoutine(Rotate());
    }

private:
    void OnCreated() override {
        SoftSingletonComponent<Self>::OnCreated();
        this->SetActive(false);
    }

    Task<> Rotate() {
        while (Duration() > 0) {
            co_await Seconds(Duration());
            if (AutoRefresh) RefreshBanner();
        }
    }

    /// Replaces the view, of either size, with the next entry's.
    void RefreshBanner() {
        const bool destroyPrevious = displayed();
        if (leaving) leaving->HideAndDestroy(false);
        leaving = shown;
        if (leaving) leaving->HideAndDestroy(true);

        shown = CreateView((*entries)[cursor]);
        cursor = (cursor + 1) % entries->size();
        shown->Show(destroyPrevious);
        shown->ReportView();
    }

    std::optional<std::vector<Entry>> entries;
    std::size_t cursor = 0;
    Ref<PromotionView> shown;
    Ref<PromotionView> leaving;
};

}  // namespace Norvik
