/*
 * Translates the short layout keys of a widget into anchors, pivot, size and position. The keys
 * are first removed from the recipe, then defaults are chosen for the missing ones, and the rest
 * is arithmetic on the four sides. Insets are folded into the size and position, so they leave no
 * key of their own.
 */
#include "bake/pages/Layout.h"

#include "bake/recipe/Recipe.h"
#include "engine/math/Rect.h"

namespace bake {
namespace {

using Sides = std::array<float, 4>;  // left, bottom, right, top

Sides NamedAnchor(const std::string& aName) {
    static const std::map<std::string, Sides> anchors{
        {"topLeft", {0, 1, 0, 1}},    {"top", {0.5, 1, 0.5, 1}},        {"topRight", {1, 1, 1, 1}},
        {"left", {0, 0.5, 0, 0.5}},   {"center", {0.5, 0.5, 0.5, 0.5}}, {"right", {1, 0.5, 1, 0.5}},
        {"bottomLeft", {0, 0, 0, 0}}, {"bottom", {0.5, 0, 0.5, 0}},     {"bottomRight", {1, 0, 1, 0}},
        {"topEdge", {0, 1, 1, 1}},    {"across", {0, 0.5, 1, 0.5}},     {"bottomEdge", {0, 0, 1, 0}},
        {"leftEdge", {0, 0, 0, 1}},   {"down", {0.5, 0, 0.5, 1}},       {"rightEdge", {1, 0, 1, 1}},
        {"fill", {0, 0, 1, 1}}};
    if (!anchors.contains(aName)) Raise("there is no anchor \"{}\"", aName);
    return anchors.at(aName);
}

// A missing key and an explicit null both come back as null, so callers need only one test for
// "not given".
Json Take(Json& aWidget, const char* aKey) {
    const Json value = aWidget.value(aKey, Json());
    aWidget.erase(aKey);
    return value;
}

template <class T>
T Read(const Json& aValue, const char* aKey, T aFallback) {
    return aValue.is_null() ? aFallback : FromJsonValue<T>(aValue, aKey);
}

}  // namespace

void ApplyLayout(Json& aWidget) {
    Json anchor = Take(aWidget, "anchor"), inset = Take(aWidget, "inset");
    const Json pivotKey = Take(aWidget, "pivot"), at = Take(aWidget, "at"), size = Take(aWidget, "size");
    // Leaves here before anything is written, so such a widget gets neither a position nor a
    // RectTransform.
    if (anchor.is_null() && inset.is_null() && pivotKey.is_null() && at.is_null() && size.is_null()) return;
    // A size alone means a centred box of that size; without a size the widget stretches over its
    // parent.
    if (anchor.is_null()) anchor = size.is_null() ? "fill" : "center";
    if (inset.is_number()) inset = Json::array({inset, inset, inset, inset});

    const Sides anchors = anchor.is_string() ? NamedAnchor(anchor) : Read<Sides>(anchor, "anchor", {});
    const auto [left, bottom, right, top] = Read<Sides>(inset, "inset", {});
    const Vector2 low{anchors[0], anchors[1]}, high{anchors[2], anchors[3]};
    // Defaults to the middle of the anchors, so "topLeft" pivots on its corner (0, 1) and "fill"
    // on (0.5, 0.5).
    const Vector2 pivot = Read(pivotKey, "pivot", (low + high) * 0.5f);
    const Vector2 shrink{left + right, bottom + top};
    // The size is relative to the anchored area, and insets take from it. For "fill" with a left
    // inset of 30, the width changes by -30 and x becomes 30 - 30 * 0.5 = 15, so the left edge
    // moves in by 30 and the right edge stays.
    const Vector2 sizeDelta = Read<Vector2>(size, "size", {}) - shrink;
    const Vector2 position = Read<Vector2>(at, "at", {}) + Vector2{left, bottom} - Scale(shrink, pivot);

    const auto pair = [](Vector2 aVector) { return Json::array({aVector.x, aVector.y}); };
    aWidget["position"] = {position.x, position.y, 0};
    aWidget["RectTransform"] = {{"anchorMin", pair(low)},
                                {"anchorMax", pair(high)},
                                {"pivot", pair(pivot)},
                                {"sizeDelta", pair(sizeDelta)}};
}

}  // namespace bake
