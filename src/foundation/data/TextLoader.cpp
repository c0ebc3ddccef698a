/*
 * Turns a data text into typed dictionary entries, line by line. LoadText makes a new Parser for
 * each call, and Run alternates ReadLine with SkipRestOfLine, so whatever follows a finished entry
 * on its line is ignored. Entries go to the top level, or to the section open between its _Begin
 * and _End lines. ReadValue chooses between dictionary, list and base value, and Typed decides
 * what a base value is. The reading methods share one position, and malformed text ends in Fail,
 * which throws.
 */
#include "foundation/data/TextLoader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "foundation/DicEntry.h"

namespace {

constexpr std::string_view whiteSpace = " \t";
constexpr std::string_view beginMarker = "_Begin";
constexpr std::string_view endMarker = "_End";
constexpr std::string_view commentMarker = "//";
// Far beyond any real entry, and far short of the end of the stack.
constexpr int maxNesting = 64;

template <class Number>
std::optional<Number> ReadWhole(std::string_view aText) {
    Number value{};
    const char* end = aText.data() + aText.size();
    const auto [stop, error] = std::from_chars(aText.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

// The narrowest type is tried first: "12" is an int, "3000000000" overflows int and becomes a
// float, and "12abc" is no number, because ReadWhole insists on using up the whole text.
std::optional<DicEntry> AsNumber(std::string_view aText) {
    const bool hasSign = aText.starts_with('+') || aText.starts_with('-');
    // Keeps a second sign and the words for infinity and not-a-number out.
    if (aText.find_first_of("0123456789.") != (hasSign ? 1u : 0u)) return std::nullopt;
    // from_chars accepts a leading minus but no plus.
    if (aText.starts_with('+')) aText.remove_prefix(1);

    if (const auto whole = ReadWhole<int>(aText)) return DicEntry(*whole);
    if (const auto fraction = ReadWhole<float>(aText)) return DicEntry(*fraction);
    // The float reading fails on values too small as well as too large, and the double tells them
    // apart: "1e-60" becomes 0.0, while "1e60" is no number and stays a string.
    const auto tiny = ReadWhole<double>(aText);
    if (tiny && std::abs(*tiny) < 1.0) return DicEntry(static_cast<float>(*tiny));
    return std::nullopt;
}

DicEntry Typed(std::string_view aText) {
    if (auto number = AsNumber(aText)) return std::move(*number);
    if (aText == "true" || aText == "True") return DicEntry(true);
    if (aText == "false" || aText == "False") return DicEntry(false);
    return DicEntry(std::string(aText));
}

class Parser {
public:
    Parser(std::string_view aText, Dictionary& aTarget) : text(aText), topLevel(aTarget) {}

    void Run() {
        while (!AtEnd()) {
            ReadLine();
            SkipRestOfLine();
        }
    }

private:
    void ReadLine() {
        SkipWhiteSpace();
        if (At("\r") && !At("\r\n")) Fail("No Line Feed (/n) after a Carriage Return (/r)");
        if (AtEnd() || AtLineBreak() || At(commentMarker)) return;

        // An open section takes each line up to its end line, so a _Begin line inside it is read
        // as an ordinary entry.
        if (section) {
            if (At(sectionEnd)) {
                section = nullptr;
            } else {
                ReadEntry(*section);
            }
        } else if (RestOfLine().find(beginMarker) != std::string_view::npos) {
            OpenSection();
        } else if (position + 1 < text.size()) {
            ReadEntry(topLevel);
        }
    }

    // For "Foo_Begin" the name stops at the underscore, giving "Foo" and the end line "Foo_End". A
    // name with an underscore of its own, as in "My_Foo_Begin", fails at Expect.
    void OpenSection() {
        const std::string_view name = ReadKey(" \t,_");
        Expect(beginMarker);
        section = std::make_shared<Dictionary>();
        sectionEnd = std::string(name).append(endMarker);
        topLevel.Set(name, DicEntry(section));
    }

    void ReadEntry(Dictionary& aTarget) {
        const std::string_view key = ReadKey(" \t,");
        SkipWhiteSpace();
        ReadValue(aTarget, key, 0);
    }

    std::string_view ReadKey(std::string_view aStopCharacters) {
        const std::string_view key = Rest().substr(0, Rest().find_first_of(aStopCharacters));
        if (key.empty()) FailAtMissingKey();
        position += key.size();
        return key;
    }

    void ReadValue(Dictionary& aTarget, std::string_view aKey, int aDepth) {
        // Tested before the plain bracket, which would match too. The two characters must touch:
        // "[ #a:1]" is a list holding the string "#a:1".
        if (At("[#")) {
            const auto dictionary = std::make_shared<Dictionary>();
            aTarget.Set(aKey, DicEntry(dictionary));
            ReadDictionary(*dictionary, aDepth + 1);
        } else if (At("[")) {
            const auto list = std::make_shared<DicEntry::List>();
            aTarget.Set(aKey, DicEntry(list));
            ReadList(*list);
        } else {
            aTarget.Set(aKey, ReadBaseValue());
        }
    }

    void ReadDictionary(Dictionary& aDictionary, int aDepth) {
        // Only dictionaries recurse, since lists refuse nested brackets, so this one check bounds
        // the use of the stack. The outermost dictionary has depth 1.
        if (aDepth > maxNesting) Fail("Dictionaries are nested too deeply");
        // Without this, the closing bracket would be taken as the key and the error would speak of
        // a missing colon.
        if (At("[#]")) FailAtMissingKey();
        Expect("[");
        do {
            SkipWhiteSpace();
            Expect("#");
            const std::string_view key = ReadKey(" \t,:");
            SkipWhiteSpace();
            Expect(":");
            SkipWhiteSpace();
            ReadValue(aDictionary, key, aDepth);
            SkipWhiteSpace();
        } while (Accept(","));
        Expect("]");
    }

    void ReadList(DicEntry::List& aList) {
        Expect("[");
        SkipWhiteSpace();
        // An empty list is allowed, but "[1,]" fails, because a value must follow each comma.
        if (Accept("]")) return;
        do {
            SkipWhiteSpace();
            if (At("[")) Fail("A list cannot hold a list or a dictionary");
            aList.push_back(ReadBaseValue());
        } while (Accept(","));
        Expect("]");
    }

    // Reads up to a comma, closing bracket, comment or line end, then trims the blanks behind:
    // "1.5 // fast" gives "1.5". Callers skip the blanks in front.
    DicEntry ReadBaseValue() {
        const std::size_t start = position;
        while (!AtEnd() && !AtLineBreak() && !At(",") && !At("]") && !At(commentMarker)) ++position;
        const std::string_view value = text.substr(start, position - start);
        const std::size_t last = value.find_last_not_of(whiteSpace);
        if (last == std::string_view::npos) Fail("A value is missing");
        return Typed(value.substr(0, last + 1));
    }

    void SkipWhiteSpace() { position = std::min(text.find_first_not_of(whiteSpace, position), text.size()); }

    void SkipRestOfLine() {
        position = std::min(text.find_first_of("\r\n", position), text.size());
        // A carriage return and its line feed go together; the clamp covers a last line without a
        // break.
        position = std::min(position + (At("\r") ? 2 : 1), text.size());
    }

    std::string_view Rest() const { return text.substr(position); }

    std::string_view RestOfLine() const {
        const std::string_view line = Rest().substr(0, Rest().find_first_of("\r\n"));
        return line.substr(0, line.find(commentMarker));
    }

    bool AtEnd() const { return position == text.size(); }
    bool At(std::string_view aText) const { return Rest().starts_with(aText); }
    bool AtLineBreak() const { return At("\n") || At("\r"); }

    bool Accept(std::string_view aText) {
        if (!At(aText)) return false;
        position += aText.size();
        return true;
    }

    void Expect(std::string_view aText) {
        if (Accept(aText)) return;
        constexpr std::size_t reach = 10;
        const std::size_t start = position - std::min(position, reach);
        Fail("Did not read " + std::string(aText) + " in the following " +
             std::string(text.substr(start, position + reach - start)));
    }

    [[noreturn]] void FailAtMissingKey() const {
        Fail("Failed to read identifier at character " + std::to_string(position));
    }

    [[noreturn]] void Fail(const std::string& aMessage) const {
        const auto lineBreaks = std::count(text.begin(), text.begin() + position, '\n');
        throw TextFormatError(aMessage, static_cast<int>(lineBreaks) + 1);
    }

    std::string_view text;
    // Never beyond text.size(): Rest relies on that, as substr throws for a start past the end.
    std::size_t position = 0;
    Dictionary& topLevel;
    std::shared_ptr<Dictionary> section;
    std::string sectionEnd;
};

}  // namespace

void TextLoader::LoadText(std::string_view aTextFileData, Dictionary& aVarDic) {
    Parser(aTextFileData, aVarDic).Run();
}
