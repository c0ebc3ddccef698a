/*
 * Turns an image into quads by one of several routes: sector, cropped share, plain rectangle,
 * tiles or nine slices. The routes work in shares from 0 to 1, which PointIn and PartOf apply to
 * the drawn rectangle and to the uv rectangle alike. That keeps picture and geometry in step. The
 * fill method is tested first, so tiling and borders count only without one.
 */
#include "engine/ui/UiImage.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

namespace {

constexpr Rect whole{0.0f, 0.0f, 1.0f, 1.0f};

Vector2 PointIn(Rect aRect, Vector2 aShare) {
    return aRect.Min() + Scale(aRect.Size(), aShare);
}

Rect PartOf(Rect aRect, Rect aShare) {
    return Rect::FromCorners(PointIn(aRect, aShare.Min()), PointIn(aRect, aShare.Max()));
}

Rect FitInside(Rect aRect, Vector2 aShape) {
    // The smaller ratio wins: a shape of 100 by 50 in 300 by 100 is scaled by 2, to 200 by 100.
    const Vector2 half = aShape * (0.5f * std::min(aRect.width / aShape.x, aRect.height / aShape.y));
    return Rect::FromCorners(aRect.Center() - half, aRect.Center() + half);
}

// Where the three slices of one axis meet, as shares of the length. Borders that do not fit are squeezed.
std::array<float, 4> Cuts(float aLow, float aHigh, float aLength) {
    // Borders 20 and 30 on a length of 100 cut at 0.2 and 0.7. On a length of 40 they count
    // against 50, so both cuts fall at 0.4 and the middle vanishes.
    const float length = std::max(aLength, aLow + aHigh);
    return {0.0f, aLow / length, 1.0f - aHigh / length, 1.0f};
}

void AddSlices(UiMesh& aMesh, Rect aRect, const Sprite& aSprite, Color aColor) {
    const Sprite::Border& border = aSprite.border;
    // A sprite 50 high drawn 100 high doubles its side borders.
    const float sideScale = border.bottom + border.top == 0.0f ? aRect.height / aSprite.size.y : 1.0f;
    const auto x = Cuts(border.left * sideScale, border.right * sideScale, aRect.width);
    const auto y = Cuts(border.bottom, border.top, aRect.height);
    // The texture is cut by the sprite's own size and unscaled borders, whatever size is drawn.
    const auto u = Cuts(border.left, border.right, aSprite.size.x);
    const auto v = Cuts(border.bottom, border.top, aSprite.size.y);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Slices without extent are left out, so a sprite without borders makes a single quad.
            if (x[column] >= x[column + 1] || y[row] >= y[row + 1]) continue;
            aMesh.AddRect(
                PartOf(aRect, Rect::FromCorners({x[column], y[row]}, {x[column + 1], y[row + 1]})),
                PartOf(aSprite.uv, Rect::FromCorners({u[column], v[row]}, {u[column + 1], v[row + 1]})),
                aColor);
        }
    }
}

void AddTiles(UiMesh& aMesh, Rect aRect, const Sprite& aSprite, Color aColor) {
    const Vector2 tile = aSprite.size;
    for (float y = 0.0f; y < aRect.height; y += tile.y) {
        for (float x = 0.0f; x < aRect.width; x += tile.x) {
            // The last tile is cropped, not squeezed: with tiles 100 wide, a width of 250 ends in
            // one of 50 that shows half the sprite.
            const Vector2 size{std::min(tile.x, aRect.width - x), std::min(tile.y, aRect.height - y)};
            aMesh.AddRect({aRect.x + x, aRect.y + y, size.x, size.y},
                          PartOf(aSprite.uv, {0.0f, 0.0f, size.x / tile.x, size.y / tile.y}), aColor);
        }
    }
}

// A fan of triangles around the centre, one for each eighth of a turn, so that none crosses a corner.
void AddSector(UiMesh& aMesh, Rect aRect, Rect aUv, float aTurns, Color aColor) {
    // The corners lie at odd eighths, as the angle is measured in shares and not in the
    // rectangle's real proportions.
    constexpr float eighth = 0.125f;
    const auto vertexAt = [&](Vector2 aShare) {
        return UiVertex{PointIn(aRect, aShare), PointIn(aUv, aShare), aColor};
    };
    const Vector2 middle{0.5f, 0.5f};
    const auto edgeAt = [&](float aTurn) {
        // Sine for x and cosine for y make turn 0 point up and run clockwise.
        const Vector2 ray{std::sin(aTurn * 2.0f * pi), std::cos(aTurn * 2.0f * pi)};
        // Dividing by the larger part pushes the ray out to the edge: an eighth of a turn lands on
        // (1, 1), the top right corner.
        return vertexAt(middle + ray * (0.5f / std::max(std::abs(ray.x), std::abs(ray.y))));
    };
    for (float turn = 0.0f; turn < aTurns; turn += eighth) {
        // A quad needs four corners, so the centre comes twice and one of its two triangles is
        // empty.
        aMesh.quads.push_back(
            {vertexAt(middle), edgeAt(turn), edgeAt(std::min(turn + eighth, aTurns)), vertexAt(middle)});
    }
}

}  // namespace

void UiImage::SetNativeSize() {
    if (!sprite) return;
    RectTransform& rect = *Object().GetOrAdd<RectTransform>();
    // With the anchors together, sizeDelta is the whole size.
    rect.anchorMax = rect.anchorMin;
    rect.sizeDelta = sprite->size;
}

void UiImage::Fill(UiMesh& aMesh, Rect aRect, float /*aDensity*/) {
    // The fitting and slicing below divide by these lengths.
    if (aRect.width <= 0.0f || aRect.height <= 0.0f || (needsSprite && !sprite)) return;
    const Rect uv = sprite ? sprite->uv : whole;
    if (sprite) aMesh.texture = sprite->texture;
    // Done before any fill, so the amount is a share of the fitted picture.
    if (sprite && preserveAspect) aRect = FitInside(aRect, sprite->size);

    const float amount = Clamp01(fillAmount);
    if (fillMethod == FillMethod::Radial) {
        AddSector(aMesh, aRect, uv, amount, color);
    } else if (fillMethod != FillMethod::None) {
        // The same share crops area and uv: an amount of 0.25 shows the left or bottom quarter
        // undistorted.
        const Rect share =
            fillMethod == FillMethod::Horizontal ? Rect{0, 0, amount, 1} : Rect{0, 0, 1, amount};
        aMesh.AddRect(PartOf(aRect, share), PartOf(uv, share), color);
    } else if (!sprite) {
        aMesh.AddRect(aRect, uv, color);
    } else {
        (tiled ? AddTiles : AddSlices)(aMesh, aRect, *sprite, color);
    }
}

void UiRawImage::Fill(UiMesh& aMesh, Rect aRect, float /*aDensity*/) {
    aMesh.texture = texture;
    if (texture) aMesh.AddRect(aRect, whole, color);
}
