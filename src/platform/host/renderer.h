#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/draw_list.h"
#include "platform/host/sdl.h"
#include "platform/host/sub_buffer_copy.h"

struct SDL_Rect;

inline namespace Platform {

/// The largest rectangle of the screen's shape in the middle of `room`.
Rect FitInside(Vec2 screenSize, Vec2 room);

/// Draws frames into a window: on the graphics card if there is one, else in software.
class Renderer {
public:
    /// With `trimming`, a picture's quad is drawn only over its pixels that are not clear, which gives the same pixels.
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

    /// The pixels of the window that a quad may touch, from `left` and `top` up to but without `right` and `bottom`.
    struct PixelBox {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
    };
    /// An opaque upright rectangle, which hides every quad before it that lies within the pixels it surely covers.
    struct Cover {
        int quad = 0;
        PixelBox hides;
    };

    void PlaceVertices(const DrawList& list, const Affine& toWindow);
    /// The opaque upright rectangles of the list, large enough to be worth looking for what they hide.
    void FindCovers(const DrawList& list, Vec2 screenSize, const Affine& toWindow);
    /// All of them, or only what falls in each of `only`, in whole window pixels, over what is there.
    void DrawBatches(const DrawList& list, Vec2 screenSize, const Affine& toWindow, const Areas* only);
    /// Whether `canvas` is there, at the window's size.
    bool PrepareCanvas(Vec2 output);
    /// Those of the batch's quads that reach `area` and that no later cover hides.
    void DrawQuads(const DrawBatch& batch, const SDL_Rect& area);
    Copies& CopiesOf(const Texture& texture);
    /// A halved copy, or the unfiltered one.
    SDL_Texture* Uploaded(const Texture& texture, int copyIndex);
    SdlPtr<SDL_Texture> Upload(Bitmap bitmap, bool filtered) const;

    std::shared_ptr<SDL_Renderer> renderer;  ///< Uploads watch it, as they may outlive it.
    bool premultiplied;                      ///< The software renderer blends only straight alpha.
    bool trimming;
    std::vector<Vertex> vertices;  ///< In window pixels from the upper left corner.
    std::vector<PixelBox> boxes;   ///< Of each quad.
    std::vector<Cover> covers;     ///< In the order drawn.
    std::vector<int> indices;      ///< Of the quads drawn of one batch, six for each.
    /// Those of one batch that reach what is drawn, each with the pixels where it does.
    std::vector<std::pair<int, PixelBox>> drawnQuads;
    std::vector<SDL_Rect> pieces;  ///< Of a quad, where its picture is not clear.
    std::vector<std::weak_ptr<Copies>> largeTextures;
    std::int64_t frame = 0;
    /// A copy of the picture, which lets a frame redraw only what changed, and the number of the picture it holds.
    SdlPtr<SDL_Texture> canvas;
    std::optional<std::uint64_t> canvasHolds;
    /// Where the driver can show a part of the back buffer, the back buffer keeps the picture in place of the canvas.
    std::unique_ptr<SubBufferCopy> subBufferCopy;
    std::optional<std::uint64_t> backBufferHolds;
    Vec2 backBufferSize;
    Areas unshown;  ///< What was drawn since the back buffer was last shown, in window pixels.
    std::int64_t redrawnPixels = 0;
};

}  // namespace Platform
