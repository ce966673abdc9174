#pragma once

#include "platform/widgets/view.h"
#include "ui/widgets/card_item.h"

namespace Norvik::inline UI {

class ImageAB;
class LocalizedText;

/// A card with a picture, a title and a short text, which a tap exchanges for the long one. It is as high as what it
/// shows: `Spawn(column, ExpandableCardView)->Init(item)`.
class NV_Card final : public Component {
public:
    void Init(const NV_CardItem& cardItem);
    /// Shows the text for the present state, and tells nobody.
    void UpdateView2() const;

    bool expanded = false;
    std::function<void()> OnBeforeExpandToggledAction;
    /// Once the card has its new height.
    std::function<void()> OnAfterExpandToggledAction;

    Ref<LocalizedText> title;
    Ref<LocalizedText> text;
    Ref<ImageAB> img;
    Ref<Button> btnExpand;  ///< Optional, as is the arrow.
    Ref<Object> btnExpandArrow;

private:
    void OnCreated() override;
    void OnStart() override { StartRoutine(UpdateView()); }
    Task<> UpdateView();

    std::string textIntroKey;
    std::string textFullKey;
};

View ExpandableCardView(NV_Card& card);

}  // namespace Norvik::inline UI
