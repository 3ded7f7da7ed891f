/*
 * Writes small JSON files into a temporary content root and loads them through the asset store,
 * checking the objects, the sharing and the error texts that come back. The fixture registers its
 * asset types under the names that files give in their "type" member, and each type's Describe
 * lists the members a file may set. Assets are asked for by path without ".json", raw files by
 * path with their extension. The store remembers both finds and misses, so a file has to be
 * written before its path is first asked for.
 */
#include "engine/assets/Assets.h"

#include <gtest/gtest.h>

#include "engine/assets/AssetRef.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using engine::Fields;

// A plain nested object, not an asset: it has no path or type name of its own and is filled in
// place within its owner.
struct Colour {
    std::int32_t r = 0;
    std::int32_t g = 0;
    std::int32_t b = 0;
    void Describe(Fields& f) {
        f("r", r);
        f("g", g);
        f("b", b);
    }
};

struct ButtonConfig : engine::Asset {
    std::string label;
    Colour colour;
    std::vector<std::int32_t> sizes;
    void Describe(Fields& f) override {
        f("label", label);
        f("colour", colour);
        f("sizes", sizes);
    }
};

struct SoundConfig : engine::Asset {
    // Stands when the file gives no volume.
    float volume = 1;
    void Describe(Fields& f) override { f("volume", volume); }
};

/// Points at shared assets by path.
struct LinkConfig : engine::Asset {
    // The file holds a path as a string here; loading turns it into a pointer to the one shared
    // asset.
    engine::AssetRef<SoundConfig> sound;
    // A link to its own type makes chains possible, and also loops, which loading refuses.
    engine::AssetRef<LinkConfig> next;
    void Describe(Fields& f) override {
        f("sound", sound);
        f("next", next);
    }
};

/// A content root of its own for each test, filled by the test.
class AssetsTest : public ::testing::Test {
protected:
    AssetsTest() {
        // The store has already been constructed over this registry, so it has to see types
        // registered afterwards.
        types.Register<ButtonConfig, engine::Asset>("Button");
        types.Register<SoundConfig, engine::Asset>("Sound");
        types.Register<LinkConfig, engine::Asset>("Link");
        // Clears whatever an interrupted run left under the same name.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
    }
    // Removes the folder named after the test as well, which is one level above the root.
    ~AssetsTest() override { std::filesystem::remove_all(root.parent_path()); }

    void Write(const std::string& path, const std::string& text) {
        const auto file = root / path;
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream is destroyed at the end of the statement, so the text is flushed
        // and the file closed before a test loads it.
        std::ofstream(file) << text;
    }

    // Gives the text of the AssetError, or "no error" when the load returns, even if it returns
    // null. Other exceptions pass through and fail the test.
    std::string ErrorOf(std::string_view path) {
        try {
            assets.LoadAsset(path);
        } catch (const engine::AssetError& error) {
            return error.what();
        }
        return "no error";
    }

    // Named after the running test, so tests do not share files. The last folder is the "assets"
    // that the expected error texts begin with. The members are initialised in the order declared,
    // and the store is built from the two before it, so it must stay last.
    std::filesystem::path root =
        std::filesystem::path(::testing::TempDir()) /
        ("assets-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())) / "assets";
    engine::TypeRegistry types;
    engine::Assets assets{root, types};
};

TEST_F(AssetsTest, IncludedFieldsComeFirstAndTheFileOverridesThem) {
    Write("Templates/Base.json", R"({"type":"Button","label":"base","colour":{"r":1,"g":2,"b":3},"sizes":[1,2,3]})");
    Write("Templates/Button.json", R"({"type":"Button","include":"Templates/Base","label":"OK"})");
    Write("Buttons/Buy.json", R"({"type":"Button","include":"Templates/Button","colour":{"g":9},"sizes":[7]})");

    // Includes are followed through two levels, Base, then Button, then Buy, with later files
    // winning. Objects merge member by member, so colour keeps r and b from Base and takes g = 9
    // from Buy, while an array is replaced whole: sizes is {7}, not {7,2,3}.
    auto* buy = assets.Load<ButtonConfig>("Buttons/Buy");
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->label, "OK");
    EXPECT_EQ(buy->colour.r, 1);
    EXPECT_EQ(buy->colour.g, 9);
    EXPECT_EQ(buy->colour.b, 3);
    EXPECT_EQ(buy->sizes, std::vector<std::int32_t>{7});
    EXPECT_EQ(buy->Name(), "Buy");
    EXPECT_EQ(buy->Path(), "Buttons/Buy");
    EXPECT_EQ(assets.Load<SoundConfig>("Buttons/Buy"), nullptr);  // there, but not a sound
}

TEST_F(AssetsTest, ErrorsNameTheFileAndThePlace) {
    Write("Templates/Bad.json", R"({"type":"Button","colour":{"red":1}})");
    Write("UsesBad.json", R"({"type":"Button","include":"Templates/Bad","label":"x"})");
    Write("Wrong.json", R"({"type":"Button","sizes":[1,"two"]})");
    Write("Missing.json", R"({"type":"Button","include":"Templates/Gone"})");
    Write("CycleA.json", R"({"type":"Button","include":"CycleB"})");
    Write("CycleB.json", R"({"type":"Button","include":"CycleA"})");
    Write("Unknown.json", R"({"type":"Sprite"})");
    Write("Untyped.json", R"({"label":"x"})");
    Write("Mixed.json", R"({"type":"Sound","include":"Wrong"})");
    // These 17 characters stop where another member should follow, hence the error at column 18.
    Write("Broken.json", "{\"type\":\"Button\",");

    // The file named is the one that holds the fault, not the one asked for: loading "UsesBad"
    // reports Bad.json, and "CycleA" reports CycleB.json, whose include closes the circle. The
    // place is a path into the JSON, or a line and column when the text does not parse.
    const std::pair<const char*, const char*> cases[] = {
        {"UsesBad", "assets/Templates/Bad.json: /colour/red: unknown member"},
        {"Wrong", "assets/Wrong.json: /sizes/1: expected a 32-bit integer"},
        {"Missing", "assets/Missing.json: /include: there is no file \"Templates/Gone\""},
        {"CycleA", "assets/CycleB.json: /include: \"CycleA\" includes this file again"},
        {"Unknown", "assets/Unknown.json: /type: no asset type is called \"Sprite\""},
        {"Untyped", "assets/Untyped.json: /type: expected the name of the asset's type"},
        {"Mixed", "assets/Wrong.json: /type: a Button cannot be included in a Sound"},
        {"Broken", "assets/Broken.json: line 1, column 18: not valid JSON"},
    };
    for (const auto& [path, message] : cases) {
        EXPECT_EQ(ErrorOf(path), message) << path;
    }
    EXPECT_EQ(ErrorOf("Broken"), "assets/Broken.json: line 1, column 18: not valid JSON");  // never cached as good
}

TEST_F(AssetsTest, EachPathIsLoadedOnceAndFoldersListTheirAssetsInPathOrder) {
    Write("Sounds/b.json", R"({"type":"Sound","volume":0.5})");
    Write("Sounds/a.json", R"({"type":"Sound"})");
    Write("Sounds/Deep/c.json", R"({"type":"Button"})");
    Write("Sounds/readme.txt", "not an asset");

    auto* a = assets.Load<SoundConfig>("Sounds/a");
    EXPECT_EQ(assets.Load<SoundConfig>("Sounds/a"), a);

    // Subfolders are included and the text file is left out. The order compares characters, so the
    // capital of "Deep" comes before "a".
    const std::vector<engine::Asset*> all = assets.LoadFolder("Sounds");
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]->Path(), "Sounds/Deep/c");
    EXPECT_EQ(all[1], a);
    EXPECT_EQ(all[2]->Path(), "Sounds/b");
    // Only assets of the asked type are kept; the Button in "Deep" drops out, which makes b the
    // second.
    const std::vector<SoundConfig*> sounds = assets.LoadAll<SoundConfig>("Sounds");
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_EQ(sounds[1]->volume, 0.5f);
    // A folder that does not exist gives an empty list, not an error.
    EXPECT_TRUE(assets.LoadFolder("Nowhere").empty());

    EXPECT_EQ(assets.LoadAsset("Sounds/late"), nullptr);
    Write("Sounds/late.json", R"({"type":"Sound"})");
    EXPECT_EQ(assets.LoadAsset("Sounds/late"), nullptr);  // looked for once, remembered as missing
}

TEST_F(AssetsTest, ReferencesToOtherAssetsResolveThroughTheStoreStrictly) {
    Write("Sounds/Click.json", R"({"type":"Sound","volume":0.25})");
    Write("Links/A.json", R"({"type":"Link","sound":"Sounds/Click","next":"Links/B"})");
    Write("Links/B.json", R"({"type":"Link","sound":"Sounds/Click"})");
    Write("Links/Empty.json", R"({"type":"Link","sound":""})");
    Write("Links/Dangling.json", R"({"type":"Link","sound":"Sounds/Gone"})");
    Write("Links/WrongType.json", R"({"type":"Link","sound":"Links/B"})");
    Write("Links/Loop1.json", R"({"type":"Link","next":"Links/Loop2"})");
    Write("Links/Loop2.json", R"({"type":"Link","next":"Links/Loop1"})");
    Write("Links/Self.json", R"({"type":"Link","next":"Links/Self"})");

    auto* a = assets.Load<LinkConfig>("Links/A");
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(a->sound);
    EXPECT_EQ(a->sound->volume, 0.25f);
    EXPECT_EQ(a->sound.Get(), assets.Load<SoundConfig>("Sounds/Click")) << "one shared asset, not a copy";
    EXPECT_EQ(a->next.Get(), assets.Load<LinkConfig>("Links/B"));
    EXPECT_EQ(a->next->sound.Get(), a->sound.Get());
    EXPECT_FALSE(assets.Load<LinkConfig>("Links/Empty")->sound);

    // A reference is stricter than a direct load. Loading a missing path, or one of another type,
    // returns null, but a reference to either is an error, reported against the file that holds
    // the reference.
    const std::pair<const char*, const char*> cases[] = {
        {"Links/Dangling", "assets/Links/Dangling.json: sound: no asset of the expected type at \"Sounds/Gone\""},
        {"Links/WrongType", "assets/Links/WrongType.json: sound: no asset of the expected type at \"Links/B\""},
        {"Links/Loop1", "assets/Links/Loop1.json: refers back to itself: Links/Loop1 -> Links/Loop2 -> Links/Loop1"},
        {"Links/Self", "assets/Links/Self.json: refers back to itself: Links/Self -> Links/Self"},
    };
    for (const auto& [path, message] : cases) {
        EXPECT_EQ(ErrorOf(path), message) << path;
    }
    // "Links/Loop2" was already reached while "Links/Loop1" failed above. It must fail afresh,
    // with the chain now starting from the path asked for.
    EXPECT_EQ(ErrorOf("Links/Loop2"),
              "assets/Links/Loop2.json: refers back to itself: Links/Loop2 -> Links/Loop1 -> "
              "Links/Loop2")
        << "a failed load leaves nothing half-built behind";
}

TEST_F(AssetsTest, RawFilesAreReadAsText) {
    Write("Shaders/Flat.vert", "void main() {}\n");
    EXPECT_TRUE(assets.Exists("Shaders/Flat.vert"));
    EXPECT_FALSE(assets.Exists("Shaders/Flat.frag"));
    EXPECT_EQ(assets.ReadText("Shaders/Flat.vert"), "void main() {}\n");
    // Unlike LoadAsset, which returns null for a missing asset, reading a missing raw file throws.
    EXPECT_THROW(assets.ReadText("Shaders/Flat.frag"), engine::AssetError);
}

}  // namespace
