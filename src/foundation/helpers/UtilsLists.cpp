/*
 * Builds vectors and colours from DicEntry lists; Element checks each index before it is read, and
 * surplus numbers are ignored.
 */
#include "engine/base/Error.h"
#include "foundation/Utils.h"

namespace {

const DicEntry& Element(const DicEntry::List& aList, size_t anIndex, std::string_view aWhat) {
    if (anIndex >= aList.size())
        Raise("A {} needs at least {} numbers, and the list has {}", aWhat, anIndex + 1, aList.size());
    return aList[anIndex];
}

}  // namespace

Vector3 Utils::VectorFromList(const DicEntry::List& aList) {
    return {Element(aList, 0, "vector").f(), Element(aList, 1, "vector").f(),
            Element(aList, 2, "vector").f()};
}

Vector2 Utils::Vector2FromList(const DicEntry::List& aList) {
    return {Element(aList, 0, "2D vector").f(), Element(aList, 1, "2D vector").f()};
}

Color Utils::ColorFromList(const DicEntry::List& aList) {
    constexpr float byteScale = 1.0f / 255.0f;
    // The first number's type decides for the whole list: floats are used as they are, anything
    // else is read as integers out of 255, so 255, 51, 0 becomes 1, 0.2, 0.
    const bool fractions = Element(aList, 0, "colour").type == DicEntry::EntryType::FLOAT;
    const auto part = [&](size_t anIndex) {
        const DicEntry& element = Element(aList, anIndex, "colour");
        return fractions ? element.f() : static_cast<float>(element.i()) * byteScale;
    };
    // Three numbers make an opaque colour. With fewer, one of the first three reads raises the
    // error before alpha is considered.
    return {part(0), part(1), part(2), aList.size() == 3 ? 1.0f : part(3)};
}
