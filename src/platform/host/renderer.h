#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/core/draw_list.h"
#include "platform/host/kept_front.h"
#include "platform/host/raster.h"
#include "platform/host/sdl.h"

struct SDL_Rect;

inline namespace Platform {

/// The largest rectangle of the screen's shape in the middle of `room`.
Rect FitInside(Vec2 screenSize, Vec2 room);

/// Draws frames into a window: on the graphics card if there is one, else on the processor.
class Renderer {
public:
    /// With `trimming`, a picture's quad is drawn only over its pixels that are not clear, and where the window's
    /// pixels are painted, not under those that a later opaque picture paints over: either gives the same pixels.
    explicit Renderer(SDL_Window& window, bool trimming = true);
    ~Renderer();

    /// Scales the picture to fit the window, with black bars around it.
    void Draw(const DrawList& list, Vec2 screenSize);
    /// The picture as drawn, shown or not.
    Bitmap ReadPixels() const;
    /// Shows what was drawn since the last time.
    void Present();
    /// Frees the large textures that the last frame did not show, and the copy of the picture. They are painted anew
    /// when next drawn.
    void ReleaseUnseen();

    /// The window's size in pixels.
    Vec2 OutputSize() const;
    /// How many of the window's pixels the last `Draw` painted anew, a pixel of two rectangles that overlap twice.
    std::int64_t RedrawnPixels() const { return redrawnPixels; }

private:
    struct Copies;
    struct Attachment;

    /// An opaque upright rectangle, which hides every quad before it that lies within the pixels it surely covers.
    struct Cover {
        int quad = 0;
        PixelBox hides;
    };

    /// While painting, a quad whose corners are opaque, which may paint over some of the pixels of what lies beneath.
    struct OpaqueQuad {
        int quad = 0;
        int batch = 0;   ///< Of the list.
        PixelBox reach;  ///< Its box within its batch's clip.
        /// The pixels it paints over whatever lies beneath, once looked for in this list: none where it paints none so.
        const Raster::Cover* painted = nullptr;
        bool looked = false;
    };

    /// What an opaque quad paints over depends only on where its corners lie, the copy of the picture it shows and
    /// its clip, so it is kept for as long as a quad so placed is drawn.
    struct PaintedKey {
        std::uint64_t copy = 0;  ///< Of the picture, as painted; none for a plain colour.
        PixelBox clip;
        std::array<Vertex, 4> corners;  ///< As placed, untinted.

        bool operator==(const PaintedKey& other) const;
    };
    struct PaintedKeyHash {
        std::size_t operator()(const PaintedKey& key) const;
    };
    struct KeptCover {
        Raster::Cover cover;
        std::int64_t frame = 0;  ///< When last drawn.
    };

    void PlaceVertices(const DrawList& list, const Affine& toWindow);
    /// The quads of the list that may hide others: opaque upright rectangles large enough to be worth looking for
    /// the quads they hide, and while painting, every quad whose corners are opaque.
    void FindCovers(const DrawList& list, Vec2 screenSize, const Affine& toWindow);
    /// The pixels that the quad paints over whatever lies beneath it, none where it paints none so.
    const Raster::Cover* PaintedCover(OpaqueQuad& opaque);
    /// All of them, or only what falls in each of `only`, in whole window pixels, over what is there.
    void DrawBatches(const DrawList& list, Vec2 screenSize, const Affine& toWindow, const Areas* only);
    /// How many batches from the front of the list are copied from the front's pixels kept, while painting.
    std::size_t KeepFront(const DrawList& list, const Affine& toWindow);
    /// Draws through SDL's renderer from now on.
    void OpenRenderer();
    /// Paints the window's own pixels from now on, if it has pixels of a kind that can be painted here.
    bool PaintWindowPixels();
    /// Whether the window has pixels of a kind that can be painted here, which `pixels` then holds.
    bool TakeWindowPixels();
    /// Whether `canvas` is there, at the window's size.
    bool PrepareCanvas(Vec2 output);
    /// Those of the batch's quads that reach `area` and that no later cover hides.
    void DrawQuads(const DrawBatch& batch, const SDL_Rect& area);
    Copies& CopiesOf(const Texture& texture);

    // Pictures of shapes, as of fading groups.

    /// Draws those that the list shows and that this renderer does not hold as they are now, and puts the quads that
    /// show them on their pixels, in the placed vertices. Answers false if it cannot draw them, with no render targets
    /// or where it blends straight alpha.
    bool DrawShapePictures(const DrawList& list, Vec2 screenSize, const Affine& toWindow);
    /// Into its render target, or its pixels in memory while `painting`, of the pixels `at` of the window; false if it
    /// cannot.
    bool DrawShapePicture(const Texture& picture, const SDL_Rect& at, Vec2 screenSize, const Affine& toWindow);
    /// The list with the shapes of each picture of shapes in place of its quad, faded by the quad's alpha.
    const DrawList& Flattened(const DrawList& list);

    /// A halved copy, or the unfiltered one, on the graphics card or in memory, made when first needed; none where it
    /// cannot be made.
    bool Prepare(const Texture& texture, int copyIndex);
    SdlPtr<SDL_Texture> Upload(Bitmap bitmap, bool filtered) const;

    SDL_Window& window;
    std::shared_ptr<SDL_Renderer> renderer;  ///< Uploads watch it, as they may outlive it. None while `painting`.
    bool premultiplied = true;               ///< SDL's software renderer blends only straight alpha.
    /// Where the driver would paint on the processor anyway, the window's pixels are painted here, at a fraction of
    /// the cost of a graphics card emulated in software, and only what changed is shown.
    bool painting = false;
    PixelRows pixels;  ///< The window's, while `painting`, as of the last picture.
    bool trimming;
    std::vector<Vertex> vertices;         ///< In window pixels from the upper left corner.
    std::vector<PixelBox> boxes;          ///< Of each quad.
    std::vector<PixelBox> batchBoxes;     ///< Of each batch's quads, to pass over a batch that lies apart from a part.
    std::vector<Cover> covers;            ///< In the order drawn.
    std::vector<OpaqueQuad> opaqueQuads;  ///< In the order drawn, while painting.
    const DrawList* coveredList = nullptr;  ///< Whose quads those are.
    /// Of each batch of that list: its clip in whole pixels, and the copy of its texture drawn, once known.
    std::vector<std::pair<PixelBox, std::optional<int>>> coverBatches;
    std::unordered_map<PaintedKey, KeptCover, PaintedKeyHash> keptCovers;
    std::uint64_t copiesPainted = 0;  ///< Numbers each copy of a picture painted in memory.
    /// Of each of `drawnQuads`, the covers that may hide some of its pixels, from `hidingCovers`.
    std::vector<std::pair<int, int>> hiddenBy;
    std::vector<const Raster::Cover*> hidingCovers;
    std::vector<int> indices;  ///< Of the quads drawn of one batch, six for each.
    /// Those of one batch that reach what is drawn, each with the pixels where it does.
    std::vector<std::pair<int, PixelBox>> drawnQuads;
    std::vector<SDL_Rect> pieces;  ///< Of a quad, where its picture is not clear.
    DrawList flattened;
    std::vector<std::weak_ptr<Copies>> largeTextures;
    std::int64_t frame = 0;
    /// A copy of the picture, which lets a frame redraw only what changed, and the number of the picture it holds.
    SdlPtr<SDL_Texture> canvas;
    std::optional<std::uint64_t> canvasHolds;
    /// While painting, the window's pixels keep the picture in place of the canvas.
    std::optional<std::uint64_t> pixelsHold;
    Areas unshown;  ///< What was painted since the window last showed its pixels.
    /// While painting, the pixels of the batches at the front of the list that stay as they were, and where the
    /// window lay in the picture when they were painted.
    KeptFront front;
    Affine frontPlacement;
    /// Covers after the front, while the front is painted.
    std::vector<Cover> setAside;
    std::vector<OpaqueQuad> opaqueSetAside;
    std::int64_t redrawnPixels = 0;
};

}  // namespace Platform
