/*
 * Builds object trees by chained calls. A step changes the object that the view owns and passes
 * the view on as an rvalue, so a chain can end in a return value or a child argument without a
 * copy. The free functions put together the usual combinations of components, and `Append` and
 * `Spawn` hand the finished object to the scene tree, which leaves the view empty. Steps for
 * layout, look and anchoring add the component they need, whereas those for labels and `Tint`
 * expect it to be there.
 */
#include "platform/widgets/view.h"

#include "platform/core/type_name.h"

inline namespace Platform {
namespace {

// An explicit 0 is a size like any other; only an unset option leaves the size to the content.
View Sized(View view, const LayoutOptions& options) {
    if (options.width) view.Width(*options.width);
    if (options.height) view.Height(*options.height);
    return view;
}

View Linear(LinearLayout::Direction direction, const LayoutOptions& options, Align usual) {
    return Sized(View().Add<SizeFitter>().Add<LinearLayout>(direction, options.padding, options.gap,
                                                            options.align.value_or(usual), options.justify),
                 options);
}

}  // namespace

View&& View::Name(std::string name) {
    object->SetName(std::move(name));
    return std::move(*this);
}

View&& View::Active(bool active) {
    object->SetActive(active);
    return std::move(*this);
}

View&& View::Width(float width) {
    object->SetWidth(width);
    return std::move(*this);
}

View&& View::Height(float height) {
    object->SetHeight(height);
    return std::move(*this);
}

View&& View::MinWidth(float width) {
    return With<LayoutElement>([=](auto& element) { element.SetMinWidth(width); });
}

View&& View::MinHeight(float height) {
    return With<LayoutElement>([=](auto& element) { element.SetMinHeight(height); });
}

View&& View::MaxWidth(float width) {
    return With<LayoutElement>([=](auto& element) { element.SetMaxWidth(width); });
}

View&& View::MaxHeight(float height) {
    return With<LayoutElement>([=](auto& element) { element.SetMaxHeight(height); });
}

View&& View::Flex(float share) {
    return With<LayoutElement>([=](auto& element) { element.SetFlex(share); });
}

View&& View::AlignSelf(Align align) {
    return With<LayoutElement>([=](auto& element) { element.SetAlignment(align); });
}

// Anchors and pivot share one point: with (1, 1) the view's top right corner lies on the parent's,
// and an offset of (-8, -8) moves it 8 points inwards.
View&& View::At(Vec2 anchor, Vec2 offset) {
    object->SetAnchoredPosition(offset);
    return Anchors(anchor, anchor).Pivot(anchor);
}

View&& View::Fill(Insets margins) {
    Anchors(Anchor::BottomLeft, Anchor::TopRight);
    object->SetMargins(margins);
    return std::move(*this);
}

// Offsets have y up, so a distance from the top is negative: 12 becomes -12.
View&& View::AlongTop(float distance, float sideMargin) {
    return AlongEdge(1, -distance, sideMargin);
}

View&& View::AlongBottom(float distance, float sideMargin) {
    return AlongEdge(0, distance, sideMargin);
}

View&& View::AlongEdge(float edge, float offset, float sideMargin) {
    Anchors({0, edge}, {1, edge}).Pivot({0.5, edge});
    object->SetAnchoredPosition({0, offset});
    // The size delta adds to the width between the anchors, which is the parent's: with a side
    // margin of 16 it is -32, so a parent 300 wide gives 268. The y part is carried over because
    // only the width is decided here.
    object->SetSizeDelta({-2 * sideMargin, object->SizeDelta().y});
    return std::move(*this);
}

// `At`, `Fill` and the edge methods all come through here, and this is where the view leaves its
// parent's layout.
View&& View::Anchors(Vec2 min, Vec2 max) {
    object->SetAnchors(min, max);
    return With<LayoutElement>([](auto& element) { element.SetIgnored(true); });
}

View&& View::Pivot(Vec2 pivot) {
    object->SetPivot(pivot);
    return std::move(*this);
}

View&& View::Rotation(float degrees) {
    object->SetRotation(degrees);
    return std::move(*this);
}

View&& View::Scale(float scale) {
    object->SetScale(scale);
    return std::move(*this);
}

// Sets the corners as well, so `Rounded` has to come after it in a chain: a later `Background`
// without corners puts the default ones back.
View&& View::Background(Color color, Corners corners) {
    Backdrop().SetColor(color);
    return Rounded(corners);
}

View&& View::Gradient(Color top, Color bottom, Corners corners) {
    Backdrop().SetGradient(top, bottom);
    // White replaces the clear colour that a newly added image starts with, or the colour of an
    // earlier `Background`.
    return Background(Color::White(), corners);
}

View&& View::Rounded(Corners corners) {
    Backdrop().SetCorners(corners);
    return std::move(*this);
}

View&& View::Border(Color color, float width) {
    Backdrop().SetBorder(Line{color, width});
    return std::move(*this);
}

// The parameter's type is qualified because within the class `Shadow` means this method.
View&& View::Shadow(const Platform::Shadow& shadow) {
    Backdrop().SetShadow(shadow);
    return std::move(*this);
}

// The text or image must have been added before; unlike the backdrop methods, this one creates
// none.
View&& View::Tint(Color color) {
    object->Get<Graphic>()->SetColor(color);
    return std::move(*this);
}

View&& View::Alpha(float alpha) {
    return With<AlphaGroup>([=](auto& group) { group.SetAlpha(alpha); });
}

View&& View::Clip() {
    return Add<Mask>();
}

View&& View::Layer(int sortingOrder) {
    return With<Canvas>([=](auto& canvas) {
        canvas.SetSortingOrder(sortingOrder);
        canvas.SetOverridesSorting(true);
    });
}

View&& View::Solid() {
    Obtain<TapTarget>();
    return std::move(*this);
}

View&& View::OneLine(float smallest) {
    object->Get<Text>()->SetWraps(false);
    return Shrink(smallest);
}

// The fraction applies to the font size at the time of the call: a label of size 20 with 0.7 may
// shrink to 14. A style set later leaves that limit as it is, so set the font first. The object
// must already have a `Text`.
View&& View::Shrink(float smallest) {
    Text& text = *object->Get<Text>();
    text.SetSmallestSize(text.GetFont().size * smallest);
    return std::move(*this);
}

// An image that is already there wins. Without one, a label throws `std::logic_error`, and any
// other object gets a clear image, so that a border or shadow alone brings no fill colour with it.
Image& View::Backdrop() {
    if (const auto image = object->Get<Image>()) return *image;
    if (object->Get<Text>()) throw std::logic_error("A label has no background of its own: put it in a stack");
    return object->Add<Image>(Color::Clear());
}

// The parent takes over the object, and children end up in the order in which they are appended.
void View::Append(View child) {
    Object::Attach(std::move(child).Release(), object.get());
}

// An empty list adds nothing, like an empty optional below, so parts of a template can drop out
// without leaving a gap.
void View::Append(Views children) {
    for (View& child : children) Append(std::move(child));
}

void View::Append(std::optional<View> child) {
    if (child) Append(std::move(*child));
}

View Row(const LayoutOptions& options) {
    return Linear(LinearLayout::Direction::Horizontal, options, Align::Center);
}

View Column(const LayoutOptions& options) {
    return Linear(LinearLayout::Direction::Vertical, options, Align::Stretch);
}

// Of the options, `gap` and `justify` have no effect here, as the items do not follow one another.
View Stack(const LayoutOptions& options) {
    return Sized(View().Add<SizeFitter>().Add<StackLayout>(options.padding, options.align.value_or(Align::Center)),
                 options);
}

View Grid(const GridOptions& options) {
    return View().Add<SizeFitter>().Add<GridLayout>(options.padding, options.gap, options.columns,
                                                    options.minCellWidth);
}

View Box(Color color, Corners corners) {
    return View().Background(color, corners);
}

View Picture(SpritePtr sprite) {
    // `With` calls the lambda at once, so capturing `sprite` by reference and moving from it is
    // fine.
    return View().Add<SizeFitter>().Add<Image>(Color::White(), Image::Mode::Fit).With<Image>([&](Image& image) {
        image.SetSprite(std::move(sprite));
    });
}

View Label(const TextStyle& style, std::string text) {
    return View().Add<SizeFitter>().Add<Text>(style, std::move(text));
}

// Has no size fitter: the box is a square of the given size whatever the glyph's own width, with
// the glyph centred in it. Icons of size 24 thus line up in a column.
View Icon(std::string glyph, float size, Color color) {
    const TextStyle style{{.size = size, .face = Typeface::Icons}, color, TextAlign::Center};
    return View().Add<Text>(style, std::move(glyph)).Size(size);
}

View Spacer(float share) {
    return View().Flex(share);
}

// Sets both directions because it cannot know whether it will land in a row or a column.
View Gap(float length) {
    return View().With<LayoutElement>([=](auto& element) {
        element.SetPreferredWidth(length);
        element.SetPreferredHeight(length);
    });
}

// The parent must refer to a living object, since it is dereferenced; a root is made by the
// overload without a parent.
Object& Spawn(Ref<Object> parent, View view) {
    return Object::Attach(std::move(view).Release(), &*parent);
}

Object& Spawn(View view) {
    return Object::Attach(std::move(view).Release(), nullptr);
}

// The controller is added after the template has built the view, which makes it the last component
// of the root. The `Spawn` for templates relies on that when it takes `Components().back()` as its
// `T`, so nothing may be added behind it here.
View Detail::WithController(View view, std::unique_ptr<Component> controller) {
    Object& root = view.GetObject();
    const Component& added = root.AddComponent(std::move(controller));
    // `typeid` on the reference gives the controller's actual class, not `Component`. The pointer
    // has been moved away by now, hence the reference that `AddComponent` returned.
    if (root.Name().empty()) root.SetName(ShortTypeName(typeid(added)));
    return view;
}

}  // namespace Platform
