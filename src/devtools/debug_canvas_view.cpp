#include "devtools/debug_canvas.h"
#include "ui/views/views.h"

namespace Norvik {

View DebugCanvasView(DebugCanvas& canvas) {
    // Small enough for the first line to clear the top bar's controls.
    constexpr float TypeSize = 9;
    constexpr float LineHeight = 11;
    constexpr TextStyle Line = Type::Badge.Sized(TypeSize).In(Palette::Gold);

    View figures = Row({.gap = Space::S}, Label(Line).Name("RoundLine").Hidden().Bind(canvas.txtGameSpecific),
                       Label(Line.In(Palette::OpponentOnFelt)).Name("AiLevel").Hidden().Bind(canvas.txtAiToPlay));
    // The list ends with a line break, whose empty line gets no room.
    View windows = Column({.padding = {0, 0, -LineHeight, 0}},
                          Label(Line.In(Palette::OnFelt)).Name("ActiveWindows").Bind(canvas.txtActiveWindows));
    return ScaledCanvas(Layers::DebugCanvas, Column({.padding = {0, Space::S}, .align = Align::Center},
                                                    std::move(figures), std::move(windows))
                                                 .Name("DebugReadout")
                                                 .Background(Palette::Ink, Space::XS)
                                                 .At(Anchor::Top)
                                                 .Hidden()
                                                 .Bind(canvas.parent));
}

}  // namespace Norvik
