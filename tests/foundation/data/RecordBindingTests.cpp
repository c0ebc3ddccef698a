/*
 * Checks how Utils::ParseDictionaryToClass fills a record from a parsed dictionary. The FIELDS
 * list names the members to bind, each is looked up under its own name, and its type decides how
 * the entry is read. Small records made up here cover scalars, lists, vectors, colours, enums, a
 * nested record and one bound by name from another section. Binding stops at the first bad value,
 * and a variant that takes a name caches the bound record for later calls.
 */
#include "engine/base/Fields.h"
#include "foundation/Data.h"
#include "foundation/Utils.h"
#include "foundation/data/TextLoader.h"
#include "support/TestSupport.h"

namespace {

Dictionary Parsed(std::string_view aText) {
    Dictionary dictionary;
    TextLoader::LoadText(aText, dictionary);
    return dictionary;
}

struct ArmourData {
    int plates = 1;
    float weight = 0.5f;
    FIELDS(ArmourData, plates, weight)
};

// Bound from the entry of its name in a section elsewhere, as vehicle settings are.
struct KitData {
    std::string paint = "None";
    FIELDS(KitData, paint)

    static const Dictionary& DataEntry(const std::string& aName) { return kits.At(aName).d(); }
    // Shared by all the tests here, so a test that binds a kit has to fill it first. A name that
    // is absent makes At raise.
    static inline Dictionary kits;
};

struct RigData {
    enum class Drives { Front, Rear, All };
    NESTED_ENUM_NAMES(Drives, Front, Rear, All)

    bool lit = false;
    int wheels = 4;
    float mass = 1.0f;
    std::string name = "None";
    std::vector<int> gears;
    std::vector<float> ratios{1.0f};
    std::vector<std::string> parts;
    Vector3 offset;
    Vector2 size;
    Color tint = Color::white;
    Drives drive = Drives::Front;
    ArmourData armour;
    KitData kit;
    // Binding leaves a double alone even when its key is present, so 7.0 survives the entry
    // "untouched 1.0".
    double untouched = 7.0;
    // This order is the order of binding, which decides what is already filled when a later value
    // fails.
    FIELDS(RigData, lit, wheels, mass, name, gears, ratios, parts, offset, size, tint, drive, armour, kit,
           untouched)
};

}  // namespace

TEST(RecordBinding, FillsEachFieldFromTheKeyOfItsName) {
    KitData::kits = Parsed("Red [#paint: Crimson]");
    // Some entries bend the types on purpose: mass is a whole number for a float field, offset has
    // a fourth number that is ignored, and unknown matches no field.
    const Dictionary entry = Parsed(
        "lit true\nwheels 6\nmass 5\nname Rig\ngears [1, 2]\nratios [0.5, 2.0]\nparts [a, b]\n"
        "offset [1.0, 2.0, 3.0, 4.0]\nsize [0.5, 0.25]\ntint [255, 128, 0]\ndrive All\n"
        "armour [#plates: 3]\nkit Red\nuntouched 1.0\nunknown 5");
    const RigData rig = Utils::ParseDictionaryToClass(entry, RigData());
    EXPECT_TRUE(rig.lit);
    EXPECT_EQ(rig.wheels, 6);
    EXPECT_EQ(rig.mass, 5.0f);
    EXPECT_EQ(rig.name, "Rig");
    EXPECT_EQ(rig.gears, (std::vector<int>{1, 2}));
    EXPECT_EQ(rig.ratios, (std::vector<float>{0.5f, 2.0f}));
    EXPECT_EQ(rig.parts, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(Near(rig.offset, {1.0f, 2.0f, 3.0f}, 0.0f));
    EXPECT_EQ(rig.size.y, 0.25f);
    EXPECT_EQ(rig.drive, RigData::Drives::All);
    EXPECT_EQ(rig.armour.plates, 3);
    EXPECT_EQ(rig.armour.weight, 0.5f);  // a new record, at its defaults where its entry says nothing
    EXPECT_EQ(rig.kit.paint, "Crimson");
    EXPECT_EQ(rig.untouched, 7.0);
}

TEST(RecordBinding, KeepsTheDefaultsOfAbsentKeys) {
    const RigData rig = Utils::ParseDictionaryToClass(Parsed("wheels 8"), RigData());
    EXPECT_EQ(rig.wheels, 8);
    EXPECT_EQ(rig.name, "None");
    // An absent key also leaves a list's default contents in place instead of emptying it.
    EXPECT_EQ(rig.ratios, std::vector<float>{1.0f});
}

TEST(RecordBinding, ReadsColoursByTheKindOfTheirFirstNumber) {
    // A whole first number means a scale of 0 to 255, so 128 becomes 128 / 255, about 0.5. A float
    // first means the values are used as they are. Without a fourth number alpha is 1.
    const struct {
        const char* list;
        Color color;
    } cases[] = {{"[255, 128, 0]", {1.0f, 128.0f / 255.0f, 0.0f, 1.0f}},
                 {"[1.0, 0.5, 0.0, 0.25]", {1.0f, 0.5f, 0.0f, 0.25f}},
                 {"[255, 128, 0, 64]", {1.0f, 128.0f / 255.0f, 0.0f, 64.0f / 255.0f}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        const Color color = Utils::ColorFromList(Parsed(std::string("c ") + c.list).At("c").l());
        EXPECT_FLOAT_EQ(color.r, c.color.r);
        EXPECT_FLOAT_EQ(color.g, c.color.g);
        EXPECT_FLOAT_EQ(color.b, c.color.b);
        EXPECT_FLOAT_EQ(color.a, c.color.a);
    }
}

TEST(RecordBinding, StopsAtTheFirstBadValueAndNamesItsKey) {
    // Kinds are not converted inside lists: a single float field takes 5, but a list of floats or
    // a vector refuses 1. In a colour the first number sets the kind that the rest must have.
    // Errors in nested records carry the keys from the outside in, as in "armour: plates:".
    const struct {
        const char* entry;
        const char* error;
    } cases[] = {
        {"wheels 5.0", "wheels: Got uninitialized int"},
        {"lit 1", "lit: Got uninitialized boolean"},
        {"ratios [1, 2.5]", "ratios: Got uninitialized float"},
        {"offset [1.0, 2.0]", "offset: A vector needs at least 3 numbers, and the list has 2"},
        {"offset [1, 2, 3]", "offset: Got uninitialized float"},
        {"tint [1.0, 128, 0]", "tint: Got uninitialized float"},
        {"drive rear", "drive: \"rear\" names no value of its kind"},
        {"armour [#plates: x]", "armour: plates: Got uninitialized int"},
        {"kit Blue", "kit: The data has no entry \"Blue\""},
    };
    KitData::kits = Parsed("Red [#paint: Crimson]");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        RigData rig;
        EXPECT_EQ(ErrorOf([&] { Utils::ParseDictionaryToClass(Parsed(c.entry), rig); }), c.error);
    }
    RigData rig;
    // In the text the name comes before the bad value, yet it stays unset, because binding follows
    // the record's fields and not the order of the entries. The record is filled in place, so a
    // failure leaves it half bound.
    ErrorOf([&] { Utils::ParseDictionaryToClass(Parsed("name Late\nwheels x\nlit true"), rig); });
    EXPECT_TRUE(rig.lit);         // declared before the bad value
    EXPECT_EQ(rig.name, "None");  // and after it
}

TEST(RecordBinding, CachedBindingsGiveIndependentCopiesOfTheFirst) {
    const Dictionary first = Parsed("wheels 6");
    RigData original;
    // Given an existing record, the call fills it and returns a reference to that same object. It
    // also stores a copy under "Truck".
    RigData& bound = Utils::ParseDictionaryToClass(first, "Truck", original);
    EXPECT_EQ(&bound, &original);
    original.wheels = 10;  // after binding, so the cache never sees it

    // "Truck" is already cached, so the new dictionary with its 2 wheels is not read and the first
    // binding's 6 comes back.
    RigData copy = Utils::ParseDictionaryToClass(Parsed("wheels 2"), "Truck", RigData());
    EXPECT_EQ(copy.wheels, 6);
    // Changing the copy must not reach the cache, which the next call confirms by giving 6 again.
    copy.wheels = 3;
    EXPECT_EQ(Utils::ParseDictionaryToClass(Parsed("wheels 2"), "Truck", RigData()).wheels, 6);

    EXPECT_EQ(Utils::ParseDictionaryToClass(Parsed("wheels 2"), "", RigData()).wheels, 2);
    EXPECT_EQ(Utils::ParseDictionaryToClass(Parsed("wheels 5"), "", RigData()).wheels, 5);
    // The same name with another record type is bound afresh, so the cache keeps the types apart.
    EXPECT_EQ(Utils::ParseDictionaryToClass(Parsed("plates 5"), "Truck", ArmourData()).plates, 5);
}
