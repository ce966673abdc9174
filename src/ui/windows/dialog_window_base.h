#pragma once

#include "platform/widgets/button.h"
#include "ui/windows/abstract_showable.h"

namespace Norvik::inline UI {

class LocalizedText;
struct LocalizationKeyGroup;

/// A window with a title, which the player closes by its button or its backdrop.
class DialogWindowBase : public NV_AbstractShowable {
public:
    void SetTitle(const LocalizationKeyGroup& title);
    void SetCloseOnBlockerClick(bool active, bool force = false);
    /// Closes the dialog after `delay` seconds as its button would, unless it is hidden before.
    void SetAutoClose(float delay);
    /// Forgets the listeners of `Closed` and the auto-close.
    void Reset();

    virtual void OnBlockerClicked() { OnCloseClicked(); }
    /// Raises `Closed` and hides, once for each show.
    virtual void OnCloseClicked();

    Event<> Closed;

    Ref<LocalizedText> txtTitle;
    Ref<Button> btnClose;  ///< Optional.
    bool closeOnBlockerClick = true;

protected:
    void OnCreated() override;

private:
    void OnOpenChanged(bool open) final;
    Task<> CloseAfter(float delay);

    Task<> autoCloseRoutine;
    bool closed = false;
};

}  // namespace Norvik::inline UI
