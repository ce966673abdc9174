/*
 * Opening builds a popup layer with a shield, a scrolling list and one row per option, and then
 * places the list beside the control. A tap on a row closes the list and goes through `SetValue`,
 * and a tap on the shield only closes it. `popup` doubles as the open state, so `Open` and `Close`
 * do nothing when there is nothing to change.
 */
#include "platform/widgets/controls/dropdown.h"

#include "platform/scene/screen.h"
#include "platform/widgets/controls/scroll_view.h"

inline namespace Platform {
namespace {

constexpr float ScreenMargin = 8;

/// Lies behind the open list and over the whole screen, so that nothing else answers to the finger or the wheel.
class Shield final : public Selectable, public IClickHandler, public IDragHandler, public IWheelHandler {
public:
    explicit Shield(Ref<Dropdown> dropdown) : dropdown(std::move(dropdown)) {}

    // The tap area is in the object's own space, so the screen's bounds are brought there from the
    // world.
    Rect TapArea() const override { return GetObject().ToWorld().Inverse().Bounds(Screen::Bounds()); }
    void OnClick(const PointerEvent&) override { dropdown->Close(); }
    void OnWheel(const PointerEvent&) override {}

private:
    Ref<Dropdown> dropdown;
};

View PlainItemView(DropdownItem& item, const Ref<Text>& caption) {
    const TextStyle style = caption ? TextStyle{caption->GetFont(), caption->GetColor()} : TextStyle{};
    return Row({.padding = {0, 12}, .height = Selectable::SmallestTapArea},
               Label(style).OneLine().Flex().Bind(item.label));
}

}  // namespace

void Dropdown::SetOptions(std::vector<std::string> texts) {
    // Open rows hold indices into the old options, so they have to go before the options are
    // replaced.
    Close();
    options = std::move(texts);
    // Checks the old index against the new options. With index 4 and three new options the
    // selection becomes empty, and no event is raised.
    SetValue(value);
}

void Dropdown::SetValue(std::optional<int> index) {
    if (index && (*index < 0 || *index >= std::ssize(options))) index.reset();
    const bool changed = std::exchange(value, index) != index;
    ShowCaption();
    if (changed && index) onChanged.Raise(*index);
}

void Dropdown::Open() {
    if (IsOpen() || options.empty() || !IsRunning()) return;
    CreateList();
    for (int i = 0; i < std::ssize(options); ++i) CreateItem(i);
    PlaceList();
}

void Dropdown::Close() {
    if (IsOpen()) DestroyList();
}

void Dropdown::OnClick(const PointerEvent&) {
    if (!IsInteractable()) return;
    IsOpen() ? Close() : Open();
}

void Dropdown::OnDisabled() {
    Selectable::OnDisabled();
    Close();
}

void Dropdown::CreateList() {
    // The stack takes the look, because the scroll view would clip its own shadow.
    View scroll = Stack({.align = Align::Stretch}, VerticalScroll(Column({}).Bind(rows)));
    View look = listView ? listView(std::move(scroll)) : std::move(scroll);
    // Stays in front even of a dropdown that itself lies in a high layer: on a canvas of order
    // 30005, the list gets 30006.
    const int sortingOrder = std::max(ListSortingOrder, Canvas::SortingOrderOf(GetObject()) + 1);
    popup = Spawn(GetObject(),
                  Group(look.Name("DropdownList").AlongTop().Bind(list)).Fill().Layer(sortingOrder).Add<Shield>(*this));
}

DropdownItem& Dropdown::CreateItem(int index) {
    DropdownItem& item = itemView ? *Spawn(rows, itemView) : *Spawn(rows, PlainItemView, caption);
    item.GetObject().SetName("Option" + std::to_string(index));
    item.label->SetText(options.at(static_cast<std::size_t>(index)));
    if (item.checkmark) item.checkmark->SetActive(value == index);
    item.onClick.Add(*this, [this, index] {
        // Closing first lets a listener of `onChanged` find the list closed, so that it may set
        // other options or open it again.
        Close();
        SetValue(index);
    });
    return item;
}

void Dropdown::DestroyList() {
    const Ref<Object> closed = std::exchange(popup, nullptr);
    closed->SetActive(false);
    closed->Destroy();
}

void Dropdown::ShowCaption() {
    if (caption) caption->SetText(value ? options[static_cast<std::size_t>(*value)] : std::string());
}

void Dropdown::PlaceList() {
    Layout::Update();
    const Rect own = GetObject().LocalRect();
    const Rect screen = GetObject().ToWorld().Inverse().Bounds(Screen::SafeArea()).Shrunk(ScreenMargin);
    const float roomBelow = own.min.y - screen.min.y;
    const float roomAbove = screen.max.y - own.max.y;
    const float wanted = Layout::Measure(*list, 1).preferred;
    // Above is chosen only if the list does not fit below and has more room there. A list of 300
    // with 200 below and 400 above goes above in full height; with 150 above it stays below, cut
    // to 200, and scrolls.
    const bool above = wanted > roomBelow && roomAbove > roomBelow;

    const float height = std::min(wanted, above ? roomAbove : roomBelow);
    list->SetHeight(height);
    // Measured from the control's top edge, upwards. A list of 300 above has its top at 300 and
    // ends at that edge; below a control 40 high it starts at -40.
    list->SetAnchoredPosition({0, above ? height : -own.Height()});
    // Only after the height is set, as centering depends on the window's length.
    if (value) rows->GetInParents<ScrollView>()->CenterOn(rows->Child(*value));
    OnListPlaced(*list, above);
}

}  // namespace Platform
