#include "table/cards/card_art.h"

#include "game/card_notation.h"
#include "ui/bundles/image_ab.h"
#include "ui/style.h"

using namespace Norvik;

ABAddress FaceAddress(const Card& card) {
    return {"cards", NotationOf(card)};
}

ABAddress BackAddress(Seat seat) {
    return {"cards", seat == Seat::User ? "BackUser" : "BackOpponent"};
}

View CardPicture(ABAddress address) {
    return Art(std::move(address))
        .Fill()
        .Rounded(CardRadius)
        .Shadow(Elevation::PlayingCard)
        .With<Image>([](Image& picture) { picture.SetOpaqueWithinRim(CardRim); });
}

View CardGlow(Color color, float reach) {
    return View().Fill().Rounded(CardRadius).Shadow({.color = color, .blur = reach, .offset = {}, .spread = reach / 2});
}

View HintMark(float radius) {
    return View().Fill().Rounded(radius).With<Image>([](Image& mark) { ColorMark(mark, Palette::Primary); }).Hidden();
}

void ColorMark(Image& mark, Color color) {
    mark.SetOutline(Line{color, 3});
    mark.SetShadow(Shadow{.color = Palette::OnFelt, .blur = 2.5F, .offset = {}, .spread = 4});
}
