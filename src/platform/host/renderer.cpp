#include "platform/host/renderer.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <SDL.h>

#include "platform/core/console.h"
#include "platform/host/pixels.h"
#include "platform/host/software_driver.h"

inline namespace Platform {
namespace {

/// Linear filtering skips texels, and so sparkles, below half a texture's size. It is then drawn from a copy that
/// was halved up to this many times.
constexpr int MaxReduction = 3;

/// Smaller pictures, such as the cards, come and go too often to be decoded each time.
constexpr int LargeTexturePixels = 300 * 300;

/// The copy, beside the halved ones, for quads that show each texel on one pixel: filtering would give the same pixels,
/// and costs a driver that paints in software half the time of such a quad.
constexpr int UnfilteredCopy = MaxReduction + 1;

/// What one more rectangle redrawn apart costs, in pixels redrawn: its clearing, and a draw of each batch that reaches
/// it.
constexpr float RectangleCost = 32 * 32;

/// What one more copy of a part of the picture to the window costs, in pixels copied: a request to the display, which
/// copies a pixel for much less.
constexpr float CopyCost = 128 * 128;

constexpr std::uint32_t Black = 0xFF000000;

SDL_BlendMode BlendMode(bool premultiplied) {
    if (!premultiplied) return SDL_BLENDMODE_BLEND;
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

std::shared_ptr<SDL_Renderer> CreateRenderer(SDL_Window& window) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_Renderer* renderer = SDL_CreateRenderer(&window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) ThrowSdlError("Cannot draw");
    return {renderer, SdlDeleter{}};
}

/// `std::floor` and `std::ceil` to a whole pixel, without a call to the library for each corner of each quad.
int FloorOf(float value) {
    const int whole = static_cast<int>(value);
    return whole - (static_cast<float>(whole) > value ? 1 : 0);
}

int CeilOf(float value) {
    const int whole = static_cast<int>(value);
    return whole + (static_cast<float>(whole) < value ? 1 : 0);
}

PixelBox BoxOf(const SDL_Rect& rect) {
    return {rect.x, rect.y, rect.x + rect.w, rect.y + rect.h};
}

SDL_Rect WholePixels(const Rect& rect) {
    const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
    const int left = round(rect.min.x);
    const int top = round(rect.min.y);
    return {left, top, round(rect.max.x) - left, round(rect.max.y) - top};
}

/// The least shrunk side of any quad decides, so that a card that turns over does not blur.
int ReductionFor(const Texture& texture, std::span<const Vertex> corners) {
    constexpr float ShortestTellingSide = 2;
    std::optional<float> texelsPerPixel;
    for (std::size_t quad = 0; quad < corners.size(); quad += 4) {
        for (const Vertex& neighbour : {corners[quad + 1], corners[quad + 3]}) {
            const float pixels = (neighbour.position - corners[quad].position).Length();
            const float texels = ((neighbour.uv - corners[quad].uv) * Vec2(texture.Width(), texture.Height())).Length();
            if (pixels < ShortestTellingSide) continue;
            texelsPerPixel = std::min(texelsPerPixel.value_or(texels / pixels), texels / pixels);
        }
    }
    int reduction = 0;
    for (float left = texelsPerPixel.value_or(1); left > 1.95F && reduction < MaxReduction; left /= 2) ++reduction;
    return reduction;
}

/// Whether every quad lies square on the pixels with a texel on each.
bool ShowsTexelsAsPixels(const Texture& texture, std::span<const Vertex> corners) {
    constexpr float Tolerance = 1.0F / 256;
    const auto whole = [](float value) { return std::abs(value - std::round(value)) < Tolerance; };
    const Vec2 size(texture.Width(), texture.Height());
    for (std::size_t quad = 0; quad < corners.size(); quad += 4) {
        const std::span<const Vertex, 4> corner = corners.subspan(quad).first<4>();
        const Vec2 texel = corner[0].uv * size;
        if (!whole(corner[0].position.x) || !whole(corner[0].position.y) || !whole(texel.x) || !whole(texel.y)) {
            return false;
        }
        for (const int next : {1, 3}) {
            const Vec2 along = corner[next].position - corner[0].position;
            const Vec2 texels = (corner[next].uv - corner[0].uv) * size;
            if (std::abs(along.x - texels.x) >= Tolerance || std::abs(along.y - texels.y) >= Tolerance) return false;
        }
        if (corner[2].position - corner[1].position != corner[3].position - corner[0].position) return false;
    }
    return true;
}

/// The copy that a batch's quads are drawn from: from all of them, drawn or not, so that a partial redraw picks the
/// copy that a whole one does.
int CopyFor(const Texture& texture, std::span<const Vertex> corners) {
    const int reduction = ReductionFor(texture, corners);
    return reduction == 0 && ShowsTexelsAsPixels(texture, corners) ? UnfilteredCopy : reduction;
}

Bitmap Paint(const Texture& texture, int reduction) {
    Bitmap bitmap = texture.Paint();
    if (bitmap.width <= 0 || bitmap.height <= 0 ||
        bitmap.pixels.size() != static_cast<std::size_t>(bitmap.width) * bitmap.height) {
        throw std::runtime_error("A texture was painted with the wrong number of pixels");
    }
    if (!texture.opaque) {
        texture.opaque = std::ranges::all_of(bitmap.pixels, [](std::uint32_t pixel) { return pixel >> 24 == 0xFF; });
    }
    for (int i = 0; i < reduction; ++i) bitmap = Halved(bitmap);
    return bitmap;
}

/// Whether the quad is an upright rectangle, its corners in order around it, with no corner see-through.
bool IsOpaqueUprightRectangle(std::span<const Vertex, 4> quad) {
    for (std::size_t corner = 0; corner < quad.size(); ++corner) {
        const Vec2 here = quad[corner].position;
        const Vec2 next = quad[(corner + 1) % quad.size()].position;
        const bool alongAnEdge = (here.x == next.x) != (here.y == next.y);
        if (quad[corner].a != 255 || !alongAnEdge) return false;
    }
    return quad[1].position != quad[3].position;
}

/// Which parts of a copy hold a texel that is not fully clear, in a grid of at most 64 by 64 cells, a bit for each.
struct Coverage {
    int width = 0;  ///< In texels; none for a copy that was not painted here.
    int height = 0;
    int cell = 1;
    std::vector<std::uint64_t> rows;

    /// Whether a texel from `least` to `most`, in texels from the upper left corner, may not be clear. Beyond the
    /// copy's edges, the edge's texels count, as the driver samples them there.
    bool Any(Vec2 least, Vec2 most) const {
        const auto texel = [](float at, int size) {
            return std::clamp(static_cast<int>(std::floor(std::clamp(at, -1.0F, size + 1.0F))), 0, size - 1);
        };
        const int left = texel(least.x, width) / cell;
        const int right = texel(most.x, width) / cell;
        const std::uint64_t columns = (right == 63 ? ~0ULL : (2ULL << right) - 1) & ~((1ULL << left) - 1);
        for (int row = texel(least.y, height) / cell; row <= texel(most.y, height) / cell; ++row) {
            if (rows[row] & columns) return true;
        }
        return false;
    }
};

Coverage CoverageOf(const Bitmap& bitmap) {
    constexpr int Cells = 64;
    Coverage coverage{bitmap.width, bitmap.height, (std::max(bitmap.width, bitmap.height) + Cells - 1) / Cells};
    coverage.rows.assign((bitmap.height + coverage.cell - 1) / coverage.cell, 0);
    for (int y = 0; y < bitmap.height; ++y) {
        const std::uint32_t* row = &bitmap.pixels[static_cast<std::size_t>(y) * bitmap.width];
        std::uint64_t& cells = coverage.rows[y / coverage.cell];
        for (int x = 0; x < bitmap.width; x += coverage.cell) {
            const int end = std::min(x + coverage.cell, bitmap.width);
            // Premultiplied, a texel adds nothing only where all of it is naught.
            if (std::any_of(row + x, row + end, [](std::uint32_t texel) { return texel != 0; })) {
                cells |= 1ULL << (x / coverage.cell);
            }
        }
    }
    return coverage;
}

/// The parts of `reach`, in rectangles apart, outside which each pixel that the quad paints samples only fully clear
/// texels of the copy; false where leaving the rest out would not pay. The quad must be a parallelogram in the window
/// and in the texture, as it is then drawn with one mapping from pixels to texels.
bool TrimmedPieces(std::span<const Vertex, 4> quad, const Coverage& coverage, const SDL_Rect& reach,
                   std::vector<SDL_Rect>& pieces) {
    // Smaller quads cost the driver less than a draw of each piece.
    constexpr int LeastTrimmedPixels = 96 * 96;
    constexpr float LeastSaving = 0.1F;
    // Linear filtering takes the two texels nearest to where a pixel samples, and nearest sampling the one there;
    // half a texel beyond that is room for the driver's rounding.
    constexpr float FilterReach = 1.5F;
    constexpr float Tolerance = 1.0F / 64;
    const std::int64_t reachPixels = static_cast<std::int64_t>(reach.w) * reach.h;
    if (coverage.width == 0 || reachPixels < LeastTrimmedPixels) return false;

    const Vec2 size(coverage.width, coverage.height);
    std::array<Vec2, 4> texels;
    for (std::size_t corner = 0; corner < quad.size(); ++corner) texels[corner] = quad[corner].uv * size;
    const auto parallelogram = [&](auto at) {
        const Vec2 skew = (at(2) - at(1)) - (at(3) - at(0));
        return std::abs(skew.x) < Tolerance && std::abs(skew.y) < Tolerance;
    };
    if (!parallelogram([&](int corner) { return quad[corner].position; }) ||
        !parallelogram([&](int corner) { return texels[corner]; })) {
        return false;
    }
    const Vec2 across = quad[1].position - quad[0].position;
    const Vec2 down = quad[3].position - quad[0].position;
    const float determinant = across.x * down.y - across.y * down.x;
    if (std::abs(determinant) < 1) return false;
    const auto texelAt = [&](Vec2 point) {
        const Vec2 from = point - quad[0].position;
        const float alongAcross = (from.x * down.y - from.y * down.x) / determinant;
        const float alongDown = (across.x * from.y - across.y * from.x) / determinant;
        return texels[0] + (texels[1] - texels[0]) * alongAcross + (texels[3] - texels[0]) * alongDown;
    };
    // No pixel inside the quad samples beyond the texels of its corners.
    Vec2 quadLeast = texels[0];
    Vec2 quadMost = texels[0];
    for (const Vec2 texel : texels) {
        quadLeast = {std::min(quadLeast.x, texel.x), std::min(quadLeast.y, texel.y)};
        quadMost = {std::max(quadMost.x, texel.x), std::max(quadMost.y, texel.y)};
    }

    // Tiles of whole pixels, each tested whole, and joined along rows and then down where they line up.
    constexpr int TilesAcross = 24;
    const int tile = std::max(16, (std::max(reach.w, reach.h) + TilesAcross - 1) / TilesAcross);
    pieces.clear();
    std::int64_t keptPixels = 0;
    for (int top = reach.y; top < reach.y + reach.h; top += tile) {
        const int bottom = std::min(top + tile, reach.y + reach.h);
        const auto keep = [&](int left, int right) {
            const SDL_Rect piece{left, top, right - left, bottom - top};
            keptPixels += static_cast<std::int64_t>(piece.w) * piece.h;
            for (SDL_Rect& over : pieces) {
                if (over.x == piece.x && over.w == piece.w && over.y + over.h == top) return void(over.h += piece.h);
            }
            pieces.push_back(piece);
        };
        std::optional<int> runStart;
        for (int left = reach.x; left < reach.x + reach.w; left += tile) {
            const int right = std::min(left + tile, reach.x + reach.w);
            // Where any point of the tile's pixels samples, so that it holds wherever in a pixel the driver does.
            Vec2 least = texelAt(Vec2(left, top));
            Vec2 most = least;
            for (const Vec2 point : {Vec2(right, top), Vec2(left, bottom), Vec2(right, bottom)}) {
                const Vec2 texel = texelAt(point);
                least = {std::min(least.x, texel.x), std::min(least.y, texel.y)};
                most = {std::max(most.x, texel.x), std::max(most.y, texel.y)};
            }
            least = {std::max(least.x, quadLeast.x), std::max(least.y, quadLeast.y)};
            most = {std::min(most.x, quadMost.x), std::min(most.y, quadMost.y)};
            const bool shows =
                least.x <= most.x && least.y <= most.y &&
                coverage.Any(least - Vec2(FilterReach, FilterReach), most + Vec2(FilterReach, FilterReach));
            if (shows && !runStart) runStart = left;
            if (!shows && runStart) keep(*std::exchange(runStart, std::nullopt), left);
        }
        if (runStart) keep(*runStart, reach.x + reach.w);
    }
    return keptPixels <= (1 - LeastSaving) * static_cast<float>(reachPixels);
}

/// Whole pixels outwards, and one more for what filtering and rounding reach.
Rect PixelsAround(const Rect& rect) {
    return {{std::floor(rect.min.x) - 1, std::floor(rect.min.y) - 1},
            {std::ceil(rect.max.x) + 1, std::ceil(rect.max.y) + 1}};
}

}  // namespace

/// A texture's copies on the graphics card, each made when first needed.
struct Renderer::Copies {
    explicit Copies(std::weak_ptr<SDL_Renderer> renderer) : renderer(std::move(renderer)) {}

    ~Copies() {
        if (!renderer.expired()) return;
        for (auto& copy : byReduction) std::ignore = copy.release();  // The renderer took its textures with it.
    }

    std::weak_ptr<SDL_Renderer> renderer;
    /// Where painted in memory, none of its copies has an opaque interior, such as a text's. Beside `renderer`, which
    /// finding them reads.
    bool interiorless = false;
    std::array<SdlPtr<SDL_Texture>, UnfilteredCopy + 1> byReduction;  ///< The last is the unfiltered copy.
    std::array<Bitmap, UnfilteredCopy + 1> painted;                   ///< The same in memory, where painted here.
    std::array<Coverage, UnfilteredCopy + 1> coverage;                ///< Of each copy, as painted.
    /// Of each copy painted in memory, once first looked for, as few pictures are ever drawn beneath another.
    std::array<std::optional<std::optional<Raster::Interior>>, UnfilteredCopy + 1> interiors;
    std::array<std::uint64_t, UnfilteredCopy + 1> numbers{};  ///< Of each copy painted in memory, as painted.
    std::int64_t lastFrame = 0;
    bool failed = false;
    /// Of a picture of shapes, whose render target is the unfiltered copy: the version of the shapes it holds, and the
    /// pixels of the window it was drawn for.
    std::uint64_t drawn = 0;
    SDL_Rect drawnAt{};
};

struct Renderer::Attachment : Texture::Upload {
    explicit Attachment(std::shared_ptr<Copies> copies) : copies(std::move(copies)) {}

    std::shared_ptr<Copies> copies;
};

Rect FitInside(Vec2 screenSize, Vec2 room) {
    const Vec2 size = screenSize * std::min(room.x / screenSize.x, room.y / screenSize.y);
    const Vec2 margin = (room - size) / 2;
    return Rect::At({std::round(margin.x), std::round(margin.y)}, size);
}

Renderer::Renderer(SDL_Window& window, bool trimming) : window(window), trimming(trimming), unshown(CopyCost) {
    // Where OpenGL would paint on the processor, the window's pixels are painted here, and OpenGL is not kept.
    if (OffersNoGraphicsCard(window) && PaintWindowPixels()) return;
    OpenRenderer();
    if (!DrawsInSoftware(*renderer)) return;
    renderer.reset();
    if (!PaintWindowPixels()) OpenRenderer();
}

void Renderer::OpenRenderer() {
    renderer = CreateRenderer(window);
    premultiplied = SDL_SetRenderDrawBlendMode(renderer.get(), BlendMode(true)) == 0;
    SDL_SetRenderDrawBlendMode(renderer.get(), BlendMode(premultiplied));
}

bool Renderer::PaintWindowPixels() {
    // The window's own pixels on the display, rather than a texture of a renderer that SDL would show them through.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    painting = TakeWindowPixels();
    premultiplied = painting;
    return painting;
}

bool Renderer::TakeWindowPixels() {
    SDL_Surface* surface = SDL_GetWindowSurface(&window);
    if (!surface || surface->format->BytesPerPixel != 4 || surface->format->Rmask != 0xFF0000 ||
        surface->format->Gmask != 0xFF00 || surface->format->Bmask != 0xFF || surface->pitch % 4 != 0) {
        pixels = {};
        return false;
    }
    pixels = {static_cast<std::uint32_t*>(surface->pixels), surface->w, surface->h, surface->pitch / 4};
    return true;
}

Renderer::~Renderer() = default;

void Renderer::Draw(const DrawList& list, Vec2 screenSize) {
    const PixelRows before = pixels;
    if (painting && !TakeWindowPixels()) {
        pixelsHold.reset();
        return;
    }
    const Vec2 output = OutputSize();
    const Rect picture = FitInside(screenSize, output);
    const float scale = picture.Width() / screenSize.x;
    const Affine toWindow{{scale, 0}, {0, -scale}, {picture.min.x, picture.max.y}};
    PlaceVertices(list, toWindow);
    ++frame;
    if (!DrawShapePictures(list, screenSize, toWindow)) return Draw(Flattened(list), screenSize);

    const Rect window{{}, output};
    std::optional<Areas> changed;
    if (list.changed) {
        // Grown to whole pixels, two rectangles may now be worth redrawing as one.
        changed.emplace(RectangleCost);
        for (const Rect& area : list.changed->Rects()) {
            changed->Add(PixelsAround(toWindow.Bounds(area)).Intersection(window));
        }
        // Apart, they would cost more than the whole.
        if (changed->Area() >= output.x * output.y) changed.reset();
    }
    if (painting) {
        // The window's pixels keep the last picture, and only what is painted over it is shown.
        const bool holdsTheLast = pixelsHold == list.number - 1 && pixels.pixels == before.pixels &&
                                  pixels.width == before.width && pixels.height == before.height;
        const Areas* only = changed && holdsTheLast ? &*changed : nullptr;
        DrawBatches(list, screenSize, toWindow, only);
        pixelsHold = list.number;
        for (const Rect& drawn : only ? only->Rects() : std::span(&window, 1)) unshown.Add(drawn);
        return;
    }
    constexpr float MostRedrawn = 0.5F;
    if (!changed || changed->Area() > MostRedrawn * output.x * output.y || !PrepareCanvas(output)) {
        // Much of the picture changes, as in a fade: at once to the window, which spares the copy.
        canvasHolds.reset();
        DrawBatches(list, screenSize, toWindow, nullptr);
        return;
    }
    // Little changes, as when a spinner turns: the canvas keeps the rest of the last picture.
    const bool holdsTheLast = canvasHolds == list.number - 1;
    SDL_SetRenderTarget(renderer.get(), canvas.get());
    DrawBatches(list, screenSize, toWindow, holdsTheLast ? &*changed : nullptr);
    canvasHolds = list.number;
    SDL_SetRenderTarget(renderer.get(), nullptr);
    SDL_RenderSetClipRect(renderer.get(), nullptr);
    SDL_RenderCopy(renderer.get(), canvas.get(), nullptr, nullptr);
}

void Renderer::DrawBatches(const DrawList& list, Vec2 screenSize, const Affine& toWindow, const Areas* only) {
    // Still in the picture, if hidden or outside what is redrawn, so not to be released as unseen.
    for (const DrawBatch& batch : list.batches) {
        if (batch.texture) CopiesOf(*batch.texture).lastFrame = frame;
    }
    FindCovers(list, screenSize, toWindow);
    const Rect screen{{}, screenSize};
    const auto drawWithin = [&](const SDL_Rect* area, std::size_t from, std::size_t to) {
        for (std::size_t index = from; index < to; ++index) {
            const DrawBatch& batch = list.batches[index];
            // None of its quads would reach the part.
            const PixelBox& bounds = batchBoxes[index];
            if (area && (bounds.right <= area->x || bounds.left >= area->x + area->w || bounds.bottom <= area->y ||
                         bounds.top >= area->y + area->h)) {
                continue;
            }
            const SDL_Rect clip = WholePixels(toWindow.Bounds(batch.clip.Intersection(screen)));
            if (batch.quadCount == 0 || !batch.clip.Overlaps(screen) || SDL_RectEmpty(&clip)) continue;
            SDL_Rect redrawn = clip;
            if (area && !SDL_IntersectRect(&clip, area, &redrawn)) continue;
            DrawQuads(batch, redrawn);
        }
    };
    const std::size_t kept = KeepFront(list, toWindow);
    bool frontAside = false;
    // The front's pixels within `area`, painted where they are not yet, as a whole redraw would paint them from black.
    const auto copyFront = [&](const SDL_Rect& area) {
        for (const PixelBox& box : front.Unpainted(BoxOf(area))) {
            if (!std::exchange(frontAside, true)) {
                // Only the front's own covers: what a later batch hides now may show once it has moved.
                const int frontQuads =
                    kept < list.batches.size() ? list.batches[kept].firstQuad : static_cast<int>(vertices.size() / 4);
                const auto later = std::ranges::lower_bound(covers, frontQuads, {}, &Cover::quad);
                setAside.assign(later, covers.end());
                covers.erase(later, covers.end());
                const auto laterOpaque = std::ranges::lower_bound(opaqueQuads, frontQuads, {}, &OpaqueQuad::quad);
                opaqueSetAside.assign(laterOpaque, opaqueQuads.end());
                opaqueQuads.erase(laterOpaque, opaqueQuads.end());
            }
            const PixelRows window = std::exchange(pixels, front.Pixels());
            Raster::Fill(pixels, box, Black);
            const SDL_Rect part{box.left, box.top, box.right - box.left, box.bottom - box.top};
            drawWithin(&part, 0, kept);
            pixels = window;
            front.Painted(box);
        }
        front.CopyTo(pixels, BoxOf(area));
    };
    const auto restoreCovers = [&] {
        if (frontAside) {
            covers.insert(covers.end(), setAside.begin(), setAside.end());
            opaqueQuads.insert(opaqueQuads.end(), opaqueSetAside.begin(), opaqueSetAside.end());
        }
        frontAside = false;
    };
    if (!painting) SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
    if (!only) {
        const SDL_Rect all{0, 0, pixels.width, pixels.height};
        if (kept > 0) {
            copyFront(all);
            restoreCovers();
        } else if (painting) {
            Raster::Fill(pixels, BoxOf(all), Black);
        } else {
            SDL_RenderSetClipRect(renderer.get(), nullptr);
            SDL_RenderClear(renderer.get());
        }
        drawWithin(nullptr, kept, list.batches.size());
        redrawnPixels = static_cast<std::int64_t>(OutputSize().x * OutputSize().y);
        return;
    }
    // Each from black and apart, as a whole redraw would paint it: where two overlap, the later paints the overlap
    // anew.
    redrawnPixels = 0;
    for (const Rect& rect : only->Rects()) {
        const SDL_Rect area = WholePixels(rect);
        if (kept > 0) {
            copyFront(area);
            restoreCovers();
        } else if (painting) {
            Raster::Fill(pixels, BoxOf(area), Black);
        } else {
            SDL_RenderSetClipRect(renderer.get(), &area);
            SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_NONE);
            SDL_RenderFillRect(renderer.get(), &area);
        }
        drawWithin(&area, kept, list.batches.size());
        redrawnPixels += static_cast<std::int64_t>(area.w) * area.h;
    }
}

std::size_t Renderer::KeepFront(const DrawList& list, const Affine& toWindow) {
    if (!painting) return 0;
    // Placed anew, the same batches fall on other pixels.
    const bool placedAsBefore = toWindow.xAxis == frontPlacement.xAxis && toWindow.yAxis == frontPlacement.yAxis &&
                                toWindow.origin == frontPlacement.origin;
    if (!placedAsBefore) front.Release();
    frontPlacement = toWindow;
    front.Prepare(pixels.width, pixels.height);
    return front.Follow(list, toWindow);
}

void Renderer::FindCovers(const DrawList& list, Vec2 screenSize, const Affine& toWindow) {
    // Smaller covers seldom hide a whole quad, and each costs a test of every quad before it.
    constexpr int LeastCoverPixels = 48 * 48;
    constexpr float Slack = 1.0F / 64;
    covers.clear();
    opaqueQuads.clear();
    coveredList = &list;
    coverBatches.clear();
    // What the quads of this picture and the last paint over is kept, to be looked up again.
    std::erase_if(keptCovers, [&](const auto& kept) { return kept.second.frame < frame - 1; });
    // Smaller ones hide too little of a quad to be worth what each costs the quads before it.
    constexpr int LeastSide = 12;
    for (std::size_t index = 0; index < list.batches.size(); ++index) {
        const DrawBatch& batch = list.batches[index];
        coverBatches.emplace_back(PixelBox{}, std::nullopt);
        const bool opaque = !batch.texture || batch.texture->opaque.value_or(false);
        // A picture of shapes is drawn from the pixels it was given, not from a copy of a texture.
        if ((!opaque && !painting) || (batch.texture && batch.texture->Drawing())) continue;
        // Such as the strips of a shadow's soft edge, or a line of small pictures.
        const PixelBox& bounds = batchBoxes[index];
        if (bounds.right - bounds.left < LeastSide || bounds.bottom - bounds.top < LeastSide) continue;
        if (!batch.clip.Overlaps({{}, screenSize})) continue;
        const SDL_Rect clip = WholePixels(toWindow.Bounds(batch.clip.Intersection({{}, screenSize})));
        coverBatches.back().first = BoxOf(clip);
        // A picture painted before with no opaque interior, such as a text, would not have one now.
        if (painting && !opaque && CopiesOf(*batch.texture).interiorless) continue;
        for (int quad = batch.firstQuad; quad < batch.firstQuad + batch.quadCount; ++quad) {
            const PixelBox& box = boxes[quad];
            const PixelBox reach{std::max(box.left, clip.x), std::max(box.top, clip.y),
                                 std::min(box.right, clip.x + clip.w), std::min(box.bottom, clip.y + clip.h)};
            if (reach.right - reach.left < LeastSide || reach.bottom - reach.top < LeastSide) continue;
            const auto corners = std::span(vertices).subspan(quad * 4UL).first<4>();
            if (std::ranges::any_of(corners, [](const Vertex& corner) { return corner.a != 255; })) continue;
            if (opaque && IsOpaqueUprightRectangle(corners)) {
                // The pixels whose centres lie inside it, which it surely paints.
                const Vec2 least{std::min(corners[0].position.x, corners[2].position.x),
                                 std::min(corners[0].position.y, corners[2].position.y)};
                const Vec2 most{std::max(corners[0].position.x, corners[2].position.x),
                                std::max(corners[0].position.y, corners[2].position.y)};
                const auto first = [](float edge) { return static_cast<int>(std::ceil(edge - 0.5F + Slack)); };
                const auto end = [](float edge) { return static_cast<int>(std::floor(edge - 0.5F - Slack)) + 1; };
                const PixelBox hides{std::max(first(least.x), clip.x), std::max(first(least.y), clip.y),
                                     std::min(end(most.x), clip.x + clip.w), std::min(end(most.y), clip.y + clip.h)};
                const long area = static_cast<long>(hides.right - hides.left) * (hides.bottom - hides.top);
                if (hides.right > hides.left && hides.bottom > hides.top && area >= LeastCoverPixels) {
                    covers.push_back({quad, hides});
                }
            }
            if (painting) opaqueQuads.push_back({quad, static_cast<int>(index), reach});
        }
    }
}

bool Renderer::PaintedKey::operator==(const PaintedKey& other) const {
    return copy == other.copy && clip.left == other.clip.left && clip.top == other.clip.top &&
           clip.right == other.clip.right && clip.bottom == other.clip.bottom &&
           std::memcmp(corners.data(), other.corners.data(), sizeof(corners)) == 0;
}

std::size_t Renderer::PaintedKeyHash::operator()(const PaintedKey& key) const {
    // FNV-1a over the corners' bytes, the copy and the clip.
    std::uint64_t hash = 14695981039346656037ULL;
    const auto add = [&](const void* data, std::size_t size) {
        for (const auto* byte = static_cast<const unsigned char*>(data); size > 0; --size, ++byte) {
            hash = (hash ^ *byte) * 1099511628211ULL;
        }
    };
    add(key.corners.data(), sizeof(key.corners));
    add(&key.copy, sizeof(key.copy));
    const std::array<int, 4> clip{key.clip.left, key.clip.top, key.clip.right, key.clip.bottom};
    add(clip.data(), sizeof(clip));
    return static_cast<std::size_t>(hash);
}

const Raster::Cover* Renderer::PaintedCover(OpaqueQuad& opaque) {
    if (std::exchange(opaque.looked, true)) return opaque.painted;
    const DrawBatch& batch = coveredList->batches[opaque.batch];
    auto& [clip, copy] = coverBatches[opaque.batch];
    // As the quad's two triangles are drawn, within its batch's clip.
    PaintedKey key{0,
                   {std::max(clip.left, 0), std::max(clip.top, 0), std::min(clip.right, pixels.width),
                    std::min(clip.bottom, pixels.height)},
                   {}};
    std::ranges::copy(std::span(vertices).subspan(opaque.quad * 4UL, 4), key.corners.begin());
    // Its tint changes what it paints, not where: the same as white.
    for (Vertex& corner : key.corners) corner.r = corner.g = corner.b = corner.a;
    const Bitmap* picture = nullptr;
    const Raster::Interior* interior = nullptr;
    bool filtered = true;
    if (batch.texture) {
        if (!copy)
            copy = CopyFor(*batch.texture, std::span(vertices).subspan(batch.firstQuad * 4UL, batch.quadCount * 4UL));
        if (!Prepare(*batch.texture, *copy)) return nullptr;
        Copies& copies = CopiesOf(*batch.texture);
        std::optional<std::optional<Raster::Interior>>& found = copies.interiors[*copy];
        if (!found) {
            const Bitmap& painted = copies.painted[*copy];
            found = batch.texture->opaque.value_or(false)
                        ? std::optional(Raster::Interior{{0, 0, painted.width, painted.height}, {}})
                        : Raster::OpaqueInterior(painted);
            // Once none of those painted has one, its quads are no longer looked at.
            copies.interiorless =
                std::ranges::all_of(copies.interiors, [](const auto& each) { return !each || !*each; });
        }
        if (!*found) return nullptr;
        picture = &copies.painted[*copy];
        interior = &**found;
        filtered = *copy != UnfilteredCopy;
        key.copy = copies.numbers[*copy];
    }
    const auto [kept, added] = keptCovers.try_emplace(key);
    kept->second.frame = frame;
    Raster::Cover& cover = kept->second.cover;
    if (added) {
        constexpr std::array<int, 6> Order{0, 1, 2, 0, 2, 3};
        cover.Set(key.clip, picture, interior, filtered, key.corners, Order);
    }
    opaque.painted = cover.IsEmpty() ? nullptr : &cover;
    return opaque.painted;
}

bool Renderer::PrepareCanvas(Vec2 output) {
    int width = 0;
    int height = 0;
    if (canvas && SDL_QueryTexture(canvas.get(), nullptr, nullptr, &width, &height) == 0 &&
        Vec2(width, height) == output) {
        return true;
    }
    canvasHolds.reset();
    canvas.reset();
    if (!SDL_RenderTargetSupported(renderer.get())) return false;
    canvas.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                   static_cast<int>(output.x), static_cast<int>(output.y)));
    if (!canvas) return false;
    SDL_SetTextureBlendMode(canvas.get(), SDL_BLENDMODE_NONE);
    return true;
}

Bitmap Renderer::ReadPixels() const {
    const Vec2 size = OutputSize();
    Bitmap bitmap{static_cast<int>(size.x), static_cast<int>(size.y)};
    bitmap.pixels.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);
    if (painting) {
        for (int y = 0; y < bitmap.height; ++y) {
            const std::uint32_t* row = pixels.pixels + static_cast<std::ptrdiff_t>(y) * pixels.pitch;
            std::copy(row, row + bitmap.width, bitmap.pixels.begin() + static_cast<std::ptrdiff_t>(y) * bitmap.width);
        }
    } else if (SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(),
                                    bitmap.width * 4) != 0) {
        ThrowSdlError("Cannot read the screen");
    }
    for (std::uint32_t& pixel : bitmap.pixels) pixel |= 0xFF000000;
    return bitmap;
}

void Renderer::Present() {
    if (!painting) return SDL_RenderPresent(renderer.get());
    if (unshown.IsEmpty()) return;
    // Each copy costs a request to the display beside its pixels; what lies between a few is cheaper to copy along.
    const Rect bounds = unshown.Bounds();
    std::vector<SDL_Rect> areas;
    if (bounds.Width() * bounds.Height() <=
        unshown.Area() + CopyCost * static_cast<float>(unshown.Rects().size() - 1)) {
        areas.push_back(WholePixels(bounds));
    } else {
        for (const Rect& area : unshown.Rects()) areas.push_back(WholePixels(area));
    }
    SDL_UpdateWindowSurfaceRects(&window, areas.data(), static_cast<int>(areas.size()));
    unshown = Areas(CopyCost);
}

void Renderer::ReleaseUnseen() {
    front.Release();
    keptCovers.clear();
    canvasHolds.reset();
    canvas.reset();
    std::erase_if(largeTextures, [](const auto& copies) { return copies.expired(); });
    for (const auto& watched : largeTextures) {
        if (const auto copies = watched.lock(); copies->lastFrame != frame) {
            copies->byReduction = {};
            copies->painted = {};
            copies->interiors = {};
            copies->interiorless = false;
        }
    }
}

void Renderer::PlaceVertices(const DrawList& list, const Affine& toWindow) {
    vertices = list.vertices;
    for (Vertex& vertex : vertices) {
        vertex.position = toWindow(vertex.position);
        if (premultiplied) continue;

        // The software renderer truncates a rectangle's place and size apart, which would leave seams.
        vertex.position = {std::round(vertex.position.x), std::round(vertex.position.y)};
        for (std::uint8_t* channel : {&vertex.r, &vertex.g, &vertex.b}) *channel = Unmultiplied(*channel, vertex.a);
    }
    // A pixel is painted when its centre lies in the quad, which these bounds hold with room to spare.
    boxes.resize(vertices.size() / 4);
    for (std::size_t quad = 0; quad < boxes.size(); ++quad) {
        const auto corners = std::span(vertices).subspan(quad * 4, 4);
        Vec2 least = corners.front().position;
        Vec2 most = least;
        for (const Vertex& corner : corners.subspan(1)) {
            least = {std::min(least.x, corner.position.x), std::min(least.y, corner.position.y)};
            most = {std::max(most.x, corner.position.x), std::max(most.y, corner.position.y)};
        }
        boxes[quad] = {FloorOf(least.x), FloorOf(least.y), CeilOf(most.x), CeilOf(most.y)};
    }
    batchBoxes.clear();
    for (const DrawBatch& batch : list.batches) {
        PixelBox bounds{};
        for (int quad = batch.firstQuad; quad < batch.firstQuad + batch.quadCount; ++quad) {
            const PixelBox& box = boxes[quad];
            bounds = quad == batch.firstQuad
                         ? box
                         : PixelBox{std::min(bounds.left, box.left), std::min(bounds.top, box.top),
                                    std::max(bounds.right, box.right), std::max(bounds.bottom, box.bottom)};
        }
        batchBoxes.push_back(bounds);
    }
}

void Renderer::DrawQuads(const DrawBatch& batch, const SDL_Rect& area) {
    const auto corners = std::span(vertices).subspan(batch.firstQuad * 4UL, batch.quadCount * 4UL);
    // The first cover that could hide a quad of the batch; those before it lie behind the batch.
    const auto laterCovers = std::ranges::upper_bound(covers, batch.firstQuad, {}, &Cover::quad);
    const auto laterOpaque = std::ranges::upper_bound(opaqueQuads, batch.firstQuad, {}, &OpaqueQuad::quad);
    const bool shapes = batch.texture && batch.texture->Drawing();
    // From all of the batch's quads, drawn or not, so that a partial redraw picks the copy that a whole one does.
    const int copy = batch.texture && !shapes ? CopyFor(*batch.texture, corners) : UnfilteredCopy;
    // Sampled between texels, each pixel costs many times what a quad's pixels cost where it is painted a texel on
    // each or with a plain colour, which costs less to paint whole than to look for its covers unless it is large.
    const bool sampledBetween = batch.texture && !shapes && copy != UnfilteredCopy;
    const int leastHidden = sampledBetween ? 16 * 16 : 128 * 128;
    const bool seeksCovers = painting && trimming && laterOpaque != opaqueQuads.end();
    drawnQuads.clear();
    hiddenBy.clear();
    hidingCovers.clear();
    for (int quad = 0; quad < batch.quadCount; ++quad) {
        const PixelBox& box = boxes[batch.firstQuad + quad];
        const PixelBox reach{std::max(box.left, area.x), std::max(box.top, area.y),
                             std::min(box.right, area.x + area.w), std::min(box.bottom, area.y + area.h)};
        if (reach.left >= reach.right || reach.top >= reach.bottom) continue;
        const auto hides = [&](const Cover& cover) {
            return cover.quad > batch.firstQuad + quad && cover.hides.left <= reach.left &&
                   cover.hides.top <= reach.top && cover.hides.right >= reach.right &&
                   cover.hides.bottom >= reach.bottom;
        };
        if (std::any_of(laterCovers, covers.end(), hides)) continue;
        drawnQuads.emplace_back(quad, reach);
        if (!seeksCovers || (reach.right - reach.left) * (reach.bottom - reach.top) < leastHidden) {
            hiddenBy.emplace_back(0, 0);
            continue;
        }
        // Of the nearest few covers after it that reach it, the pixels they paint over are left out: those farther
        // on seldom hide what the nearer ones leave.
        constexpr std::size_t MostHiding = 4;
        constexpr std::ptrdiff_t MostLookedAt = 16;
        const auto from = static_cast<int>(hidingCovers.size());
        const auto nearest = std::upper_bound(laterOpaque, opaqueQuads.end(), batch.firstQuad + quad,
                                              [](int index, const OpaqueQuad& cover) { return index < cover.quad; });
        const auto farthest = opaqueQuads.end() - nearest > MostLookedAt ? nearest + MostLookedAt : opaqueQuads.end();
        const auto overlaps = [&](const PixelBox& other) {
            return other.left < reach.right && other.right > reach.left && other.top < reach.bottom &&
                   other.bottom > reach.top;
        };
        for (auto cover = nearest; cover != farthest && hidingCovers.size() - from < MostHiding; ++cover) {
            if (!overlaps(cover->reach)) continue;
            const Raster::Cover* painted = PaintedCover(*cover);
            if (painted && overlaps(painted->Bounds())) hidingCovers.push_back(painted);
        }
        hiddenBy.emplace_back(from, static_cast<int>(hidingCovers.size()) - from);
    }
    if (drawnQuads.empty()) return;

    SDL_Texture* texture = nullptr;
    const Bitmap* painted = nullptr;
    const Coverage* coverage = nullptr;
    bool filtered = true;
    if (shapes) {
        // Drawn for the pixels it lies on, a texel on each, before the frame's batches.
        Copies& copies = CopiesOf(*batch.texture);
        texture = copies.byReduction[UnfilteredCopy].get();
        painted = &copies.painted[UnfilteredCopy];
        if (painting ? painted->width == 0 : !texture) return;
        filtered = false;
    } else if (batch.texture) {
        if (!Prepare(*batch.texture, copy)) return;
        Copies& copies = CopiesOf(*batch.texture);
        texture = copies.byReduction[copy].get();
        painted = &copies.painted[copy];
        coverage = &copies.coverage[copy];
        filtered = copy != UnfilteredCopy;
    }
    // Blending an opaque quad changes nothing but costs the software renderer a read of every pixel beneath.
    const bool opaque = (!batch.texture || batch.texture->opaque.value_or(false)) &&
                        std::ranges::all_of(corners, [](const Vertex& corner) { return corner.a == 255; });
    const SDL_BlendMode blending = opaque ? SDL_BLENDMODE_NONE : BlendMode(premultiplied);
    if (painting) {
    } else if (texture) {
        SDL_SetTextureBlendMode(texture, blending);
    } else {
        SDL_SetRenderDrawBlendMode(renderer.get(), blending);
    }
    constexpr int Stride = sizeof(Vertex);
    const auto draw = [&](const SDL_Rect& clip, std::span<const Vertex> drawn, std::span<const int> order,
                          std::span<const Raster::Cover* const> hiding = {}) {
        if (painting) {
            return Raster::DrawTriangles(pixels, BoxOf(clip), painted, filtered, blending != SDL_BLENDMODE_NONE, drawn,
                                         order, hiding);
        }
        SDL_RenderSetClipRect(renderer.get(), &clip);
        const Vertex& first = drawn.front();
        SDL_RenderGeometryRaw(renderer.get(), texture, &first.position.x, Stride,
                              reinterpret_cast<const SDL_Color*>(&first.r), Stride, &first.uv.x, Stride,
                              static_cast<int>(drawn.size()), order.data(), static_cast<int>(order.size()),
                              sizeof(int));
    };
    // A quad that shows a picture with clear parts is drawn only over the pixels that may sample more, each part
    // clipped apart: its pixels there are painted as a whole quad paints them, and premultiplied, the clear texels
    // elsewhere would add nothing. Those before it are drawn first, to keep the order.
    const bool trims = trimming && premultiplied && coverage && !opaque;
    indices.clear();
    constexpr std::array<int, 6> Order{0, 1, 2, 0, 2, 3};
    for (std::size_t drawn = 0; drawn < drawnQuads.size(); ++drawn) {
        const auto& [quad, reach] = drawnQuads[drawn];
        const auto quadCorners = corners.subspan(quad * 4UL).first<4>();
        const SDL_Rect reached{reach.left, reach.top, reach.right - reach.left, reach.bottom - reach.top};
        // A quad that covers hide in part is drawn alone, less their pixels.
        const std::span<const Raster::Cover* const> hiding =
            painting && trimming ? std::span(hidingCovers).subspan(hiddenBy[drawn].first, hiddenBy[drawn].second)
                                 : std::span<const Raster::Cover* const>{};
        if (trims && TrimmedPieces(quadCorners, *coverage, reached, pieces)) {
            if (!indices.empty()) draw(area, corners, indices);
            indices.clear();
            for (const SDL_Rect& piece : pieces) draw(piece, quadCorners, Order, hiding);
            continue;
        }
        if (!hiding.empty()) {
            if (!indices.empty()) draw(area, corners, indices);
            indices.clear();
            draw(area, quadCorners, Order, hiding);
            continue;
        }
        const int corner = quad * 4;
        indices.insert(indices.end(), {corner, corner + 1, corner + 2, corner, corner + 2, corner + 3});
    }
    if (!indices.empty()) draw(area, corners, indices);
}

Renderer::Copies& Renderer::CopiesOf(const Texture& texture) {
    const auto* attached = static_cast<const Attachment*>(texture.upload.get());
    if (attached && attached->copies->renderer.lock() == renderer) return *attached->copies;

    const auto copies = std::make_shared<Copies>(renderer);
    texture.upload = std::make_unique<Attachment>(copies);
    if (texture.Width() * texture.Height() >= LargeTexturePixels) largeTextures.push_back(copies);
    return *copies;
}

bool Renderer::Prepare(const Texture& texture, int copyIndex) {
    Copies& copies = CopiesOf(texture);
    copies.lastFrame = frame;
    if (painting ? copies.painted[copyIndex].width > 0 : copies.byReduction[copyIndex] != nullptr) return true;
    if (copies.failed) return false;
    try {
        const bool unfiltered = copyIndex == UnfilteredCopy;
        Bitmap bitmap = Paint(texture, unfiltered ? 0 : copyIndex);
        copies.coverage[copyIndex] = texture.opaque.value_or(false) ? Coverage{} : CoverageOf(bitmap);
        if (painting) {
            copies.interiors[copyIndex].reset();
            copies.numbers[copyIndex] = ++copiesPainted;
            copies.painted[copyIndex] = std::move(bitmap);
        } else {
            copies.byReduction[copyIndex] = Upload(std::move(bitmap), !unfiltered);
        }
        return true;
    } catch (const std::exception& error) {
        copies.failed = true;
        Console::Error(std::string("A picture cannot be shown: ") + error.what());
        return false;
    }
}

SdlPtr<SDL_Texture> Renderer::Upload(Bitmap bitmap, bool filtered) const {
    if (!premultiplied) Unmultiply(bitmap);
    SdlPtr<SDL_Texture> texture(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                                  bitmap.width, bitmap.height));
    if (!texture || SDL_UpdateTexture(texture.get(), nullptr, bitmap.pixels.data(), bitmap.width * 4) != 0) {
        ThrowSdlError("Cannot make a texture");
    }
    SDL_SetTextureBlendMode(texture.get(), BlendMode(premultiplied));
    // Only here, as the texture is made: SDL forgets to bind anew the texture it had bound.
    SDL_SetTextureScaleMode(texture.get(), filtered ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    return texture;
}

Vec2 Renderer::OutputSize() const {
    if (painting) return Vec2(pixels.width, pixels.height);
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer.get(), &width, &height);
    return Vec2(width, height);
}

namespace {

/// The whole pixels that a quad which shows a picture of shapes covers, rounded outwards, from its placed corners.
SDL_Rect PixelsOfPicture(std::span<const Vertex> corners) {
    constexpr float Slack = 1.0F / 64;
    Vec2 least = corners.front().position;
    Vec2 most = least;
    for (const Vertex& corner : corners) {
        least = {std::min(least.x, corner.position.x), std::min(least.y, corner.position.y)};
        most = {std::max(most.x, corner.position.x), std::max(most.y, corner.position.y)};
    }
    const int left = static_cast<int>(std::floor(least.x + Slack));
    const int top = static_cast<int>(std::floor(least.y + Slack));
    const int right = static_cast<int>(std::ceil(most.x - Slack));
    const int bottom = static_cast<int>(std::ceil(most.y - Slack));
    return {left, top, std::max(right - left, 1), std::max(bottom - top, 1)};
}

bool operator==(const SDL_Rect& one, const SDL_Rect& other) {
    return one.x == other.x && one.y == other.y && one.w == other.w && one.h == other.h;
}

std::uint8_t Faded(std::uint8_t channel, std::uint8_t alpha) {
    return static_cast<std::uint8_t>((channel * alpha + 127) / 255);
}

/// An OpenGL renderer of SDL draws into a texture through a framebuffer that it keeps for each size of texture, and
/// leaves the texture attached there: a texture destroyed meanwhile keeps its pixels until another of that size is
/// drawn into. This detaches the texture from the framebuffer `framebuffer` (none, for another renderer) once SDL has
/// drawn into it; SDL attaches it again each time it draws into it.
class Framebuffers {
public:
    explicit Framebuffers(SDL_Renderer& renderer) {
        SDL_RendererInfo info{};
        const bool gl = SDL_GetRendererInfo(&renderer, &info) == 0 &&
                        (std::string_view(info.name) == "opengl" || std::string_view(info.name) == "opengles2");
        if (!gl) return;
        getInteger = reinterpret_cast<GetInteger>(SDL_GL_GetProcAddress("glGetIntegerv"));
        bind = reinterpret_cast<Bind>(SDL_GL_GetProcAddress("glBindFramebuffer"));
        attach = reinterpret_cast<Attach>(SDL_GL_GetProcAddress("glFramebufferTexture2D"));
    }

    /// The framebuffer that SDL draws into now.
    int Current() const {
        int framebuffer = 0;
        if (getInteger && bind && attach) getInteger(FramebufferBinding, &framebuffer);
        return framebuffer;
    }

    void Detach(int framebuffer) const {
        if (framebuffer == 0) return;
        const int drawing = Current();
        bind(FramebufferTarget, framebuffer);
        attach(FramebufferTarget, ColorAttachment, Texture2D, 0, 0);
        bind(FramebufferTarget, drawing);
    }

private:
    static constexpr unsigned FramebufferTarget = 0x8D40;
    static constexpr unsigned FramebufferBinding = 0x8CA6;
    static constexpr unsigned ColorAttachment = 0x8CE0;
    static constexpr unsigned Texture2D = 0x0DE1;
    using GetInteger = void (*)(unsigned, int*);
    using Bind = void (*)(unsigned, unsigned);
    using Attach = void (*)(unsigned, unsigned, unsigned, unsigned, int);
    GetInteger getInteger = nullptr;
    Bind bind = nullptr;
    Attach attach = nullptr;
};

}  // namespace

bool Renderer::DrawShapePictures(const DrawList& list, Vec2 screenSize, const Affine& toWindow) {
    const auto showsPicture = [](const DrawBatch& batch) {
        return batch.texture && batch.texture->Drawing() && batch.quadCount > 0;
    };
    if (std::ranges::none_of(list.batches, showsPicture)) return true;
    if (!painting && (!premultiplied || !SDL_RenderTargetSupported(renderer.get()))) return false;

    // A texel on each pixel, as the stage places the quad on whole pixels of the screen.
    std::vector<std::pair<const DrawBatch*, SDL_Rect>> pictures;
    for (const DrawBatch& batch : list.batches) {
        if (showsPicture(batch))
            pictures.emplace_back(&batch, PixelsOfPicture(std::span(vertices).subspan(batch.firstQuad * 4UL, 4)));
    }
    bool drew = false;
    for (const auto& [batch, at] : pictures) {
        Copies& copies = CopiesOf(*batch->texture);
        const DrawList& shapes = *batch->texture->Drawing();
        // Seen through the picture, though not drawn.
        for (const DrawBatch& shape : shapes.batches) {
            if (shape.texture) CopiesOf(*shape.texture).lastFrame = frame;
        }
        const bool held =
            painting ? copies.painted[UnfilteredCopy].width > 0 : copies.byReduction[UnfilteredCopy] != nullptr;
        if (held && copies.drawn == shapes.number && copies.drawnAt == at) continue;
        drew = true;
        if (!DrawShapePicture(*batch->texture, at, screenSize, toWindow)) return false;
    }
    if (drew) PlaceVertices(list, toWindow);
    for (const auto& [batch, at] : pictures) {
        const int quad = batch->firstQuad;
        const auto corners = std::span(vertices).subspan(quad * 4UL, 4);
        const Vec2 center = (corners[0].position + corners[2].position) / 2;
        for (Vertex& corner : corners) {
            corner.position = {static_cast<float>(corner.position.x < center.x ? at.x : at.x + at.w),
                               static_cast<float>(corner.position.y < center.y ? at.y : at.y + at.h)};
        }
        boxes[quad] = {at.x, at.y, at.x + at.w, at.y + at.h};
    }
    return true;
}

bool Renderer::DrawShapePicture(const Texture& picture, const SDL_Rect& at, Vec2 screenSize, const Affine& toWindow) {
    Copies& copies = CopiesOf(picture);
    const DrawList& shapes = *picture.Drawing();
    SdlPtr<SDL_Texture>& target = copies.byReduction[UnfilteredCopy];
    Bitmap& painted = copies.painted[UnfilteredCopy];
    int width = 0;
    int height = 0;
    if (painting) {
        if (painted.width != at.w || painted.height != at.h) {
            painted = Bitmap{at.w, at.h};
            painted.pixels.resize(static_cast<std::size_t>(at.w) * at.h);
            copies.drawn = 0;
        }
    } else if (!target || SDL_QueryTexture(target.get(), nullptr, nullptr, &width, &height) != 0 || width != at.w ||
               height != at.h) {
        target.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, at.w, at.h));
        if (!target) return false;
        SDL_SetTextureBlendMode(target.get(), BlendMode(true));
        SDL_SetTextureScaleMode(target.get(), SDL_ScaleModeNearest);
        copies.drawn = 0;
    }
    const Affine toTarget{toWindow.xAxis, toWindow.yAxis, toWindow.origin - Vec2(at.x, at.y)};
    const SDL_Rect all{0, 0, at.w, at.h};
    SDL_Rect only = all;
    // Only what changed, over the rest of the version before, where the target holds it.
    if (copies.drawn != 0 && copies.drawn + 1 == shapes.number && shapes.changed && copies.drawnAt == at) {
        const SDL_Rect changed = WholePixels(PixelsAround(toTarget.Bounds(shapes.changed->Bounds())));
        if (!SDL_IntersectRect(&changed, &all, &only)) only = {};
    }
    copies.drawn = shapes.number;
    copies.drawnAt = at;
    if (SDL_RectEmpty(&only)) return true;

    PlaceVertices(shapes, toTarget);
    FindCovers(shapes, screenSize, toTarget);
    const auto drawShapes = [&] {
        for (const DrawBatch& batch : shapes.batches) {
            const SDL_Rect clip = WholePixels(toTarget.Bounds(batch.clip.Intersection({{}, screenSize})));
            SDL_Rect redrawn;
            if (batch.quadCount == 0 || !batch.clip.Overlaps({{}, screenSize}) ||
                !SDL_IntersectRect(&clip, &only, &redrawn)) {
                continue;
            }
            DrawQuads(batch, redrawn);
        }
    };
    if (painting) {
        // Painted as the window's pixels are, from clear; the window's are kept aside meanwhile.
        const PixelRows window = std::exchange(pixels, PixelRows{painted.pixels.data(), at.w, at.h, at.w});
        Raster::Fill(pixels, BoxOf(only), 0);
        drawShapes();
        pixels = window;
        return true;
    }
    const Framebuffers framebuffers(*renderer);
    SDL_SetRenderTarget(renderer.get(), target.get());
    const int framebuffer = framebuffers.Current();
    SDL_RenderSetClipRect(renderer.get(), &only);
    SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 0);
    SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer.get(), &only);
    drawShapes();
    SDL_SetRenderTarget(renderer.get(), nullptr);
    framebuffers.Detach(framebuffer);
    return true;
}

const DrawList& Renderer::Flattened(const DrawList& list) {
    flattened.vertices.clear();
    flattened.batches.clear();
    flattened.number = list.number;
    flattened.changed = list.changed;
    for (const DrawBatch& batch : list.batches) {
        const DrawList* shapes = batch.texture ? batch.texture->Drawing() : nullptr;
        const auto corners = std::span(list.vertices).subspan(batch.firstQuad * 4UL, batch.quadCount * 4UL);
        if (!shapes) {
            flattened.batches.push_back(
                {batch.texture, batch.clip, static_cast<int>(flattened.vertices.size() / 4), batch.quadCount});
            flattened.vertices.insert(flattened.vertices.end(), corners.begin(), corners.end());
            continue;
        }
        if (batch.quadCount == 0) continue;
        const std::uint8_t alpha = corners.front().a;
        for (const DrawBatch& shape : shapes->batches) {
            flattened.batches.push_back({shape.texture, shape.clip.Intersection(batch.clip),
                                         static_cast<int>(flattened.vertices.size() / 4), shape.quadCount});
            for (Vertex corner : std::span(shapes->vertices).subspan(shape.firstQuad * 4UL, shape.quadCount * 4UL)) {
                for (std::uint8_t* channel : {&corner.r, &corner.g, &corner.b, &corner.a})
                    *channel = Faded(*channel, alpha);
                flattened.vertices.push_back(corner);
            }
        }
    }
    return flattened;
}

}  // namespace Platform
