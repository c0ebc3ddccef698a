/*
 * Checks the text format of the data files: TextLoader::LoadText parses text into a dictionary,
 * and SaveText writes one back. The cases go from single values and their types through lists,
 * nested dictionaries and sections to malformed text, nesting depth and a round trip. Parsing adds
 * to the caller's dictionary as it goes, so an error leaves the entries read so far. The last test
 * covers DicEntry, the typed value that the parser produces, whose getters raise on a wrong kind.
 */
#include <string>

#include "foundation/DicEntry.h"
#include "foundation/data/TextLoader.h"
#include "support/TestSupport.h"

namespace {

Dictionary Parsed(std::string_view aText) {
    Dictionary dictionary;
    TextLoader::LoadText(aText, dictionary);
    return dictionary;
}

// The result refers into the dictionary passed in, so that has to be a named variable: a temporary
// would be gone before the section is used.
const Dictionary& Section(const Dictionary& aDictionary, std::string_view aName) {
    return aDictionary.At(aName).d();
}

}  // namespace

TEST(TextLoader, TypesBaseValuesInTheirOrder) {
    using Kind = DicEntry::EntryType;
    // A number too large for an int, such as 3000000000, becomes a float. "1,000" is an int
    // because the value ends at the comma. Spellings that general number parsers often accept,
    // such as inf, nan and 0x10, stay strings.
    const struct {
        const char* text;
        Kind kind;
    } cases[] = {
        {"1", Kind::INT},      {"-5", Kind::INT},       {"+7", Kind::INT},      {"1.0", Kind::FLOAT},
        {"1.", Kind::FLOAT},   {".5", Kind::FLOAT},     {"1e3", Kind::FLOAT},   {"3000000000", Kind::FLOAT},
        {"True", Kind::BOOL},  {"false", Kind::BOOL},   {"TRUE", Kind::STRING}, {"0x10", Kind::STRING},
        {"1,000", Kind::INT},  {"\"1\"", Kind::STRING}, {"inf", Kind::STRING},  {"nan", Kind::STRING},
        {"--1", Kind::STRING}, {"1 2", Kind::STRING},   {"e5", Kind::STRING},   {"+-1", Kind::STRING}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const Dictionary parsed = Parsed(std::string("key ") + c.text);
        EXPECT_EQ(parsed.At("key").type, c.kind);
    }
    EXPECT_EQ(Parsed("a 1e3").At("a").f(), 1000.0f);
    EXPECT_EQ(Parsed("a 3000000000").At("a").f(), 3e9f);
    EXPECT_EQ(Parsed("a True").At("a").b(), true);
    // Quotes are not stripped; they are part of the string.
    EXPECT_EQ(Parsed("a \"1\"").At("a").s(), "\"1\"");
}

TEST(TextLoader, EndsBaseValuesAtCommasBracketsAndComments) {
    const Dictionary parsed =
        Parsed("A_Begin\r\ngreeting Hello, world\nmixed abc ] def\nnote two  words  // a comment\nA_End\n");
    const Dictionary& a = Section(parsed, "A");
    EXPECT_EQ(a.At("greeting").s(), "Hello");
    EXPECT_EQ(a.At("mixed").s(), "abc");
    // The blanks before the comment are trimmed, while the double blank inside the value is kept.
    EXPECT_EQ(a.At("note").s(), "two  words");
}

TEST(TextLoader, ReadsListsAndNestedDictionaries) {
    const Dictionary parsed =
        Parsed("empty []\nspaced [ \t]\nhash [ #a: 1]\nnested [#a: [1, 2], #b: [#c: x]]");
    EXPECT_TRUE(parsed.At("empty").l().empty());
    EXPECT_TRUE(parsed.At("spaced").l().empty());
    // The blank before # makes this a list with one string. A dictionary needs # right after the
    // bracket, as in the next entry.
    ASSERT_EQ(parsed.At("hash").l().size(), 1u);
    EXPECT_EQ(parsed.At("hash").l()[0].s(), "#a: 1");
    const Dictionary& nested = parsed.At("nested").d();
    ASSERT_EQ(nested.At("a").l().size(), 2u);
    EXPECT_EQ(nested.At("a").l()[1].i(), 2);
    EXPECT_EQ(nested.At("b").d().At("c").s(), "x");
}

TEST(TextLoader, KeepsFirstPlaceAndLastValueOfARepeatedKey) {
    const Dictionary parsed = Parsed("S_Begin\nx 1\ny 2\nx 3\nS_End");
    const Dictionary& s = Section(parsed, "S");
    ASSERT_EQ(s.size(), 2u);
    // The repeated x replaces the value where it stands, so iteration still meets x before y.
    EXPECT_EQ(s.begin()->first, "x");
    EXPECT_EQ(s.At("x").i(), 3);
}

TEST(TextLoader, ReadsSectionsAsTheFormatDefinesThem) {
    // A comment after the header, an entry that begins with the end marker, a key that runs into the next
    // line, an unclosed last section and a lone last character.
    const Dictionary parsed = Parsed("Foo_Begin // tuning\nFoo_Endless 1\nbar 2\nBar_Begin\nkey\nnext 4\n");
    // Foo_Endless begins with Foo_End, which closes the section while it is still empty. That is
    // why bar lands at the top level.
    EXPECT_EQ(Section(parsed, "Foo").size(), 0u);
    EXPECT_EQ(parsed.At("bar").i(), 2);
    // The key has no value on its own line, so it takes in the line break and the next word.
    EXPECT_EQ(Section(parsed, "Bar").At("key\nnext").i(), 4);
    EXPECT_EQ(Parsed("a 1\nb").size(), 1u);
    EXPECT_EQ(Parsed("a 1\n   \t").size(), 1u);
}

TEST(TextLoader, ReportsMalformedTextWithTheSpecifiedMessages) {
    // Lines count from 1. A nested dictionary may not continue on the next line, and it may not
    // end with a comma. Lists hold plain values and leave no gap between commas.
    const struct {
        const char* text;
        const char* message;
        int line;
    } cases[] = {
        {"Foo_Bar_Begin\n", "Did not read _Begin in the following Foo_Bar_Begin", 1},
        {"a 1\nx Foo_Begin\n", "Did not read _Begin in the following a 1\nx Foo_Begin", 2},
        {"a [#a: 1,]", "Did not read # in the following a [#a: 1,]", 1},
        {"a [#a: 1,\n#b: 2]", "Did not read # in the following", 1},
        {"a [1, 2\n]", "Did not read ] in the following", 1},
        {"a [#]", "Failed to read identifier at character ", 1},
        {"\r x 1", "No Line Feed (/n) after a Carriage Return (/r)", 1},
        {"a 1\n,b 2", "Failed to read identifier at character 4", 2},
        {"a [1, [2]]", "A list cannot hold a list or a dictionary", 1},
        {"a [1,,2]", "A value is missing", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Dictionary dictionary;
        // Caught by hand because the line number is checked as well as the message, and that is a
        // member of TextFormatError. An exception of another type would escape and fail the test.
        try {
            TextLoader::LoadText(c.text, dictionary);
            ADD_FAILURE() << "no error";
        } catch (const TextFormatError& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with(c.message)) << error.what();
            EXPECT_EQ(error.line, c.line);
        }
    }
}

TEST(TextLoader, KeepsTheEntriesReadBeforeAnError) {
    Dictionary dictionary;
    EXPECT_THROW(TextLoader::LoadText("a 1\nb [#c: 2,]\n", dictionary), TextFormatError);
    EXPECT_EQ(dictionary.At("a").i(), 1);
    // The faulty entry itself is present too, so finding a key after an error does not mean that
    // its value was read completely.
    EXPECT_TRUE(dictionary.Contains("b"));
}

// Nested dictionaries count against a limit, so hostile or broken text ends in an ordinary error.
// 64 levels must still pass; 100000 must not.
TEST(TextLoader, FailsOnDeepNestingInsteadOfOverflowingTheStack) {
    std::string deep = "a ";
    constexpr int depth = 100000;
    for (int i = 0; i < depth; ++i) deep += "[#k: ";
    deep += "1";
    for (int i = 0; i < depth; ++i) deep += "]";
    EXPECT_EQ(ErrorOf([&] { Parsed(deep); }), "Dictionaries are nested too deeply");

    std::string allowed = "a ";
    for (int i = 0; i < 64; ++i) allowed += "[#k: ";
    allowed += "1" + std::string(64, ']');
    EXPECT_NO_THROW(Parsed(allowed));
}

TEST(TextLoader, WritesWhatItReadsBack) {
    // SaveList names the entries to write and their order. It includes gone, which does not exist,
    // and leaves out f2, which does.
    const Dictionary original = Parsed(
        "SaveList [b, i, f, s, l, d, gone]\nb true\ni -3\nf 2\ns a text\nl [1, 2.5, x]\n"
        "d [#k: [#n: 0.125], #m: [1]]\nf2 7.0");
    LogCapture log;
    const std::string text = TextLoader::SaveText(original);
    // Lines end with a carriage return and a line feed, though the source used line feeds alone.
    EXPECT_EQ(text.substr(0, text.find("l [")), "b true\r\ni -3\r\nf 2\r\ns a text\r\n");
    // A listed name without an entry is logged and skipped, and the rest is still written.
    EXPECT_TRUE(log.Has("TextLoader::saveText, property gone was not found in given dictionary!"));

    const Dictionary back = Parsed(text);
    EXPECT_EQ(back.At("l").l()[1].f(), 2.5f);
    EXPECT_EQ(back.At("d").d().At("k").d().At("n").f(), 0.125f);
    // A list passed by the caller takes the place of SaveList, so f2 is written now, and as 7.0 so
    // that it reads back as a float.
    EXPECT_EQ(TextLoader::SaveText(original, {"f2"}), "f2 7.0\r\n");
    EXPECT_EQ(ErrorOf([] { TextLoader::SaveText(Dictionary()); }),
              "TextLoader::saveText, no save list was given or found");
}

TEST(DicEntry, RaisesOnAnyOtherKindThanItHolds) {
    const DicEntry whole(5);
    // Not even a whole number is widened here. Code that accepts either kind has to look at the
    // entry's type first.
    EXPECT_EQ(ErrorOf([&] { whole.f(); }), "Got uninitialized float");
    EXPECT_EQ(ErrorOf([&] { whole.b(); }), "Got uninitialized boolean");
    EXPECT_EQ(ErrorOf([&] { whole.s(); }), "Got uninitialized string");
    EXPECT_EQ(ErrorOf([&] { whole.d(); }), "Got uninitialized dictionary");
    EXPECT_EQ(ErrorOf([&] { whole.l(); }), "Got uninitialized list");
    EXPECT_EQ(ErrorOf([] { DicEntry(1.5f).i(); }), "Got uninitialized int");
    const auto list = std::make_shared<DicEntry::List>();
    const DicEntry shared(list);
    const DicEntry copy(shared);
    // Added after both entries were made, yet the copy sees it: copying an entry shares its list.
    // Whoever needs an independent list must copy the list itself.
    list->emplace_back(1);
    EXPECT_EQ(copy.l().size(), 1u);
    EXPECT_TRUE(copy.IsComplexProp());
    EXPECT_FALSE(whole.IsComplexProp());
}
