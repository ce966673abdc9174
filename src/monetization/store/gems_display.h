#pragma once

#include "platform/widgets/view.h"

namespace Norvik {

class VirtualCurrency;

inline namespace Stores {

/// The gem balance, which follows each change with a short animation and opens the gem store when tapped.
class GemsDisplay final : public Component {
public:
    /// It stays hidden while gems are disabled.
    void SetActive(bool active) const;
    void HandleOnUpdateVC(const VirtualCurrency& currency, int diff);

    Ref<Object> parent;
    Ref<Button> btnGoToStore;
    Ref<Text> txtGems;
    Ref<Object> imgGems;
    /// Rests at the middle of its parent.
    Ref<Text> txtGemsAnimated;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    Task<> AnimateChange(int diff);
    Task<> AnimateCredit(int diff);
    Task<> AnimateDebit(int diff);
    void AnimateGem() const;
    /// Answers the height of the room in which the amount floats.
    float ShowFloatingAmount(std::string amount, bool masked) const;
    void RefrehGemsCount() const;

    int balance = 0;
    Task<> floating;
};

View GemsDisplayView(GemsDisplay& display);
/// The balance alone, for the store itself.
View BalanceOnPaperView(GemsDisplay& display);

}  // namespace Stores
}  // namespace Norvik
