#include <cmath>
#include <numbers>

#include "table/endings/lose_end_animation.h"
#include "table/endings/win_end_animation.h"
#include "ui/bundles/particles_texture_sheet_animation_ab.h"
#include "ui/views/views.h"

namespace Norvik::inline Animations {
namespace {

using Times = EndAnimationEntity::Times;

constexpr auto Bundle = "winloseanim_app_icons";
constexpr float TextWidth = 372;

View Timed(EndAnimationEntity& entity, Times show, Times hide, View view) {
    entity.ShowTimes = show;
    entity.HideTimes = hide;
    return view.Bind(entity.Entity);
}

/// The place at which an entity comes to rest, from the middle of the screen.
View At(Vec2 place, View entity) {
    return Group(std::move(entity)).At(Anchor::Center, place);
}

class ConfettiSprites final : public Component, public IParticleSprites {
    void SetSprites(std::vector<SpritePtr> sprites) override {
        GetObject().Get<Particles>()->SetSprites(std::move(sprites));
    }
};

View Confetti(ParticleOptions options) {
    options.size = {12, 22};
    options.spin = {-320, 320};
    options.colors = {Palette::Gold, Palette::Paper, Palette::UserOnFelt, Palette::Melds[1], Palette::Melds[2]};
    std::vector<ABAddress> shapes;
    for (const std::string shape : {"Strip", "Dot", "Curl", "Heart", "Diamond", "Spade", "Club"}) {
        shapes.emplace_back(Bundle, "Confetti_" + shape);
    }
    return ParticlesView(std::move(options)).Add<ConfettiSprites>().Add<NV_ParticlesTextureSheetAnimationAB>(shapes);
}

View Line(const TextStyle& style, float height) {
    return Label(style.Centered()).Size(TextWidth, height);
}

/// Drops that cross the whole screen, in streaks spread by the golden ratio.
Views Rain(LoseEndAnimation& lose) {
    constexpr int Drops = 36;
    constexpr float Fall = 1.3F;
    return Repeat(Drops, [&](int index) {
        const auto step = static_cast<float>(index);
        const float start = step * 0.055F;
        const float across = std::fmod(step * std::numbers::phi_v<float>, 1.0F);
        View drop = Art(Bundle, "LoseAnim_Drop").Size(16).Alpha(0.3F).At(Anchor::Center, {0, 940}).Scale(0);
        return Group(Timed(lose.Items.emplace_back(), {0, 0.1F}, {start, start + Fall}, std::move(drop)))
            .At({across, 0}, {0, -Space::XL});
    });
}

View Cloud(LoseEndAnimation& lose, Vec2 place, float width, Times drift) {
    View cloud = Art(Bundle, "LoseAnim_Cloud").Size(width).Alpha(0.25F).At(Anchor::Center, {place.x / 4, 0}).Scale(0);
    return At(place, Timed(lose.Items.emplace_back(), {0, 0.3F}, drift, std::move(cloud)));
}

}  // namespace

View WinEndAnimationTemplate(WinEndAnimation& win) {
    constexpr Vec2 Middle{0, 76};
    constexpr Times Exit{2.5F, 2.8F};
    const Vec2 belowScreen{0, -660};

    View rays = Art(Bundle, "WinAnim_Rays").Size(560).Tint(Palette::GoldLight).Scale(0);
    View ring = Art(Bundle, "WinAnim_Ring").Size(320).Scale(0);
    View logo = Art(Bundle, "WinAnim_Star").Name("Logo").Size(200).At(Anchor::Center, belowScreen);
    View title = Localized(Type::Display.In(Palette::Paper).Centered()).Name("Title").Size(TextWidth, 60).OneLine(0.6F);
    View message = Line(Type::Title.In(Palette::Gold), 100).Name("Message");
    View burst = Confetti({.burst = 90,
                           .playsWhenEnabled = false,
                           .lifetime = {1.4F, 2.4F},
                           .speed = {300, 900},
                           .direction = {0, 180},
                           .gravity = {0, -220},
                           .drag = 2});
    View shower =
        Confetti({.rate = 55, .lifetime = {3, 4}, .speed = {140, 300}, .direction = {250, 290}, .gravity = {0, -90}});

    return Group(At(Middle, Timed(win.PrimaryCircularElement, {0.15F, 0.8F}, Exit, std::move(rays))),
                 At(Middle, Timed(win.SecondaryCircularElement, {0.25F, 0.9F}, Exit, std::move(ring))),
                 shower.Height(1).AlongTop(-Space::XL).Bind(win.shower), At(Middle, burst.Size(40).Bind(win.burst)),
                 At(Middle, Timed(win.Logo, {0, 0.3F}, Exit, std::move(logo))),
                 At({0, -118}, Timed(win.Title, {0, 0.45F}, Exit, title.Scale(0))),
                 At({0, -204}, Timed(win.CustomizationText, {0.55F, 0.95F}, Exit, message.Scale(0))))
        .Name("WinAnimation")
        .Fill()
        .Gradient(Palette::PrimaryDark, Palette::Ink)
        .Alpha(0)
        .Bind(win.Background);
}

View LoseEndAnimationTemplate(LoseEndAnimation& lose) {
    constexpr Times Exit{2, 2.3F};
    const Color unseen = Palette::OnFeltMuted.WithAlpha(0);

    View cards = Timed(lose.Items.emplace_back(), {0, 0.25F}, {}, Art(Bundle, "LoseAnim_Cards").Size(250).Scale(0));
    View title = Localized(Type::Display.In(Palette::Paper).Centered()).Name("Title").Size(TextWidth, 60).OneLine(0.6F);
    View message = Line(Type::Heading.In(unseen), 26).Name("Message").OneLine();
    View more = Line(Type::Body.In(unseen), 24).Name("MessageAdditional").OneLine();

    return Group(Rain(lose), Cloud(lose, {-118, 168}, 104, {0, Exit.end}), Cloud(lose, {120, 196}, 80, {0, Exit.end}),
                 At({0, 84}, std::move(cards)), At({0, -100}, Timed(lose.Title, {0, 0.45F}, Exit, title.Scale(0))),
                 At({0, -154}, Timed(lose.CustomizationText, {0.3F, 0.6F}, Exit, std::move(message))),
                 At({0, -182}, Timed(lose.CustomizationTextAdditional, {0.5F, 0.8F}, Exit, std::move(more))))
        .Name("LoseAnimation")
        .Fill()
        .Gradient(Palette::Ink, Palette::FeltDark)
        .Alpha(0)
        .Bind(lose.Background);
}

}  // namespace Norvik::inline Animations
