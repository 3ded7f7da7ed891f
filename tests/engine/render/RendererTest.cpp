#include <gtest/gtest.h>

#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "OffscreenRenderer.h"
#include "Shapes.h"
#include "engine/render/FontMetrics.h"
#include "engine/render/Model.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Diagnostics.h"

namespace engine::render {
namespace {

constexpr int Size = 200;

std::unique_ptr<Renderer> MakeRenderer() { return testing_support::MakeOffscreenRenderer(Size); }

/// A white block on a field of grass, seen by the estate's camera.
struct Stage {
    Model field;
    Model block;
    WorldFrame frame;
    Stage() {
        field.shapes.push_back(testing_support::MakeShape("flat", {60, 0, 60}, "8DC056"));
        block.shapes.push_back(testing_support::MakeShape("box", {4, 6, 4}));
        frame.camera.lens.fieldOfView = 20;
        frame.camera.lens.nearClip = 40;
        frame.camera.lens.farClip = 200;
        frame.camera.viewport = {Size, Size};
        frame.camera.cameraToWorld = OrbitPose({0, 0, 0}, 30, 46, 90);
        frame.items = {{&field, glm::mat4(1.0F), true, {}}, {&block, glm::mat4(1.0F), true, {}}};
    }
};

struct Pixels {
    std::vector<std::uint8_t> data;
    glm::ivec3 At(int x, int yDown) const {
        const std::size_t i = (static_cast<std::size_t>(yDown) * Size + static_cast<std::size_t>(x)) * 4;
        return {data[i], data[i + 1], data[i + 2]};
    }
    glm::ivec3 AtWorld(const CameraView& view, glm::vec3 world) const {
        const glm::vec3 p = view.WorldToScreenPoint(world);
        return At(static_cast<int>(p.x), Size - 1 - static_cast<int>(p.y));
    }
};

int Sum(glm::ivec3 c) { return c.x + c.y + c.z; }

TEST(Renderer, DrawsTheWorldWithItsShadowsOffscreen) {
    auto renderer = MakeRenderer();
    if (!renderer) {
        GTEST_SKIP() << "no surfaceless EGL here";
    }
    Stage stage;
    renderer->Render(stage.frame, {});
    const Pixels pixels{renderer->ReadPixels()};
    const glm::ivec3 roof = pixels.AtWorld(stage.frame.camera, {0, 6, 0});
    EXPECT_GT(Sum(roof), 600);  // a white top in full light
    // The sun stands at the back left: the block's shadow falls to the front right... of the light's direction.
    const glm::ivec3 shaded = pixels.AtWorld(stage.frame.camera, {3.9F, 0, -5.0F});
    const glm::ivec3 lit = pixels.AtWorld(stage.frame.camera, {-10, 0, 10});
    EXPECT_GT(lit.y, 150);
    EXPECT_LT(Sum(shaded), Sum(lit) - 60) << "shadow " << Sum(shaded) << " lit " << Sum(lit);
    EXPECT_EQ(renderer->LastStats().staticRebuilds, 1);

    renderer->Render(stage.frame, {});
    EXPECT_EQ(renderer->LastStats().staticRebuilds, 1);
    stage.frame.items[1].world[3].x = 5;
    renderer->Render(stage.frame, {});
    EXPECT_EQ(renderer->LastStats().staticRebuilds, 2);
}

// A renderer that has drawn the set before redraws only what changed; its frames must be a fresh renderer's.
TEST(Renderer, AChangedStaticSetDrawsAsAFreshRendererDrawsIt) {
    auto renderer = MakeRenderer();
    if (!renderer) {
        GTEST_SKIP() << "no surfaceless EGL here";
    }
    Stage stage;
    Model tower = stage.block;
    tower.shapes[0].size = {3, 12, 3};
    renderer->Render(stage.frame, {});
    const std::vector<std::uint8_t> first = renderer->ReadPixels();
    const std::vector<std::function<void(std::vector<RenderItem>&)>> changes{
        [](std::vector<RenderItem>& items) { items[1].world[3].x = 5; },
        [&](std::vector<RenderItem>& items) { items[1].model = &tower; },
        [&](std::vector<RenderItem>& items) {
            glm::mat4 at(1.0F);
            at[3] = glm::vec4(-12, 0, 8, 1);
            items.push_back({&stage.block, at, true, {}});
        },
        [](std::vector<RenderItem>& items) { items.erase(items.begin() + 1); },
        [](std::vector<RenderItem>& items) { items[0].model = nullptr; },
    };
    // Each offscreen renderer's context is current from its making, so the fresh ones come after the kept one.
    std::vector<std::vector<RenderItem>> sets;
    std::vector<std::vector<std::uint8_t>> frames;
    for (const auto& change : changes) {
        change(stage.frame.items);
        renderer->Render(stage.frame, {});
        sets.push_back(stage.frame.items);
        frames.push_back(renderer->ReadPixels());
    }
    renderer.reset();
    for (std::size_t step = 0; step < sets.size(); ++step) {
        SCOPED_TRACE(step);
        auto fresh = MakeRenderer();
        stage.frame.items = sets[step];
        fresh->Render(stage.frame, {});
        EXPECT_TRUE(frames[step] == fresh->ReadPixels());
        EXPECT_FALSE(frames[step] == first);
    }
}

TEST(Renderer, DrawsTheInterfaceOverTheWorldWithClipsAndText) {
    auto renderer = MakeRenderer();
    if (!renderer) {
        GTEST_SKIP() << "no surfaceless EGL here";
    }
    ui::DrawList list;
    ui::PanelCommand red;
    red.rect = {0, 0, 20, 20};
    red.top = red.bottom = {1, 0, 0, 1};
    list.commands.push_back({red, 1.0F});
    ui::PanelCommand faded = red;
    faded.rect = {30, 0, 20, 20};
    list.commands.push_back({faded, 0.5F});
    list.commands.push_back({ui::PushClip{{150, 150, 20, 20}}, 1.0F});
    ui::PanelCommand blue;
    blue.rect = {0, 0, Size, Size};
    blue.top = blue.bottom = {0, 0, 1, 1};
    list.commands.push_back({blue, 1.0F});
    list.commands.push_back({ui::PopClip{}, 1.0F});
    ui::TextCommand text;
    text.origin = {20, 120};
    text.text = "Vendange";
    text.font = "Fonts/Dosis-ExtraBold.otf";
    text.size = 40;
    text.colour = {1, 1, 1, 1};
    text.outline = 3;
    text.outlineColour = {0.29F, 0.14F, 0.22F, 1};
    list.commands.push_back({text, 1.0F});
    WorldFrame empty;
    empty.background = {0, 0, 0};
    renderer->Render(empty, list);
    const Pixels pixels{renderer->ReadPixels()};
    EXPECT_EQ(pixels.At(10, 10), glm::ivec3(255, 0, 0));
    EXPECT_NEAR(pixels.At(40, 10).x, 128, 2);  // premultiplied half alpha over black
    EXPECT_EQ(pixels.At(160, 160), glm::ivec3(0, 0, 255));
    EXPECT_EQ(pixels.At(140, 160), glm::ivec3(0, 0, 0));
    int white = 0;
    int ink = 0;
    for (int y = 80; y < 130; ++y) {
        for (int x = 15; x < 190; ++x) {
            const glm::ivec3 c = pixels.At(x, y);
            white += c == glm::ivec3(255, 255, 255) ? 1 : 0;
            ink += (c.x > 60 && c.x < 90 && c.y < 50) ? 1 : 0;
        }
    }
    EXPECT_GT(white, 300);
    EXPECT_GT(ink, 300);
    EXPECT_EQ(pixels.At(100, 20), glm::ivec3(0, 0, 0));  // nothing above the text
}

// Translucent panels laid edge to edge with hard edges on whole pixels: the shade is even across the shared edge,
// where smoothed edges would each cover the pixels along it in part and let the background show through there.
TEST(Renderer, HardEdgedPanelsLaidEdgeToEdgeJoinWithoutASeam) {
    auto renderer = MakeRenderer();
    if (!renderer) {
        GTEST_SKIP() << "no surfaceless EGL here";
    }
    ui::DrawList list;
    for (const ui::PixelRect rect : {ui::PixelRect{0, 0, Size, 100}, ui::PixelRect{0, 100, Size, 100}}) {
        ui::PanelCommand dark;
        dark.rect = rect;
        dark.top = dark.bottom = {0, 0, 0, 0.74F};
        dark.hardEdges = true;
        list.commands.push_back({dark, 1.0F});
    }
    WorldFrame empty;
    empty.background = {1, 1, 1};
    renderer->Render(empty, list);
    const Pixels pixels{renderer->ReadPixels()};
    EXPECT_NEAR(pixels.At(50, 50).x, 66, 2);  // a quarter of the white shows through
    for (int y = 90; y < 110; ++y) {
        EXPECT_EQ(pixels.At(50, y), pixels.At(50, 50)) << y;
    }
}

// Under a scale animation text and icons are drawn from what was made at their size at rest, their quads scaled:
// at the scale of rest that draws exactly what the rest draws, and at half scale what is half as wide.
TEST(Renderer, ScaledTextAndIconsDrawWhatTheirRestSizeMadeScaled) {
    auto renderer = MakeRenderer();
    if (!renderer) {
        GTEST_SKIP() << "no surfaceless EGL here";
    }
    ui::TextCommand text;
    text.origin = {20, 60};
    text.text = "Vendange";
    text.font = "Fonts/Dosis-ExtraBold.otf";
    text.size = 40;
    text.outline = 3;
    text.outlineColour = {0.29F, 0.14F, 0.22F, 1};
    ui::ImageCommand icon;
    icon.rect = {20, 100, 64, 64};
    icon.image = "Icons/Barrel";
    icon.outline = 3;
    icon.outlineColour = {0.29F, 0.14F, 0.22F, 1};
    auto draw = [&](const ui::TextCommand& t, const ui::ImageCommand& i) {
        ui::DrawList list;
        list.commands.push_back({t, 1.0F});
        list.commands.push_back({i, 1.0F});
        WorldFrame empty;
        empty.background = {0, 0, 0};
        renderer->Render(empty, list);
        return Pixels{renderer->ReadPixels()};
    };
    // The columns with anything drawn in rows [y0, y1).
    auto inkedWidth = [](const Pixels& pixels, int y0, int y1) {
        int left = Size;
        int right = -1;
        for (int y = y0; y < y1; ++y) {
            for (int x = 0; x < Size; ++x) {
                if (Sum(pixels.At(x, y)) > 0) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        return right - left + 1;
    };
    const Pixels rest = draw(text, icon);

    ui::TextCommand sameText = text;
    sameText.restSize = text.size;
    sameText.restOutline = text.outline;
    ui::ImageCommand sameIcon = icon;
    sameIcon.restSize = {icon.rect.width, icon.rect.height};
    sameIcon.restOutline = icon.outline;
    EXPECT_TRUE(draw(sameText, sameIcon).data == rest.data);

    ui::TextCommand halfText = sameText;
    halfText.size = text.size / 2;
    halfText.outline = text.outline / 2;
    ui::ImageCommand halfIcon = sameIcon;
    halfIcon.rect = {20, 100, 32, 32};
    halfIcon.outline = icon.outline / 2;
    const Pixels half = draw(halfText, halfIcon);
    EXPECT_NEAR(inkedWidth(half, 15, 85), inkedWidth(rest, 15, 85) / 2.0, 1.5);
    EXPECT_NEAR(inkedWidth(half, 90, Size), inkedWidth(rest, 90, Size) / 2.0, 1.5);
    // Not what the half size makes at rest: the text's rows and the icon's each differ.
    ui::TextCommand halfAtRest = halfText;
    halfAtRest.restSize = halfAtRest.restOutline = 0;
    ui::ImageCommand halfIconAtRest = halfIcon;
    halfIconAtRest.restSize = glm::vec2(0);
    halfIconAtRest.restOutline = 0;
    const Pixels small = draw(halfAtRest, halfIconAtRest);
    auto rows = [](const Pixels& pixels, int y0, int y1) {
        return std::vector<std::uint8_t>(pixels.data.begin() + y0 * Size * 4, pixels.data.begin() + y1 * Size * 4);
    };
    EXPECT_FALSE(rows(half, 15, 85) == rows(small, 15, 85));
    EXPECT_FALSE(rows(half, 90, Size) == rows(small, 90, Size));
}

// The pieces of a line of several colours are drawn layer by layer together, every piece's outline, then every
// lip, then every fill, as the whole line is: where a letter of one piece touches the next piece's, the next one's
// outline does not lie over it.
TEST(Renderer, ALineDrawnInPiecesThatFollowOnIsDrawnAsTheWholeLine) {
    auto renderer = MakeRenderer();
    if (!renderer) {
        GTEST_SKIP() << "no surfaceless EGL here";
    }
    struct Piece {
        std::string text;
        float x;  // as a layout at another size would guess it, which a piece that follows ignores
        glm::vec4 colour;
    };
    const glm::vec4 white{1, 1, 1, 1};
    const glm::vec4 gold{1, 0.8F, 0, 1};
    const glm::vec4 ink{0.29F, 0.14F, 0.22F, 1};
    auto draw = [&](const std::vector<Piece>& pieces, float scale) {
        ui::DrawList list;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            ui::TextCommand text;
            text.origin = {pieces[i].x, 80};
            text.text = pieces[i].text;
            text.font = "Fonts/Dosis-ExtraBold.otf";
            text.size = 21 * scale;
            text.colour = pieces[i].colour;
            text.outline = 2 * scale;
            text.outlineColour = ink;
            text.follows = i > 0;
            if (scale != 1) {
                text.restSize = 21;
                text.restOutline = 2;
            }
            list.commands.push_back({text, 1.0F});
        }
        WorldFrame empty;
        empty.background = {0, 0, 0};
        renderer->Render(empty, list);
        return Pixels{renderer->ReadPixels()};
    };
    // Letters touch at "coins|." and "off|!"; blanks stand between the others.
    auto pieces = [&](glm::vec4 first, glm::vec4 second) {
        return std::vector<Piece>{
            {"coins", 10, first}, {". Tap ", 52, second}, {"him off", 90, first}, {"!", 150, second}};
    };
    for (const float scale : {1.0F, 1.3F}) {
        SCOPED_TRACE(scale);
        const Pixels whole = draw({{"coins. Tap him off!", 10, white}}, scale);
        EXPECT_TRUE(draw(pieces(white, white), scale).data == whole.data);
        // In two colours, the outline stands where the whole line's does, and where the whole line's fill covers
        // a pixel the pieces' fills do: its red, which the outline lacks, stays full. A pixel may differ by one
        // where a glyph of one colour fades out over a glyph of the other.
        const Pixels coloured = draw(pieces(gold, white), scale);
        const glm::ivec3 outline = glm::ivec3(glm::round(glm::vec3(ink) * 255.0F));
        int filled = 0;
        int outlined = 0;
        int wrong = 0;
        for (int y = 40; y < 120; ++y) {
            for (int x = 0; x < Size; ++x) {
                const glm::ivec3 c = whole.At(x, y);
                const glm::ivec3 drawn = coloured.At(x, y);
                if (c == glm::ivec3(255, 255, 255)) {
                    ++filled;
                    wrong += drawn.x >= 254 ? 0 : 1;
                } else if (c == outline) {
                    ++outlined;
                    const glm::ivec3 off = glm::abs(drawn - outline);
                    wrong += std::max({off.x, off.y, off.z}) <= 1 ? 0 : 1;
                }
            }
        }
        EXPECT_GT(filled, 200);
        EXPECT_GT(outlined, 200);
        EXPECT_EQ(wrong, 0);
    }
}

TEST(Renderer, ALineIsDrawnAsWideAsItsLayoutMeasuredIt) {
    auto renderer = MakeRenderer();
    if (!renderer) {
        GTEST_SKIP() << "no surfaceless EGL here";
    }
    // Laid out at 24 and drawn at half of that: the hinted advances at 12 pixels would add up to some four in a
    // hundred less, seven pixels here.
    Diagnostics diagnostics;
    FontMetrics fonts(VENDANGE_TEST_ASSETS, diagnostics);
    const std::string words = "Planters tend the vines. Hire them";
    const float laidOut = fonts.Width("Fonts/Dosis-ExtraBold.otf", 24, words) * 0.5F;
    ui::TextCommand text;
    text.origin = {10, 80};
    text.text = words;
    text.font = "Fonts/Dosis-ExtraBold.otf";
    text.size = 12;
    text.layoutSize = 24;
    ui::DrawList list;
    list.commands.push_back({text, 1.0F});
    WorldFrame empty;
    empty.background = {0, 0, 0};
    renderer->Render(empty, list);
    const Pixels pixels{renderer->ReadPixels()};
    int right = -1;
    for (int y = 50; y < 100; ++y) {
        for (int x = 0; x < Size; ++x) {
            if (Sum(pixels.At(x, y)) > 0) {
                right = std::max(right, x);
            }
        }
    }
    // The last letter's ink ends within a pixel or two of the pen.
    EXPECT_NEAR(static_cast<float>(right + 1), 10 + laidOut, 2.0F);
}

TEST(Renderer, ScreenshotWritesThePngOfTheFrame) {
    auto renderer = MakeRenderer();
    if (!renderer) {
        GTEST_SKIP() << "no surfaceless EGL here";
    }
    Stage stage;
    renderer->Render(stage.frame, {});
    const std::filesystem::path path = std::filesystem::path(testing::TempDir()) / "renderer-screenshot.png";
    renderer->Screenshot(path);
    SDL_Surface* image = IMG_Load(path.string().c_str());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->w, Size);
    EXPECT_EQ(image->h, Size);
    SDL_FreeSurface(image);
    std::filesystem::remove(path);
    EXPECT_THROW(renderer->Screenshot("/nonexistent-folder/x.png"), std::runtime_error);
}

}  // namespace
}  // namespace engine::render
