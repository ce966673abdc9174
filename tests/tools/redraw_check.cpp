// redraw-check [--device phone|tablet] [--dpi N] [--matches N] [--seed N] [--shots FOLDER] [--paced]
//
// Plays the start and whole matches in virtual time, or with none goes from the start to a dealt table, and draws every
// picture twice, in two windows of the X display: as the game draws it, over what its window holds, and whole, from
// nothing. Each picture, as drawn and as the display shows it, must match the whole one to the pixel. Prints what it
// compared, and with --shots saves the first picture that differs.
//
// With --paced it compares nothing: it draws as the game does, in one window, at most 60 frames a second of real time,
// and prints the processor time from Home to a dealt table and of the match that follows.
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <optional>
#include <string_view>
#include <thread>
#include <utility>

#include <CLI/CLI.hpp>
#include <SDL.h>
#include <fmt/format.h>

#include "bench/usage.h"
#include "drive/driver.h"
#include "drive/table_check.h"
#include "platform/host/renderer.h"
#include "platform/host/screenshot.h"
#include "platform/host/window_pixels.h"
#include "platform/scene/screen.h"
#include "platform/widgets/stage.h"
#include "table/ui_manager.h"

namespace {

/// What the desktop takes of the display for a window's title bar and frame, as the game's window leaves it.
constexpr Vec2 Decoration{32, 56};

/// How far a series of pictures is from what it should be.
struct Differences {
    int pictures = 0;  ///< With any pixel off.
    long off = 0;      ///< Pixels off by one level, over all pictures.
    long wrong = 0;    ///< Pixels off by more.
    int most = 0;      ///< The largest difference of a channel.
};

/// Of the rectangles where a picture says it changed, within the screen: each added up, and their bounds.
std::pair<double, double> ChangedPixels(const DrawList& list) {
    const Rect screen{{}, Screen::Size()};
    if (!list.changed) return {screen.Width() * screen.Height(), screen.Width() * screen.Height()};
    double each = 0;
    for (const Rect& rect : list.changed->Rects()) {
        const Rect within = rect.Intersection(screen);
        if (!within.IsEmpty()) each += static_cast<double>(within.Width() * within.Height());
    }
    const Rect bounds = list.changed->Bounds().Intersection(screen);
    return {each, bounds.IsEmpty() ? 0 : static_cast<double>(bounds.Width() * bounds.Height())};
}

struct Tally {
    int pictures = 0;
    int partial = 0;           ///< Pictures that said where they differ from the last.
    long rectangles = 0;       ///< That those said they differ in.
    double changedPixels = 0;  ///< That the partial pictures' rectangles cover, each added up.
    double changedBounds = 0;  ///< That the bounds of each partial picture's rectangles cover.
    double redrawnPixels = 0;  ///< Of the window, that the renderer painted anew.
    Differences drawn;         ///< In the back buffer.
    Differences shown;         ///< On the display.
};

class Check {
public:
    explicit Check(std::optional<std::filesystem::path> shots) : shots(std::move(shots)) {}

    void Compare(const DrawList& list) {
        const Vec2 size = Screen::Size();
        if (!partial || size != windowSize) Open(size);
        ++tally.pictures;
        if (list.changed) {
            ++tally.partial;
            tally.rectangles += std::ssize(list.changed->Rects());
            const auto [each, bounds] = ChangedPixels(list);
            tally.changedPixels += each;
            tally.changedBounds += bounds;
        }
        partial->renderer.Draw(list, size);
        tally.redrawnPixels += static_cast<double>(partial->renderer.RedrawnPixels());
        const Bitmap drawn = partial->renderer.ReadPixels();
        partial->renderer.Present();
        const std::vector<std::uint32_t> shown = WindowPixels(*partial->window);

        DrawList afresh{list.vertices, list.batches};
        afresh.number = list.number;
        whole->renderer.Draw(afresh, size);
        const Bitmap expected = whole->renderer.ReadPixels();
        whole->renderer.Present();

        const bool drawnWrong = Tell(drawn.pixels, expected.pixels, tally.drawn);
        const bool shownWrong = Tell(shown, expected.pixels, tally.shown);
        if (const auto box = Around(drawn, expected.pixels)) {
            std::cerr << fmt::format("picture {}, redrawn {}: off from ({}, {}) to ({}, {})\n", list.number,
                                     list.changed ? "in part" : "whole", box->min.x, box->min.y, box->max.x,
                                     box->max.y);
        }
        if (drawnWrong || shownWrong) {
            std::cerr << fmt::format("picture {} off{}{}\n", list.number, drawnWrong ? " as drawn" : "",
                                     shownWrong ? " as shown" : "");
        }
        if ((drawnWrong || shownWrong) && shots && !saved) {
            saved = true;
            SavePng(drawn, *shots / "drawn.png");
            if (shown.size() == expected.pixels.size())
                SavePng({drawn.width, drawn.height, shown}, *shots / "shown.png");
            SavePng(expected, *shots / "whole.png");
            std::cerr << fmt::format("picture {} differs; saved in {}\n", list.number, shots->string());
        }
    }

    const Tally& Result() const { return tally; }

private:
    /// Only the game's is shown, as another window over it would hide it on a display that keeps no copy of it.
    struct Window {
        Window(Vec2 size, std::uint32_t flags)
            : window(SDL_CreateWindow("", 0, 0, static_cast<int>(size.x), static_cast<int>(size.y), flags)),
              renderer(Opened(window.get())) {}

        static SDL_Window& Opened(SDL_Window* window) {
            if (!window) ThrowSdlError("Cannot open a window");
            return *window;
        }

        SdlPtr<SDL_Window> window;
        Renderer renderer;
    };

    void Open(Vec2 size) {
        partial.reset();
        whole.reset();
        windowSize = size;
        partial.emplace(size, 0);
        whole.emplace(size, SDL_WINDOW_HIDDEN);
        // Until the window is mapped, the display shows none of it.
        for (int wait = 0; wait < 50 && !(SDL_GetWindowFlags(partial->window.get()) & SDL_WINDOW_SHOWN); ++wait) {
            SDL_PumpEvents();
            SDL_Delay(10);
        }
        SDL_Delay(200);
        SDL_PumpEvents();
    }

    /// Where the pixels differ, if any does, in pixels from the upper left corner.
    static std::optional<Rect> Around(const Bitmap& drawn, const std::vector<std::uint32_t>& expected) {
        std::optional<Rect> box;
        for (int y = 0; y < drawn.height && drawn.pixels.size() == expected.size(); ++y) {
            for (int x = 0; x < drawn.width; ++x) {
                const std::size_t i = static_cast<std::size_t>(y) * drawn.width + x;
                if (drawn.pixels[i] == expected[i]) continue;
                const Rect pixel{{x, y}, {x + 1, y + 1}};
                box = box ? box->Union(pixel) : pixel;
            }
        }
        return box;
    }

    /// Answers whether a pixel is off.
    static bool Tell(const std::vector<std::uint32_t>& pixels, const std::vector<std::uint32_t>& expected,
                     Differences& differences) {
        const long before = differences.off + differences.wrong;
        if (pixels.size() != expected.size()) differences.wrong += static_cast<long>(expected.size());
        for (std::size_t i = 0; i < pixels.size() && pixels.size() == expected.size(); ++i) {
            if (pixels[i] == expected[i]) continue;
            int most = 0;
            for (const int shift : {0, 8, 16}) {
                most = std::max(most, std::abs(static_cast<int>(pixels[i] >> shift & 0xFF) -
                                               static_cast<int>(expected[i] >> shift & 0xFF)));
            }
            differences.most = std::max(differences.most, most);
            ++(most > 1 ? differences.wrong : differences.off);
        }
        if (differences.off + differences.wrong > before) ++differences.pictures;
        return differences.off + differences.wrong > before;
    }

    std::optional<std::filesystem::path> shots;
    bool saved = false;
    Vec2 windowSize;
    std::optional<Window> partial;
    std::optional<Window> whole;
    Tally tally;
};

/// Draws as the game's window does, one frame each 60th of a second of real time.
class Pacer {
public:
    void Frame() {
        Stage::Step(Robot::FrameSeconds);
        if (const DrawList* list = Stage::Draw()) {
            if (!window) {
                const Vec2 size = Screen::Size();
                window.reset(SDL_CreateWindow("", 0, 0, static_cast<int>(size.x), static_cast<int>(size.y), 0));
                renderer.emplace(*window);
            }
            renderer->Draw(*list, Screen::Size());
            renderer->Present();
            ++draws;
            const auto [each, bounds] = ChangedPixels(*list);
            changedPixels += each;
            changedBounds += bounds;
            redrawnPixels += static_cast<double>(renderer->RedrawnPixels());
        }
        next = std::max(next + std::chrono::microseconds(1'000'000 / 60), std::chrono::steady_clock::now());
        std::this_thread::sleep_until(next);
    }

    int draws = 0;
    /// That the pictures say they change, the whole screen for one that does not say: their rectangles added up, and
    /// the bounds of each picture's rectangles.
    double changedPixels = 0;
    double changedBounds = 0;
    double redrawnPixels = 0;  ///< Of the window, that the renderer painted anew.

private:
    SdlPtr<SDL_Window> window;
    std::optional<Renderer> renderer;
    std::chrono::steady_clock::time_point next = std::chrono::steady_clock::now();
};

/// From the start to Home, and on to a dealt table.
void GoToTable(Driver& driver, const std::function<void()>& atHome) {
    driver.Run("until PlayComputer");
    driver.Run("wait 3");
    atHome();
    driver.Run("tap PlayComputer");
    driver.Run("tap NewGame");
    if (!driver.WaitFor([] { return CurrentTable() && CurrentTable()->AwaitsMove(); }, Robot::UntilSeconds)) {
        throw DriveError("the table was not dealt");
    }
}

void MeasurePaced(Driver& driver, int matches) {
    Pacer pacer;
    driver.stepStage = [&] { pacer.Frame(); };
    double atHome = 0;
    int drawsAtHome = 0;
    GoToTable(driver, [&] {
        atHome = Usage::ProcessMilliseconds();
        drawsAtHome = pacer.draws;
    });
    const double atTable = Usage::ProcessMilliseconds();
    const int drawsAtTable = pacer.draws;
    const double changedAtTable = pacer.changedPixels;
    const double boundsAtTable = pacer.changedBounds;
    const double redrawnAtTable = pacer.redrawnPixels;
    const auto realStart = std::chrono::steady_clock::now();
    driver.Run(fmt::format("play {}", matches));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - realStart).count();
    std::cout << fmt::format("home_settled_cpu_ms: {:.0f}\nhome_to_table_cpu_ms: {:.0f}\nhome_to_table_draws: {}\n",
                             atHome, atTable - atHome, drawsAtTable - drawsAtHome);
    std::cout << fmt::format(
        "match_cpu_s: {:.2f}\nmatch_draws: {}\nmatch_seconds: {:.1f}\nmatch_changed_mpx: {:.0f}\n"
        "match_changed_bounds_mpx: {:.0f}\nmatch_redrawn_mpx: {:.0f}\n",
        (Usage::ProcessMilliseconds() - atTable) / 1000, pacer.draws - drawsAtTable, seconds,
        (pacer.changedPixels - changedAtTable) / 1e6, (pacer.changedBounds - boundsAtTable) / 1e6,
        (pacer.redrawnPixels - redrawnAtTable) / 1e6);
}

}  // namespace

int main(int argc, char** argv) try {
    std::string device = "phone";
    std::optional<int> dpi;
    int matches = 1;
    std::uint64_t seed = 1;
    std::optional<std::filesystem::path> shots;
    bool paced = false;
    CLI::App parser("Draws a start and whole matches partly and whole in a real window, and compares them.");
    parser.add_option("--device", device)->check(CLI::IsMember({"phone", "tablet"}));
    parser.add_option("--dpi", dpi, "Default: as the game's window would take on this display");
    parser.add_option("--matches", matches, "Default: 1; with 0, the start and the way to a dealt table");
    parser.add_option("--seed", seed);
    parser.add_option("--shots", shots);
    parser.add_flag("--paced", paced, "Measure rather than compare");
    CLI11_PARSE(parser, argc, argv);

    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    const SdlSubsystem video(SDL_INIT_VIDEO);
    const DeviceKind kind = device == "tablet" ? DeviceKind::Tablet : DeviceKind::Phone;
    if (!dpi) {
        SDL_Rect desktop{};
        if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) ThrowSdlError("No display");
        dpi = DeviceProfile::Of(kind).DpiToFit(Vec2(desktop.w, desktop.h) - Decoration);
    }

    DriverOptions options{.app = {.device = kind}, .seed = seed, .dpi = *dpi};
    Driver driver(std::move(options), std::cout);
    if (paced) {
        MeasurePaced(driver, matches);
        driver.Quit();
        return EXIT_SUCCESS;
    }
    Check check(shots);
    driver.stepStage = [&] {
        Stage::Step(Robot::FrameSeconds);
        if (const DrawList* list = Stage::Draw()) check.Compare(*list);
    };
    if (matches == 0) {
        GoToTable(driver, [] {});
        driver.Run("wait 2");
    } else {
        driver.Run(fmt::format("play {}", matches));
    }
    driver.Quit();

    const Tally& tally = check.Result();
    std::cout << fmt::format(
        "pictures: {}\npartial: {}\nchanged_rectangles: {}\nchanged_mpx: {:.1f}\nchanged_bounds_mpx: {:.1f}\n"
        "redrawn_mpx: {:.1f}\n",
        tally.pictures, tally.partial, tally.rectangles, tally.changedPixels / 1e6, tally.changedBounds / 1e6,
        tally.redrawnPixels / 1e6);
    for (const auto& [name, differences] : {std::pair("drawn", tally.drawn), std::pair("shown", tally.shown)}) {
        std::cout << fmt::format(
            "{0}_pictures_off: {1}\n{0}_pixels_off_by_one: {2}\n{0}_pixels_wrong: {3}\n"
            "{0}_most_off: {4}\n",
            name, differences.pictures, differences.off, differences.wrong, differences.most);
    }
    return tally.drawn.pictures == 0 && tally.shown.pictures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cerr << "redraw-check: " << error.what() << '\n';
    return EXIT_FAILURE;
}
