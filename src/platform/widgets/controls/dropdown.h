#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/widgets/view.h"

inline namespace Platform {

/// One row of a dropdown's open list. Rows are named "Option0", "Option1" and so on.
class DropdownItem final : public Button {
public:
    Ref<Text> label;
    Ref<Object> checkmark;  ///< Optional; active on the selected row only.
};

/// Shows one of several texts, and on a tap a list of them all. The list lies in a layer of its own, outside any mask:
/// below the control, or above it if only there is room, and it scrolls when it is too long for either.
///
///     Row({.padding = 12, .height = 40}, Label(style).Bind(dropdown.caption).Flex(), Icon("expand_more", 24, ink))
class Dropdown : public Selectable, public IClickHandler {
public:
    static constexpr int ListSortingOrder = 30000;

    /// Shows the selected text.
    Ref<Text> caption;
    /// The template of a row. Without one, a row is a label in the caption's style.
    View (*itemView)(DropdownItem&) = nullptr;
    /// Puts a look on the view that holds the rows. Without one, the list has no background.
    View (*listView)(View rows) = nullptr;

    const std::vector<std::string>& Options() const { return options; }
    /// Keeps the selection if that index still exists.
    void SetOptions(std::vector<std::string> texts);

    /// The index of the selected option.
    std::optional<int> Value() const { return value; }
    /// An index that does not exist selects nothing. Raises `onChanged` if another option becomes the selected one.
    void SetValue(std::optional<int> index);

    bool IsOpen() const { return static_cast<bool>(popup); }
    void Open();
    void Close();

    Event<int> onChanged;

    void OnClick(const PointerEvent&) override;

protected:
    void OnCreated() override { ShowCaption(); }
    void OnDisabled() override;

    /// On opening, before the rows are made.
    virtual void CreateList();
    /// For each option in turn.
    virtual DropdownItem& CreateItem(int index);
    /// On closing.
    virtual void DestroyList();
    /// When the open list has got its size, and its place below or above the control.
    virtual void OnListPlaced(const Object& /*list*/, bool /*above*/) {}

private:
    void ShowCaption();
    void PlaceList();

    std::vector<std::string> options;
    std::optional<int> value;
    Ref<Object> popup;
    Ref<Object> list;
    Ref<Object> rows;
};

}  // namespace Platform
