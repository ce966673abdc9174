#include "ui/windows/dialog_window_base.h"

#include "ui/localization/localized_text.h"

namespace Norvik::inline UI {

void DialogWindowBase::SetTitle(const LocalizationKeyGroup& title) {
    txtTitle->Set(title);
}

void DialogWindowBase::SetCloseOnBlockerClick(bool active, bool force) {
    if (!force && active == closeOnBlockerClick) return;
    closeOnBlockerClick = active;
    if (!blocker) return;

    auto& onTap = blocker->GetObject().GetOrAdd<TapTarget>().onTap;
    onTap.Remove(*this);
    if (active) onTap.Add(*this, &DialogWindowBase::OnBlockerClicked);
}

void DialogWindowBase::SetAutoClose(float delay) {
    autoCloseRoutine.Stop();
    autoCloseRoutine = StartRoutine(CloseAfter(delay));
}

void DialogWindowBase::Reset() {
    Closed.Clear();
    closeOnBlockerClick = true;
    autoCloseRoutine.Stop();
}

void DialogWindowBase::OnCloseClicked() {
    if (!IsOpen() || std::exchange(closed, true)) return;
    Closed.Raise();
    Hide();
}

void DialogWindowBase::OnCreated() {
    if (btnClose) btnClose->onClick.Add(*this, &DialogWindowBase::OnCloseClicked);
    SetCloseOnBlockerClick(closeOnBlockerClick, true);
}

void DialogWindowBase::OnOpenChanged(bool open) {
    closed = !open;
    if (!open) autoCloseRoutine.Stop();
}

Task<> DialogWindowBase::CloseAfter(float delay) {
    co_await Seconds(delay);
    OnCloseClicked();
}

}  // namespace Norvik::inline UI
