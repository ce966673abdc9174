#include "table/cards/card_art.h"
#include "table/cards/ui_card.h"
#include "table/history/history_card.h"
#include "table/history/history_popup.h"
#include "ui/views/views.h"

using namespace Norvik;

namespace {

constexpr Vec2 SmallCard = CardSize * 0.86F;
constexpr float StockX = -96;
constexpr float PileX = 0;
constexpr float ThrownX = 96;

View At(float x, float y, View view) {
    return view.At(Anchor::Center, {x, y});
}

Views MarksOf(HistoryCard::Marks& marks, Seat seat) {
    const bool isUser = seat == Seat::User;
    const float side = isUser ? -1 : 1;
    const Color color = isUser ? Palette::UserOnFelt : Palette::OpponentOnFelt;
    const auto arrow = [&](bool toPlayer) {
        return Icon(toPlayer == isUser ? "arrow_downward" : "arrow_upward", 26, color);
    };
    const auto title = [](const char* key) {
        return Localized(Type::Caption.In(Palette::OnFelt).Centered(), key).Width(92).OneLine();
    };

    Views views;
    views.push_back(At(StockX, side * 57, title("GM_History_Stock").Bind(marks.deckTitle)));
    views.push_back(At(PileX, side * 57, title("GM_History_DiscardPile").Bind(marks.discardTitle)));
    views.push_back(At(StockX, side * 82, arrow(true).Name("FromStock").Bind(marks.deckArrow)));
    views.push_back(At(PileX, side * 82, arrow(true).Name("FromPile").Bind(marks.tableArrow)));
    views.push_back(At(ThrownX, side * 90, arrow(false).Name("ToPile").Bind(marks.thrownArrow)));
    views.push_back(
        At(0, side * 114, Localized(Type::Strong.In(color), isUser ? "GM_History_You" : "GM_History_Opponent")));
    return views;
}

View SmallCardView(std::string name, Ref<UICard>& card) {
    return Template(UICardView, SmallCard).Name(std::move(name)).Bind(card);
}

}  // namespace

View HistoryCardView(HistoryCard& page) {
    return Column({.gap = Space::M},
                  Group(At(StockX, 0, SmallCardView("StockCard", page.deckCard)),
                        At(PileX, 0, SmallCardView("TableCard", page.table)),
                        At(ThrownX, 0, SmallCardView("ThrownCard", page.thrown).Bind(page.thrownCardSection)),
                        MarksOf(page.marks.opponent, Seat::Opponent), MarksOf(page.marks.user, Seat::User))
                      .Height(268)
                      .Gradient(Palette::Felt, Palette::FeltDark, Radius::M),
                  Localized(Type::Body.Centered()).Name("Summary").Height(22).OneLine().Bind(page.summary));
}

View HistoryPopUpView(HistoryPopUP& history) {
    View popup = Popup(history.popUpWindow, {.screen = "PREVIOUS_MOVES", .title = "GM_History_Title"},
                       Template(HistoryCardView).Bind(history.uiTrickHistory),
                       Row({.justify = Justify::Center},
                           IconButton("Previous", "chevron_left", Palette::Primary).Bind(history.previousButton),
                           Label(Type::Heading.Centered()).Name("Pages").Width(88).Bind(history.pages),
                           IconButton("Next", "chevron_right", Palette::Primary).Bind(history.nextButton)));
    history.popUpWindow->destroyOnClose = false;
    return popup.Name("History").Layer(Layers::BottomSheets);
}
