/*
 * Draws a caption into each picture as it is added, then tiles the kept pictures row by row into
 * one sheet.
 */
#include "engine/render/ContactSheet.h"

#include "engine/render/StrokeFont.h"

void ContactSheet::Add(Image aPicture, std::string_view aCaption) {
    const auto write = [&](int anInset, Color32 aColor) {
        ForEachStroke(aCaption, [&](Rect aStroke) {
            aPicture.Paste(Image(ToInt(aStroke.width), ToInt(aStroke.height), aColor),
                           anInset + ToInt(aStroke.x), anInset + ToInt(aStroke.y));
        });
    };
    // The black copy goes down first, one pixel off on both axes, so the white one keeps a dark
    // edge on bright pictures.
    write(5, {0, 0, 0});
    write(4, {255, 255, 255});
    pictures.push_back(std::move(aPicture));
}

Image ContactSheet::Compose(int aColumns) const {
    if (pictures.empty()) return {};
    const int count = static_cast<int>(pictures.size());
    const int columns = aColumns > 0 ? aColumns : CeilToInt(std::sqrt(static_cast<float>(count)));
    const int width = pictures.front().width;
    const int height = pictures.front().height;
    // Rows round up: 7 pictures in 3 columns need (7 + 2) / 3 = 3 rows, and the unfilled cells
    // stay black.
    Image sheet(columns * width, (count + columns - 1) / columns * height, {0, 0, 0});
    for (int i = 0; i < count; ++i) sheet.Paste(pictures[i], i % columns * width, i / columns * height);
    return sheet;
}
