/*
 * Reads the SVG files as text, notes the name, size and border of each symbol, and joins the files
 * into one string of shared sources. To draw a sheet, it builds a small document around those
 * sources for each symbol of the sheet and renders it to pixels. The constructor must take in all
 * files before anything is drawn, since a symbol may refer to shapes from a file that is read
 * later.
 */
#include "bake/sprites/SpriteLibrary.h"

#include <librsvg/rsvg.h>

#include "bake/recipe/Recipe.h"

namespace bake {
namespace {

// The space before the name keeps "id" from matching the end of a longer name such as "data-id".
// The result is a view into the tag, and is empty if the attribute is missing.
std::string_view Attribute(std::string_view aTag, std::string_view aName) {
    const std::string opening = fmt::format(" {}=\"", aName);
    const size_t at = aTag.find(opening);
    if (at == aTag.npos) return {};
    aTag.remove_prefix(at + opening.size());
    return aTag.substr(0, aTag.find('"'));
}

std::array<float, 4> FourNumbers(std::string_view aTag, std::string_view aName) {
    return Within(std::string(aName), [&] {
        const auto words = Split(Attribute(aTag, aName), ' ');
        std::array<float, 4> numbers{};
        for (size_t i = 0; i < numbers.size(); ++i) {
            // The word count is tested before the word is read, so a short or missing list raises
            // the error instead of reading past its end.
            const auto number = words.size() == numbers.size() ? ParseFloat(words[i]) : std::nullopt;
            if (!number) Raise("expected four numbers");
            numbers[i] = *number;
        }
        return numbers;
    });
}

using Document = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

Document Parse(std::string_view anSvg) {
    GError* error = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(anSvg.data()), anSvg.size(), &error);
    if (!handle) Raise("{}", error->message);
    return {handle, g_object_unref};
}

}  // namespace

Image RasteriseSvg(std::string_view anSvg, int aWidth, int aHeight) {
    const Document document = Parse(anSvg);
    // The buffer starts as zeros, which is fully clear, and has to outlive the cairo surface that
    // draws into it.
    std::vector<uint32_t> premultiplied(static_cast<size_t>(aWidth) * aHeight);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<uint8_t*>(premultiplied.data()), CAIRO_FORMAT_ARGB32, aWidth, aHeight, aWidth * 4);
    cairo_t* context = cairo_create(surface);
    const RsvgRectangle viewport{0.0, 0.0, static_cast<double>(aWidth), static_cast<double>(aHeight)};
    const bool drawn = rsvg_handle_render_document(document.get(), context, &viewport, nullptr);
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    if (!drawn) Raise("it cannot be drawn");

    Image image(aWidth, aHeight);
    std::ranges::transform(premultiplied, image.pixels.begin(), [](uint32_t anArgb) {
        const uint32_t alpha = anArgb >> 24;
        // Divides the alpha back out of a colour part: 64 at an alpha of 128 becomes 127. The
        // lower limit of 1 avoids a division by zero at clear pixels.
        const auto part = [&](int aShift) {
            return static_cast<uint8_t>((anArgb >> aShift & 0xff) * 255 / std::max(alpha, 1u));
        };
        return Color32{part(16), part(8), part(0), static_cast<uint8_t>(alpha)};
    });
    return image;
}

SpriteLibrary::SpriteLibrary(Job& aJob) {
    for (const std::string& file : aJob.List("sprites", ".svg")) {
        const std::string text = aJob.Read(file);
        Within(file, [&] {
            // The parsed document is dropped at once; this only makes a malformed file fail before
            // its text is searched for symbols.
            Parse(text);
            for (size_t at = 0; (at = text.find("<symbol", at)) != text.npos; ++at) {
                AddSymbol(std::string_view(text).substr(at, text.find('>', at) - at), file);
            }
        });
        // Whatever stands before the root element is cut off, as an XML declaration may not appear
        // inside another document.
        sources += text.substr(text.find("<svg"));
    }
}

void SpriteLibrary::AddSymbol(std::string_view aTag, const std::string& aFile) {
    Symbol symbol{std::string(Attribute(aTag, "id")), SheetOf(aFile), {}, {}};
    Within(symbol.name, [&] {
        if (std::ranges::count(symbols, symbol.name, &Symbol::name) > 0)
            Raise("another sprite has this name");
        const auto box = FourNumbers(aTag, "viewBox");
        symbol.size = {box[2], box[3]};
        // This leaves only the lambda, so a symbol without a border is still added below, with the
        // default one.
        if (Attribute(aTag, "data-border").empty()) return;
        const auto [left, bottom, right, top] = FourNumbers(aTag, "data-border");
        symbol.border = {left, bottom, right, top};
    });
    symbols.push_back(symbol);
}

// The second step of the path is the sheet: "sprites/ui/play.svg" gives "ui", and so does a file
// in a deeper folder, while "sprites/play.svg" has too few steps.
std::string SpriteLibrary::SheetOf(const std::string& aSourceFile) {
    const auto steps = Split(aSourceFile, '/');
    return steps.size() > 2 ? steps[1] : "";
}

std::string SpriteLibrary::AddressOf(std::string_view aName) const {
    const auto symbol = std::ranges::find(symbols, aName, &Symbol::name);
    if (symbol == symbols.end() || symbol->sheet.empty()) Raise("there is no sprite \"{}\"", aName);
    return SheetAddress(symbol->sheet) + "#" + symbol->name;
}

std::vector<SheetSprite> SpriteLibrary::Draw(std::string_view aSheet) const {
    std::vector<SheetSprite> sprites;
    for (const Symbol& symbol : symbols) {
        if (symbol.sheet != aSheet) continue;
        // The sources of all files go into the definitions, where they draw nothing until the one
        // symbol is used. The white fill is inherited only by shapes that set none of their own.
        const std::string svg = fmt::format(
            R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {0} {1}"><defs>{2}</defs>)"
            R"(<use href="#{3}" width="{0}" height="{1}" fill="#fff" color="#fff" fill-rule="evenodd"/></svg>)",
            symbol.size.x, symbol.size.y, sources, symbol.name);
        // A symbol of 24 by 24 units is drawn at 48 by 48 pixels with a density of 2.
        const Vector2 pixels = symbol.size * sheetDensity;
        const Image image = Within(
            symbol.name, [&] { return RasteriseSvg(svg, RoundToInt(pixels.x), RoundToInt(pixels.y)); });
        sprites.push_back({symbol.name, image, symbol.border});
    }
    return sprites;
}

}  // namespace bake
