#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

class Texture;

struct Vertex2D {
    Vector2 position;  // pixels from the bottom left of the screen
    Vector2 uv;
    Color32 color{255, 255, 255, 255};  // straight alpha; multiplies the texture
};

// Flat triangles to draw over the cameras' picture, in the order given. Neighbours with the same texture and
// clip share one draw call. A texture may be none, and must last until the frame is drawn.
class Batch2D {
public:
    struct Run {
        const Texture* texture;
        std::optional<Rect> clip;
        int first;
        int count;
    };

    // Three vertices each, in either winding.
    void AddTriangles(std::span<const Vertex2D> aVertices, const Texture* aTexture = nullptr);
    void AddQuad(Rect aRect, Color32 aColor, const Texture* aTexture = nullptr, Rect aUv = {0, 0, 1, 1});

    // In pixels, for what is added from now on.
    void SetClip(Rect aClip) { clip = aClip; }
    void ClearClip() { clip.reset(); }

    void Clear();
    const std::vector<Vertex2D>& Vertices() const { return vertices; }
    const std::vector<Run>& Runs() const { return runs; }

private:
    std::vector<Vertex2D> vertices;
    std::vector<Run> runs;
    std::optional<Rect> clip;
};
