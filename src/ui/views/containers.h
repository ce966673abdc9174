#pragma once

#include "platform/widgets/view.h"
#include "ui/localization/localized_text.h"
#include "ui/style.h"
#include "ui/windows/modal_window_bottom_sheet.h"
#include "ui/windows/modal_window_popup.h"
#include "ui/windows/overlay_tabbed_sheet_template.h"
#include "ui/windows/sliding_window.h"

namespace Norvik::inline UI {

using SheetType = NV_ModalWindowBottomSheetType;

struct SheetOptions {
    ScreenDefinition screen;
    LocalizationKeyGroup title;  ///< A key; or set `txtTitle` later.
    SheetType type = SheetType::MEDIUM;
    bool closeButton = true;
    bool closeOnBlockerClick = true;
    /// If not, the content gets just the room there is: for one that has a scroll view of its own.
    bool scrolls = true;
    bool stackedActions = false;
    Insets padding{Space::XS, Space::Gutter, Space::Gutter, Space::Gutter};
    float gap = Space::M;
    float maxWidth = Frame::SheetWidth;
};

struct PopupOptions {
    ScreenDefinition screen;
    LocalizationKeyGroup title;  ///< A key; or set `txtTitle` later.
    std::string picture;         ///< An alias of the illustrations; or set `img` and call `ShowImage`.
    NV_ModalWindowPopupType type = NV_ModalWindowPopupType::CENTER;
    bool closeButton = true;
    bool closeOnBlockerClick = true;
    bool stackedActions = false;
    bool titleAbovePicture = false;
    float gap = Space::M;
    float width = Frame::PopupWidth;
};

struct SlidingOptions {
    ScreenDefinition screen;
    LocalizationKeyGroup title;  ///< A key. Without one there is no title row.
    int initialHeight = 200;
    int expandedHeight = 400;
    std::optional<MrecPlacement> mrec;
};

/// What goes into a container, sorted by its place.
struct WindowParts {
    Views pinned;
    Views content;
    Views actions;

    void Add(View view) { content.push_back(std::move(view)); }
    void Add(std::optional<View> view);
    void Add(Views views);
    void Add(WindowParts parts);

    template <class... Parts>
    static WindowParts Of(Parts&&... parts) {
        WindowParts all;
        (all.Add(std::forward<Parts>(parts)), ...);
        return all;
    }
};

/// The buttons at the bottom of a container: side by side and equally wide, unless they are stacked.
template <class... Buttons>
WindowParts Actions(Buttons&&... buttons) {
    return {.actions = WindowParts::Of(std::forward<Buttons>(buttons)...).content};
}

/// What stays under a container's title while the content scrolls.
template <class... Parts>
WindowParts Pinned(Parts&&... parts) {
    return {.pinned = WindowParts::Of(std::forward<Parts>(parts)...).content};
}

/// The bare frame of a window, for one that is none of the containers: the content root, a backdrop and `content`,
/// which goes by its anchors on the whole screen.
View WindowFrame(NV_AbstractShowable& window, ScreenDefinition screen, View content, Color backdrop = Palette::Scrim);

View SheetOf(NV_ModalWindowBottomSheet& sheet, const SheetOptions& options, WindowParts parts);
View PopupOf(NV_ModalWindowPopup& popup, const PopupOptions& options, WindowParts parts);
View SlidingPanelOf(NV_SlidingWindow& window, const SlidingOptions& options, WindowParts parts);

/// The template of a window that `owner` is.
template <std::derived_from<NV_AbstractShowable> Window, class Build>
View WindowFor(Window& owner, Build build) {
    return build(owner);
}

/// The template of a window that its owner holds in `field`: the window is made here, on the same object.
template <std::derived_from<NV_AbstractShowable> Window, class Build>
View WindowFor(Ref<Window>& field, Build build) {
    auto window = std::make_unique<Window>();
    field = *window;
    View view = build(*window);
    view.GetObject().AddComponent(std::move(window));
    return view;
}

template <class WindowOrField, class... Parts>
View Sheet(WindowOrField& owner, const SheetOptions& options, Parts&&... parts) {
    WindowParts all = WindowParts::Of(std::forward<Parts>(parts)...);
    return WindowFor(owner, [&](auto& sheet) { return SheetOf(sheet, options, std::move(all)); });
}

template <class WindowOrField, class... Parts>
View Popup(WindowOrField& owner, const PopupOptions& options, Parts&&... parts) {
    WindowParts all = WindowParts::Of(std::forward<Parts>(parts)...);
    return WindowFor(owner, [&](auto& popup) { return PopupOf(popup, options, std::move(all)); });
}

/// It is not destroyed when it closes. Its expand button is named "Expand".
template <class WindowOrField, class... Parts>
View SlidingPanel(WindowOrField& owner, const SlidingOptions& options, Parts&&... parts) {
    WindowParts all = WindowParts::Of(std::forward<Parts>(parts)...);
    return WindowFor(owner, [&](auto& window) { return SlidingPanelOf(window, options, std::move(all)); });
}

View TabbedSheetOf(OverlayTabbedSheetTemplate& sheet, ScreenDefinition screen, std::string titleKey, Views tabs);

/// Nearly as high as the screen, and not destroyed when it closes. Each tab is a view with an `OverlayTab` on its root,
/// such as `Template(LogTabView)`, and fills the room under the tab buttons. These are named "Tab" and the index.
template <class WindowOrField, class... Tabs>
View TabbedSheet(WindowOrField& owner, ScreenDefinition screen, std::string titleKey, Tabs&&... tabs) {
    Views all = WindowParts::Of(std::forward<Tabs>(tabs)...).content;
    return WindowFor(owner, [&](auto& sheet) { return TabbedSheetOf(sheet, screen, titleKey, std::move(all)); });
}

/// The usual root of a tab: it scrolls, and keeps the sheet's margins around `content`.
View TabPage(View content);

/// A popup's centred paragraph.
View Message(LocalizationKeyGroup key = {});

}  // namespace Norvik::inline UI
