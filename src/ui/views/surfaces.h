#pragma once

#include "platform/widgets/view.h"
#include "ui/localization/localized_text.h"
#include "ui/style.h"

namespace Norvik::inline UI {

/// The chosen table cloth, over the whole of its parent.
View FeltBackground();

/// Makes a white, raised card of a row or column.
View OnCard(View layout);

/// A card with its items side by side: typically a `Tile`, a `TitleAndNote` and a `PillButton`.
template <class... Parts>
View ListCard(Parts&&... items) {
    return OnCard(Row({.padding = Space::M, .gap = Space::M}, std::forward<Parts>(items)...));
}

/// A line of a list, such as a label with `Flex` and a control. Rows go into `OnCard(Column({}, ...))`, with a
/// `Divider` between them.
template <class... Parts>
View ListRow(Parts&&... items) {
    return Row({.padding = {Space::S, Space::L}, .gap = Space::M}, std::forward<Parts>(items)...).MinHeight(Frame::Row);
}

/// A pale square behind an icon or a picture.
View Tile(View content, float side = 64);
/// Two labels, one over the other, that take the spare width of their row.
View TitleAndNote(View title, View note);

/// A small pill around a label: `Badge(Label(Type::Badge, "-30%"))`.
View Badge(View label, Color color = Palette::Gold);
/// A dark pill on the felt, for a caption and a figure.
template <class... Parts>
View Well(Parts&&... items) {
    return Row({.padding = {0, Space::L}, .gap = Space::S, .height = 32}, std::forward<Parts>(items)...)
        .Background(Palette::Well, Radius::Pill);
}

/// A hairline across a column.
View Divider(Color color = Palette::Rule);

/// Turns for as long as it is active, so hide it when the wait is over.
View Spinner(float size = 40, Color color = Palette::Primary);
/// Set the fill amount of `fill`.
View ProgressTrack(Ref<Image>& fill, Color color = Palette::Primary, Color track = Palette::Rule);

}  // namespace Norvik::inline UI
