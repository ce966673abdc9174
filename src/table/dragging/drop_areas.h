#pragma once

#include <vector>

#include "platform/core/static.h"
#include "platform/widgets/pointer.h"

/// An unseen rectangle that accepts whatever is dropped on it.
class DropPlayerCardsArea final : public Widget, public IDropHandler {
public:
    void SetAsRaycastTarget(bool on) { SetTakesTaps(on); }
    void OnDrop(const PointerEvent& event) override;
};

/// Lets the drop areas take touches only while something is dragged. A second one destroys its own object.
class DropAreasHandler final : public Component {
public:
    /// May be empty.
    static Ref<DropAreasHandler> instance() { return *registered; }

    void ItemIsDragged(bool on);

    std::vector<Ref<DropPlayerCardsArea>> dropHandlers;

private:
    void OnCreated() override;

    static inline Static<Ref<DropAreasHandler>> registered;
};
