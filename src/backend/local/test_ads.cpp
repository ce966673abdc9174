#include "backend/local/test_ads.h"

#include "backend/local/system_sheet.h"
#include "platform/core/format.h"
#include "platform/host/device.h"
#include "platform/scene/screen.h"
#include "platform/widgets/view.h"

namespace Backend::TestAds {
namespace {

// A banner lies under the app's windows, a rectangle on the window that asked for it, and the rest over everything.
constexpr int BannerOrder = 210;
constexpr int MrecOrder = 2010;
constexpr int FullScreenOrder = 4000;

constexpr Color Night = Color::Hex(0x161A2B);
constexpr Color Slate = Color::Hex(0x2A2F48);
constexpr Color SlateLight = Color::Hex(0x373D5C);
constexpr Color Bright = Color::Hex(0xF2F4FA);
constexpr Color Muted = Color::Hex(0xB9C0D8);
constexpr Color Accent = Color::Hex(0x8FB8FF);

// In points, which a canvas measured in dp reaches through `Magnified`.
constexpr TextStyle Mark{{12, Weight::Bold, 1.2F}, Accent, TextAlign::Center};
constexpr TextStyle Line{{15, Weight::Medium, 0, 1.1F}, Muted};
constexpr TextStyle Headline{{22, Weight::ExtraBold, -0.3F}, Bright, TextAlign::Center};

float PixelsPerDp() {
    return Screen::Dpi() / DeviceProfile::ReferenceDpi;
}

/// The same size on screen, on a canvas that `magnification` times smaller.
TextStyle Magnified(TextStyle style, float magnification) {
    return style.Sized(style.font.size * magnification);
}

Object& SpawnCanvas(int order, float pixelsPerPoint, View ad) {
    Object& canvas =
        Spawn(CanvasView(order, std::move(ad)).With<Canvas>([=](Canvas& own) { own.SetScaleFactor(pixelsPerPoint); }));
    canvas.KeepAcrossScenes();
    return canvas;
}

View Clickable(View view, std::function<void()> onClick) {
    return std::move(view).With<Button>([&](Button& button) { button.onClick.Add(button, std::move(onClick)); });
}

View TestMark(float magnification) {
    const float height = 22 * magnification;
    return Stack({.padding = {0, 9 * magnification}, .height = height},
                 Label(Magnified(Mark, magnification), SystemText("TEST AD", "PUB TEST", "TESTANZEIGE")))
        .Background(Accent.WithAlpha(0.14F), height / 2);
}

View Emblem(std::string glyph, float side) {
    return Box(Accent.WithAlpha(0.14F), side * 0.28F).Size(side).Children(Icon(std::move(glyph), side * 0.55F, Accent));
}

struct PosterLook {
    float emblemSide = 96;
    float padding = 24;
    float gap = 10;
    float headlineSize = Headline.font.size;
    /// Canvas units to a point.
    float magnification = 1;
};

View Poster(std::string glyph, std::string headline, std::string line, PosterLook look = {}) {
    const float m = look.magnification;
    return Column({.padding = look.padding, .gap = look.gap, .align = Align::Center, .justify = Justify::Center},
                  Emblem(std::move(glyph), look.emblemSide), Gap(0),
                  Label(Magnified(Headline.Sized(look.headlineSize), m), std::move(headline)),
                  Label(Magnified(Line, m).Centered(), std::move(line)), Gap(0), TestMark(m))
        .Gradient(SlateLight, Slate, 18);
}

/// A tablet's MREC, being measured in dp, holds less of the magnified text: the rest gives way.
PosterLook MrecLook() {
    const float m = Magnification();
    return {.emblemSide = 64 / m,
            .padding = 16 / m,
            .gap = 10 / m,
            .headlineSize = m > 1 ? 18.0F : 22.0F,
            .magnification = m};
}

View InterstitialPoster() {
    return Poster("campaign", SystemText("A short break", "Une courte pause", "Eine kurze Pause"),
                  SystemText("A full-screen ad would appear here.", "Une publicité s’afficherait ici.",
                             "Hier würde eine Anzeige erscheinen."));
}

View VideoPoster() {
    return Poster("play_arrow", SystemText("Rewarded video", "Vidéo avec récompense", "Video mit Belohnung"),
                  SystemText("Watch to the end to earn your reward.", "Regardez jusqu’au bout pour la recevoir.",
                             "Die Belohnung gibt es am Ende."));
}

struct FullScreenAd {
    Ref<Button> close;
    Ref<Text> countdown;
    Ref<Image> progress;
};

std::string Countdown(double secondsLeft) {
    return Format(SystemText("Reward in {0} s", "Récompense dans {0} s", "Belohnung in {0} s"),
                  static_cast<int>(std::ceil(secondsLeft)));
}

View VideoTimeline(FullScreenAd& ad) {
    return Column({.gap = 12, .width = 300},
                  Box(Color::White(0.14F), 3).Height(6).Children(Box(Accent, 3).Fill().Bind(ad.progress)),
                  Label(Line.Centered()).Name("AdCountdown").Bind(ad.countdown));
}

View FullScreenView(FullScreenAd& ad, bool video, std::function<void()> onClick) {
    View poster = video ? VideoPoster() : InterstitialPoster();
    return Box(Night)
        .Name(video ? "TestVideo" : "TestInterstitial")
        .Fill()
        .Solid()
        .Children(Column({.gap = 28, .align = Align::Center},
                         Clickable(std::move(poster).Name("AdContent").Size(340, 340), std::move(onClick)),
                         video ? std::optional(VideoTimeline(ad)) : std::nullopt),
                  Box(Color::White(0.14F), 22)
                      .Name("CloseAd")
                      .Size(44)
                      .At(Anchor::TopRight, {-16, -16})
                      .Bind(ad.close)
                      .Children(Icon("close", 24, Bright)));
}

}  // namespace

Object& SpawnBanner(std::function<void()> onClick) {
    // Apps leave a taller strip on a tall screen, and the banner lies in the middle of it.
    const float strip = Screen::Height() / PixelsPerDp() >= 720 ? 90 : BannerHeight;
    View banner =
        Row({.padding = {0, 14}, .gap = 12, .width = 320, .height = BannerHeight}, Icon("campaign", 22, Accent),
            Label(Line, SystemText("A banner goes here", "Place à une bannière", "Platz für ein Banner"))
                .Flex()
                .OneLine(),
            TestMark(1))
            .Name("TestBanner")
            .Background(Slate, 8)
            .At(Anchor::Bottom, {0, (strip - BannerHeight) / 2});
    return SpawnCanvas(BannerOrder, PixelsPerDp() * Magnification(), Clickable(std::move(banner), std::move(onClick)));
}

Object& SpawnMrec(int top, std::optional<int> left, std::function<void()> onClick) {
    const Rect safe = Screen::SafeArea();
    const Vec2 offset{left ? safe.min.x + static_cast<float>(*left) : 0,
                      safe.max.y - Screen::Height() - static_cast<float>(top)};
    // Its size is in dp, which the app's placements rely on, but its text is as large as the app's.
    View mrec = Poster("campaign", SystemText("Your ad here", "Votre publicité ici", "Platz für Werbung"),
                       SystemText("A 300 × 250 ad would appear here.", "Un encart s’afficherait ici.",
                                  "Hier würde eine Anzeige stehen."),
                       MrecLook())
                    .Name("TestMrec")
                    .Size(300, 250)
                    .At(left ? Anchor::TopLeft : Anchor::Top, offset / PixelsPerDp());
    return SpawnCanvas(MrecOrder, PixelsPerDp(), Clickable(std::move(mrec), std::move(onClick)));
}

Task<bool> PlayFullScreen(std::optional<double> playTime, std::function<void()> onClick) {
    FullScreenAd ad;
    const Ref<Object> canvas = SpawnCanvas(FullScreenOrder, PixelsPerDp() * Magnification(),
                                           FullScreenView(ad, playTime.has_value(), std::move(onClick)));
    ad.close->onClick.Add(*canvas, [canvas] { canvas->Destroy(); });

    for (const double start = Time::Real(); canvas; co_await NextFrame()) {
        if (!playTime) continue;
        const double played = Time::Real() - start;
        if (played >= *playTime) {
            canvas->Destroy();
            co_return true;
        }
        ad.progress->SetFillAmount(static_cast<float>(played / *playTime));
        ad.countdown->SetText(Countdown(*playTime - played));
    }
    co_return false;
}

}  // namespace Backend::TestAds
