/*
 * Exercises the JSON writer and reader on records that describe themselves. A record's Describe
 * names its members to a Fields object, and that one list serves both directions: writing follows
 * its order, reading matches members by name and leaves absent ones as they were. Members held
 * through a base pointer need the type registry, which links the "type" in the text to the class
 * to create. Strict reading reports a mismatch with its source and place, lenient reading gets by
 * with defaults and clamping, and a record may add hooks that run before writing and after
 * reading.
 */
#include "engine/assets/Json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/TypeRegistry.h"

namespace {

using engine::Fields;
namespace json = engine::json;

// The virtual destructor lets a unique_ptr to Shape delete a Circle correctly, and the virtual
// Describe lets the members of the real type be listed through the base.
struct Shape {
    virtual ~Shape() = default;
    virtual void Describe(Fields&) {}
};
struct Circle : Shape {
    double radius = 1;
    void Describe(Fields& f) override { f("radius", radius); }
};

// Needs no base class: a member function called Describe is enough for a record to be nested, here
// directly and in arrays.
struct Point {
    std::int32_t x = 0;
    std::int32_t y = 0;
    void Describe(Fields& f) {
        f("x", x);
        f("y", y);
    }
};

// Stored as its number, so Busy is written as 1; reordering the values would change the meaning of
// text already written.
enum class Mood { Calm, Busy };

struct Base {
    virtual ~Base() = default;
    std::string id = "base";
    virtual void Describe(Fields& f) { f("id", id); }
};

struct Record : Base {
    bool on = false;
    std::int64_t big = 0;
    std::uint32_t count = 0;
    float ratio = 0;
    double amount = 0;
    Mood mood = Mood::Calm;
    Point at;
    std::vector<Point> path;
    std::map<std::string, std::int32_t> stock;
    std::unique_ptr<Shape> shape;
    void Describe(Fields& f) override {
        // Called first so that the inherited id leads the text. The order of these calls is the
        // order written, and the expected texts depend on it.
        Base::Describe(f);
        f("on", on);
        f("big", big);
        f("count", count);
        f("ratio", ratio);
        f("amount", amount);
        f("mood", mood);
        f("at", at);
        f("path", path);
        f("stock", stock);
        f("shape", shape);
    }
};

struct Doubles {
    std::vector<double> values;
    void Describe(Fields& f) { f("values", values); }
};

// Records of every kind of field, with values that test the writer's corners: escapes, the doubles that saves hold
// (the largest double of every endless slot, negative zero, values past the integers), nesting past any depth kept
// at hand, arrays longer than any index kept at hand.
struct Item {
    double Value = 0;
    std::string Id;
    void Describe(Fields& f) {
        f("Value", Value);
        f("Id", Id);
    }
};
struct Slot {
    Item item;
    double capacity = 0;
    void Describe(Fields& f) {
        f("item", item);
        f("capacity", capacity);
    }
};
struct Slots {
    std::vector<Slot> slots;
    void Describe(Fields& f) { f("slots", slots); }
};
struct Numbers {
    bool yes = true;
    bool no = false;
    std::int32_t small = 0;
    std::int32_t large = 0;
    std::int64_t wide = 0;
    std::int64_t narrow = 0;
    std::uint32_t count = 0;
    std::vector<float> floats;
    std::vector<double> doubles;
    void Describe(Fields& f) {
        f("yes", yes);
        f("no", no);
        f("small", small);
        f("large", large);
        f("wide", wide);
        f("narrow", narrow);
        f("count", count);
        f("floats", floats);
        f("doubles", doubles);
    }
};
struct Texts {
    std::vector<std::string> texts;
    std::map<std::string, std::string> named;
    void Describe(Fields& f) {
        f("texts", texts);
        f("named", named);
    }
};
struct Nest {
    std::int32_t depth = 0;
    // A vector may be declared with the type that is still being defined, which lets the record
    // contain itself.
    std::vector<Nest> inner;
    void Describe(Fields& f) {
        f("depth", depth);
        f("inner", inner);
    }
};
struct Grid {
    std::vector<std::vector<std::int32_t>> rows;
    std::vector<std::int32_t> longRow;
    std::map<std::string, Item> items;
    // Left null by MakeGrid, so that a missing object is written beside a present one.
    std::unique_ptr<Shape> none;
    std::unique_ptr<Shape> some;
    Mood mood = Mood::Calm;
    void Describe(Fields& f) {
        f("rows", rows);
        f("longRow", longRow);
        f("items", items);
        f("none", none);
        f("some", some);
        f("mood", mood);
    }
};

Slots MakeSlots() {
    const double max = std::numeric_limits<double>::max();
    Slots s;
    // Among these, 0.1 + 0.2 needs 17 digits to read back exactly, 1e-320 lies below the normal
    // range of a double, 4503599627370497 is 2^52 + 1, and the long integer has more digits than a
    // double can hold.
    const double values[] = {0,         1e30,
                             30,        12.5,
                             -3,        max,
                             -0.0,      1e-320,
                             1e8,       123456789012345678901.0,
                             0.1 + 0.2, 1.0 / 3,
                             1e21,      1e-7,
                             65536,     4503599627370497.0,
                             -max,      std::numeric_limits<double>::infinity()};
    int i = 0;
    for (double v : values) {
        const std::string id = "resources/r" + std::to_string(i++);
        // i was already raised on the line above, so "resources/r0" sees 1 and gets the largest
        // double, "resources/r1" sees 2 and gets 80, and so on in turn.
        s.slots.push_back(Slot{Item{v, id}, i % 2 ? max : 40.0 * i});
    }
    return s;
}
Numbers MakeNumbers() {
    Numbers n;
    n.small = std::numeric_limits<std::int32_t>::min();
    n.large = std::numeric_limits<std::int32_t>::max();
    n.wide = std::numeric_limits<std::int64_t>::max();
    n.narrow = std::numeric_limits<std::int64_t>::min();
    n.count = std::numeric_limits<std::uint32_t>::max();
    // 1e-45f rounds to the smallest float above zero, and 16777217 is 2^24 + 1, which a float
    // cannot hold and rounds to 16777216.
    n.floats = {0.1f,
                -0.0f,
                0.0f,
                std::numeric_limits<float>::max(),
                std::numeric_limits<float>::infinity(),
                -std::numeric_limits<float>::infinity(),
                std::nanf(""),
                1e-45f,
                16777217.0f,
                3.0f};
    // 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold; it is stored as
    // 9007199254740992.
    n.doubles = {std::nan(""),
                 -std::numeric_limits<double>::infinity(),
                 std::numeric_limits<double>::denorm_min(),
                 std::numeric_limits<double>::lowest(),
                 5e-324,
                 9007199254740993.0,
                 0.5,
                 -2.25e-10};
    return n;
}
Texts MakeTexts() {
    Texts t;
    // The control characters are built with an explicit length, as a NUL in a plain literal would
    // end the string early. The "caf" entry holds UTF-8 bytes of two and three to a character.
    t.texts = {"",
               "plain",
               "quote\"",
               "back\\slash",
               "\n\r\t",
               std::string("\x01\x1f\x7f", 3),
               std::string(1, '\0'),
               "caf\xc3\xa9 \xe2\x82\xac",
               "a/b",
               "\"\"\\\\",
               "\tstarts and ends\n",
               "\b\f"};
    // The map sorts by key, so "a" is written before the key starting with "z", whatever the order
    // here.
    t.named = {{"z\"key", "v"}, {"", "empty key"}, {"a", ""}};
    return t;
}
Nest MakeNest(int depth) {
    Nest n;
    n.depth = depth;
    // Recursion stops at depth 20. At depths 0, 5, 10 and 15 a flat second child follows the deep
    // one, so the writer has to come back up to the right level and go on with the array there.
    if (depth < 20) {
        n.inner.push_back(MakeNest(depth + 1));
        if (depth % 5 == 0) {
            n.inner.push_back(Nest{depth * 100, {}});
        }
    }
    return n;
}
Grid MakeGrid() {
    Grid g;
    g.rows = {{}, {1}, {2, 3, -4}};
    for (int i = 0; i < 300; ++i) {
        // Runs from -1000 to 1093, so both the sign and the number of digits change along the row.
        g.longRow.push_back(i * 7 - 1000);
    }
    g.items = {{"first", Item{1.5, "x"}}, {"second", Item{-0.0, ""}}};
    // The radius is set while the pointer still has the type Circle; once moved into the field,
    // only the Shape interface is left.
    auto circle = std::make_unique<Circle>();
    circle->radius = 0.125;
    g.some = std::move(circle);
    g.mood = Mood::Busy;
    return g;
}

class JsonTest : public ::testing::Test {
protected:
    // The only registered shape, which is why "Square" is an unknown type further down.
    JsonTest() { types.Register<Circle, Shape>("Circle"); }
    engine::TypeRegistry types;
};

TEST_F(JsonTest, WritesCompactlyInDeclaredOrderAndReadsBack) {
    Record record;
    record.id = "a\"b\n";
    record.on = true;
    // One beyond what a double holds exactly, so the value survives only if integers never pass
    // through a double.
    record.big = -9007199254740993;
    // Above the largest signed 32-bit integer, 2147483647.
    record.count = 4000000000u;
    // Must come out as 0.1, the shortest text for this float. Widened to a double first, it would
    // be written as 0.10000000149011612.
    record.ratio = 0.1f;
    record.amount = 2.5;
    record.mood = Mood::Busy;
    record.at = {3, -4};
    record.path = {{1, 2}, {5, 6}};
    record.stock = {{"b", 2}, {"a", 1}};
    auto circle = std::make_unique<Circle>();
    circle->radius = 0.75;
    record.shape = std::move(circle);

    const std::string text = json::Write(record, &types);
    EXPECT_EQ(text, R"({"id":"a\"b\n","on":true,"big":-9007199254740993,"count":4000000000,"ratio":0.1,"amount":2.5,)"
                    R"("mood":1,"at":{"x":3,"y":-4},"path":[{"x":1,"y":2},{"x":5,"y":6}],"stock":{"a":1,"b":2},)"
                    R"("shape":{"type":"Circle","radius":0.75}})");

    Record back;
    json::Read(text, back, {.strict = true, .types = &types, .source = "record"});
    // Writing the copy again compares every field at once, without an equality operator for each
    // record.
    EXPECT_EQ(json::Write(back, &types), text);
    EXPECT_EQ(back.ratio, 0.1f);
    ASSERT_NE(dynamic_cast<Circle*>(back.shape.get()), nullptr);
}

TEST_F(JsonTest, DoublesReadBackExactlyAndInfinityIsTheLargestDouble) {
    const double max = std::numeric_limits<double>::max();
    Doubles doubles{{max, -max, std::numeric_limits<double>::denorm_min(), 0.1, 1.0 / 3, 123456789.125, -0.0, 1e21}};
    Doubles back;
    json::Read(json::Write(doubles), back, {.strict = true});
    ASSERT_EQ(back.values.size(), doubles.values.size());
    for (std::size_t i = 0; i < doubles.values.size(); ++i) {
        EXPECT_EQ(back.values[i], doubles.values[i]) << i;
        // -0.0 equals 0.0, so the comparison above would not notice a lost sign.
        EXPECT_EQ(std::signbit(back.values[i]), std::signbit(doubles.values[i])) << i;
    }

    // JSON has neither infinity nor NaN. An infinity becomes the largest double of its sign, and
    // NaN becomes null.
    Doubles odd{{std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(), std::nan("")}};
    EXPECT_EQ(json::Write(odd), R"({"values":[1.7976931348623157e+308,-1.7976931348623157e+308,null]})");
}

TEST_F(JsonTest, WritesEveryKindOfFieldAsSavesHaveAlwaysHeldIt) {
    // One record a line, the text that saves have held all along: a faster writer must write the very same bytes.
    std::ifstream file(std::filesystem::path(VENDANGE_TEST_DATA) / "json" / "written.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        lines.push_back(line);
    }
    // The lines are indexed below, so a missing or short file has to end the test here. They are
    // five records and then the slots once changed.
    ASSERT_EQ(lines.size(), 6U);

    Slots slots = MakeSlots();
    Numbers numbers = MakeNumbers();
    Texts texts = MakeTexts();
    Nest nest = MakeNest(0);
    Grid grid = MakeGrid();
    EXPECT_EQ(json::Write(slots), lines[0]);
    EXPECT_EQ(json::Write(numbers), lines[1]);
    EXPECT_EQ(json::Write(texts), lines[2]);
    EXPECT_EQ(json::Write(nest), lines[3]);
    EXPECT_EQ(json::Write(grid, &types), lines[4]);

    // Written again once changed, into a buffer that held a longer text: nothing of before stands.
    slots.slots[0].item.Value = 7;
    slots.slots.pop_back();
    slots.slots[1].item.Id = "changed\"";
    // Starts out full of the grid's text, to show that WriteTo replaces the buffer and does not
    // append.
    std::string buffer = lines[4];
    json::WriteTo(buffer, slots);
    EXPECT_EQ(buffer, lines[5]);
    EXPECT_EQ(json::Write(slots), lines[5]);

    Slots slotsBack;
    json::Read(lines[0], slotsBack, {.strict = true});
    // The texts are compared because the last slot's infinity was written as the largest double
    // and is read back as that, so the values themselves differ.
    EXPECT_EQ(json::Write(slotsBack), lines[0]);
    Texts textsBack;
    json::Read(lines[2], textsBack, {.strict = true});
    EXPECT_EQ(textsBack.texts, texts.texts);
    Grid gridBack;
    json::Read(lines[4], gridBack, {.strict = true, .types = &types});
    EXPECT_EQ(json::Write(gridBack, &types), lines[4]);
}

TEST_F(JsonTest, MissingMembersKeepDefaultsAndSavedRecordsAreReadLeniently) {
    Record record;
    // Reading fills an existing object, so these values must stand where the text does not mention
    // them. That goes for nested objects too: "at" gives only x, and y stays 9.
    record.amount = 7;
    record.at.y = 9;
    // "extra" names no field and is skipped, where strict reading would refuse it. 1e30 is past 64
    // bits and ends at the largest value.
    json::Read(R"({"on":true,"at":{"x":1},"extra":[1,2],"id":5,"count":-3,"big":1e30,"ratio":2.9})", record,
               {.strict = false});
    EXPECT_TRUE(record.on);
    EXPECT_EQ(record.amount, 7);
    EXPECT_EQ(record.at.x, 1);
    EXPECT_EQ(record.at.y, 9);
    EXPECT_EQ(record.id, "base");  // a wrong type keeps the default
    EXPECT_EQ(record.count, 0u);   // integers clamp to the field's range
    EXPECT_EQ(record.big, std::numeric_limits<std::int64_t>::max());
    EXPECT_FLOAT_EQ(record.ratio, 2.9f);
}

TEST_F(JsonTest, StrictErrorsNameTheSourceAndThePlace) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Places are JSON pointers: array entries count from 0, and "/" and "~" within a name become
    // "~1" and "~0", so "a/b~" is shown as "/a~1b~0". A fault in the outermost value has no place
    // to show. 4294967296 is 2^32, one more than the field can hold. Text that does not parse gets
    // a line and column instead: "tru" ends at column 11, so the error is at 12.
    const Case cases[] = {
        {R"({"path":[{"x":1},{"x":"2"}]})", "Ads.json: /path/1/x: expected a 32-bit integer"},
        {R"({"at":{"x":1,"z":2}})", "Ads.json: /at/z: unknown member"},
        {R"({"a/b~":1})", "Ads.json: /a~1b~0: unknown member"},
        {R"({"count":4294967296})", "Ads.json: /count: expected an unsigned 32-bit integer"},
        {R"({"big":1.5})", "Ads.json: /big: expected a 64-bit integer"},
        {R"({"id":null})", "Ads.json: /id: expected a string"},
        {R"({"stock":[]})", "Ads.json: /stock: expected an object"},
        {R"({"shape":{"type":"Square"}})", "Ads.json: /shape: unknown type \"Square\""},
        {R"([1])", "Ads.json: expected an object"},
        {"{\n  \"on\": tru\n}", "Ads.json: line 2, column 12: not valid JSON"},
    };
    for (const Case& c : cases) {
        Record record;
        try {
            json::Read(c.text, record, {.strict = true, .types = &types, .source = "Ads.json"});
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const engine::AssetError& error) {
            EXPECT_EQ(std::string(error.what()), c.message) << c.text;
        }
    }
    Record record;
    // Leniency covers members that do not fit, not text that is broken.
    EXPECT_THROW(json::Read("{\"on\":", record, {.strict = false}), engine::AssetError);
}

/// Keeps its entries in a map and stores them as two parallel arrays, as a saved dictionary does.
struct Pairs {
    // The working form. Describe does not list it, so only the two arrays reach the text.
    std::map<std::string, std::string> live;
    std::vector<std::string> keys;
    std::vector<std::string> values;
    int rebuilt = 0;
    void Describe(Fields& f) {
        f("keys", keys);
        f("values", values);
    }
    void BeforeWrite() {
        // Emptied first, so that writing the same record twice does not store its entries twice.
        keys.clear();
        values.clear();
        for (const auto& [key, value] : live) {
            keys.push_back(key);
            values.push_back(value);
        }
    }
    void AfterRead() {
        ++rebuilt;
        live.clear();
        // The sizes are compared in the loop condition, so arrays of unequal length never enter
        // the loop and live stays empty instead of being paired wrongly.
        for (std::size_t i = 0; i < keys.size() && keys.size() == values.size(); ++i) {
            live[keys[i]] = values[i];
        }
    }
};

struct Holder {
    Pairs pairs;
    void Describe(Fields& f) { f("pairs", pairs); }
};

TEST_F(JsonTest, HooksRunAroundWritingAndReadingAlsoWhenNested) {
    Holder holder;
    holder.pairs.live = {{"a", "1"}, {"b", "2"}};
    const std::string text = json::Write(holder);
    EXPECT_EQ(text, R"({"pairs":{"keys":["a","b"],"values":["1","2"]}})");

    Holder back;
    json::Read(text, back);
    // Once, although the hook belongs to a nested record and not to the one passed to Read.
    EXPECT_EQ(back.pairs.rebuilt, 1);
    EXPECT_EQ(back.pairs.live, holder.pairs.live);

    Pairs top;
    // Two keys but one value: the hook still runs, and drops them all.
    json::Read(R"({"keys":["a","b"],"values":["1"]})", top);
    EXPECT_EQ(top.rebuilt, 1);
    EXPECT_TRUE(top.live.empty());
}

}  // namespace
