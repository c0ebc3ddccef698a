#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/base/Json.h"
#include "engine/base/Strings.h"
#include "support/TestSupport.h"

// Saved games, data files and scene files all go through the field tables. A key out of order breaks a
// comparison with a stored file, a name where a number belongs breaks old saves, and a record left half
// read would quietly mix new values with defaults.

namespace {

enum class Surface { Tarmac, Gravel, Ice };
ENUM_NAMES(Surface, Tarmac, Gravel, Ice)

struct Tyre {
    float grip = 1.5f;
    std::string name = "Slick";
    Surface surface = Surface::Tarmac;
    FIELDS(Tyre, grip, name, surface)
};

struct Garage {
    int money = 300;
    Tyre front;
    std::vector<Tyre> spares{Tyre{.grip = 2.0f}, Tyre{.grip = 3.0f}};
    std::optional<Tyre> trailer;
    std::map<std::string, Tyre> byTrack;
    std::array<int, 3> slots{1, 2, 3};
    FIELDS(Garage, money, front, spares, trailer, byTrack, slots)
};

// Declared in an order that is not alphabetical, which is what a sorted writer would give.
struct Ordered {
    int zebra = 1;
    int apple = 2;
    int mango = 3;
    FIELDS(Ordered, zebra, apple, mango)
};

}  // namespace

TEST(FieldJson, WritesKeysInDeclarationOrderAndEnumerationsAsNumbers) {
    EXPECT_EQ(ToJson(Ordered{}), R"({"zebra":1,"apple":2,"mango":3})");
    Tyre tyre;
    tyre.surface = Surface::Ice;
    tyre.grip = 0.1f;
    EXPECT_EQ(ToJson(tyre), R"({"grip":0.1,"name":"Slick","surface":2})");
    EXPECT_EQ(ToJson(tyre, true), "{\n    \"grip\": 0.1,\n    \"name\": \"Slick\",\n    \"surface\": 2\n}");
}

TEST(FieldJson, ReadsFromDefaultsAtEveryDepth) {
    const auto garage = FromJson<Garage>(R"({
        "front": {"name": "Knobbly"},
        "spares": [{"surface": 1}],
        "trailer": {"grip": 4},
        "byTrack": {"Docks": {"surface": "Ice"}},
        "slots": [7]
    })");
    EXPECT_EQ(garage.money, 300);
    EXPECT_EQ(garage.front.grip, 1.5f);
    EXPECT_EQ(garage.front.name, "Knobbly");
    // A stored list replaces the default one, and each of its elements starts from a default.
    ASSERT_EQ(garage.spares.size(), 1u);
    EXPECT_EQ(garage.spares[0].grip, 1.5f);
    EXPECT_EQ(garage.spares[0].surface, Surface::Gravel);
    ASSERT_TRUE(garage.trailer);
    EXPECT_EQ(garage.trailer->grip, 4.0f);
    EXPECT_EQ(garage.trailer->name, "Slick");
    ASSERT_EQ(garage.byTrack.count("Docks"), 1u);
    EXPECT_EQ(garage.byTrack.at("Docks").surface, Surface::Ice);
    EXPECT_EQ(garage.byTrack.at("Docks").name, "Slick");
    EXPECT_EQ(garage.slots, (std::array<int, 3>{7, 2, 3}));
}

TEST(FieldJson, RoundTripsEveryValueExactly) {
    Garage garage;
    garage.money = -7;
    garage.front = {.grip = 1.0f / 3.0f, .name = "Ünïcode \"quoted\"", .surface = Surface::Gravel};
    garage.trailer = Tyre{.grip = 3.4028235e38f};
    garage.byTrack["Quarry"].grip = 1e-38f;
    const auto back = FromJson<Garage>(ToJson(garage));
    EXPECT_EQ(ToJson(back), ToJson(garage));
    EXPECT_EQ(back.front.grip, 1.0f / 3.0f);
    EXPECT_EQ(back.trailer->grip, 3.4028235e38f);
    EXPECT_EQ(back.byTrack.at("Quarry").grip, 1e-38f);
}

TEST(FieldJson, UnknownKeysAreIgnoredForRecordsAndAnErrorForContent) {
    std::vector<std::string> problems;
    const auto garage =
        FromJson<Garage>(R"({"money": 5, "colour": "red", "front": {"width": 3}})", JsonReader(problems));
    EXPECT_EQ(garage.money, 5);
    EXPECT_TRUE(problems.empty());
    const std::string error = ErrorOf([] { FromJson<Garage>(R"({"front": {"width": 3}})"); });
    EXPECT_TRUE(Contains(error, "front")) << error;
    EXPECT_TRUE(Contains(error, "width")) << error;
}

TEST(FieldJson, MalformedTextIsAnErrorAndNeverAHalfFilledRecord) {
    const struct {
        const char* text;
        const char* part;  // of the message
    } cases[] = {
        {R"({"money": 5, "front": {"grip": )", "line 1"},
        {R"({"money": 5,, "spares": []})", "line 1"},
        {"{\"money\": 5}\n trailing", "line 2"},
        {R"({"money": 5, "front": {"surface": "Sand"}})", "front.surface"},
        {R"({"money": 2.5})", "money"},
        {R"({"money": 99999999999})", "money"},
        {R"({"spares": [{"grip": "fast"}]})", "spares[0].grip"},
        {R"([1, 2])", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::optional<Garage> read;
        const std::string error = ErrorOf([&] { read = FromJson<Garage>(c.text); });
        EXPECT_FALSE(read);
        EXPECT_FALSE(error.empty());
        EXPECT_TRUE(Contains(error, c.part)) << error;
    }
    // The forgiving reader for a player's records still refuses text that is not JSON at all.
    std::vector<std::string> problems;
    EXPECT_NE(ErrorOf([&] { FromJson<Garage>(R"({"money": )", JsonReader(problems)); }), "");
}

TEST(FieldJson, TheForgivingReaderLeavesAWrongValueAtItsDefaultAndSaysWhere) {
    std::vector<std::string> problems;
    const auto garage =
        FromJson<Garage>(R"({"money": "lots", "front": {"grip": 2, "surface": 9}})", JsonReader(problems));
    EXPECT_EQ(garage.money, 300);
    EXPECT_EQ(garage.front.grip, 2.0f);
    EXPECT_EQ(garage.front.surface, Surface::Tarmac);
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_TRUE(Contains(problems[0], "money"));
    EXPECT_TRUE(Contains(problems[1], "front.surface"));
}

TEST(FieldJson, DeepNestingIsAnErrorRatherThanACrash) {
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    EXPECT_NE(ErrorOf([&] { ParseJson(deep); }), "");
}
