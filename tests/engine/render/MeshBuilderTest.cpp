/*
 * Builds small models in memory and checks the triangles that come out: their counts, normals,
 * bounds, colours, part ranges and error messages. Vertices are unshared, three to a triangle, so
 * tests walk the arrays in fixed strides. Solid shapes and ground shapes land in separate arrays,
 * and named parts are consecutive runs of the solid one.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>

#include "engine/render/Mesh.h"
#include "engine/render/Model.h"

namespace engine::render {
namespace {

// Sets only the kind; the other fields keep their defaults, which several counts and bounds below
// rely on.
Shape Make(std::string kind) {
    Shape shape;
    shape.kind = std::move(kind);
    return shape;
}

// Undoes the scale of 127 the normals are stored with. The result is only near unit length, which
// is enough for testing a sign.
glm::vec3 NormalOf(const MeshVertex& v) { return glm::vec3(v.normal) / 127.0F; }

TEST(MeshBuilder, TriangleCountsOfEachPrimitive) {
    struct Case {
        const char* kind;
        int solid;
        int ground;
    };
    // Lathes drop the triangles that collapse at their poles.
    const Case cases[] = {{"box", 12, 0},    {"prism", 8, 0},      {"cylinder", 32, 0}, {"cone", 16, 0},
                          {"sphere", 42, 0}, {"icosphere", 80, 0}, {"flat", 0, 18},     {"patch", 0, 14}};
    // Counts are in triangles and the arrays hold vertices, hence the factor of three. With eight
    // segments a cylinder has 16 side triangles and 8 in each cap, 32 in all; a prism on three
    // points has two caps of one and three sides of two, 8 in all.
    for (const Case& c : cases) {
        Model model;
        Shape shape = Make(c.kind);
        shape.segments = c.kind == std::string("sphere") ? 7 : 8;
        shape.points = {{-1, 0}, {1, 0}, {0, 1}};
        shape.radius = 0.2F;  // below half the flat's side, so no corner point repeats
        model.shapes.push_back(shape);
        const Mesh mesh = BuildMesh(model, {});
        EXPECT_EQ(mesh.solid.size(), static_cast<std::size_t>(c.solid) * 3) << c.kind;
        EXPECT_EQ(mesh.ground.size(), static_cast<std::size_t>(c.ground) * 3) << c.kind;
    }
}

TEST(MeshBuilder, NormalsAreFlatAndPointOutwardEvenWhenMirrored) {
    // A negative scale on one axis reverses the winding, so normals taken from the corners would
    // point inward unless the builder makes up for it.
    for (const glm::vec3 scale : {glm::vec3(1.0F), glm::vec3(-1.0F, 1.0F, 1.0F)}) {
        for (const char* kind : {"box", "cylinder", "sphere", "icosphere"}) {
            Model model;
            Shape shape = Make(kind);
            shape.scale = scale;
            shape.position = {5, 0, -3};
            model.shapes.push_back(shape);
            const Mesh mesh = BuildMesh(model, {});
            // An empty mesh would skip the loop below and pass without checking anything.
            ASSERT_FALSE(mesh.solid.empty());
            const glm::vec3 centre = (mesh.bounds.min + mesh.bounds.max) / 2.0F;
            for (std::size_t i = 0; i < mesh.solid.size(); i += 3) {
                const glm::vec3 n = NormalOf(mesh.solid[i]);
                EXPECT_EQ(mesh.solid[i].normal, mesh.solid[i + 1].normal);
                EXPECT_EQ(mesh.solid[i].normal, mesh.solid[i + 2].normal);
                const glm::vec3 face =
                    (mesh.solid[i].position + mesh.solid[i + 1].position + mesh.solid[i + 2].position) / 3.0F;
                // These four kinds are convex, so an outward normal always leans away from the
                // middle of the bounds. The middle is used because the shape stands away from the
                // origin.
                EXPECT_GT(glm::dot(n, face - centre), 0.0F) << kind << " mirrored " << (scale.x < 0);
            }
        }
    }
}

TEST(MeshBuilder, BoxStandsOnItsBaseAtItsPosition) {
    Model model;
    Shape box = Make("box");
    box.size = {2, 3, 4};
    box.position = {10, 1, 0};
    model.shapes.push_back(box);
    const Mesh mesh = BuildMesh(model, {});
    // The position is the middle of the base: x is 10 plus or minus 1, z is 0 plus or minus 2, and
    // y rises from 1 to 4.
    EXPECT_EQ(mesh.bounds.min, glm::vec3(9, 1, -2));
    EXPECT_EQ(mesh.bounds.max, glm::vec3(11, 4, 2));
}

TEST(MeshBuilder, RepeatsMakeGridsFromThePositionAndVaryEachCopy) {
    Model model;
    Shape box = Make("box");
    box.position = {100, 0, 0};
    box.colour = "808080";
    box.vary = 0.08F;
    // Three steps along x times two along z make six copies, the first at the position itself.
    box.repeat = {{3, {2, 0, 0}}, {2, {0, 0, 5}}};
    model.shapes.push_back(box);
    const Mesh mesh = BuildMesh(model, {});
    ASSERT_EQ(mesh.solid.size(), 6U * 36U);
    std::set<std::pair<float, float>> centres;
    std::set<int> greys;
    // Each copy is a run of 36 vertices, 12 triangles of a box, so a stride of 36 visits one copy
    // at a time.
    for (std::size_t i = 0; i < mesh.solid.size(); i += 36) {
        Bounds b;
        for (std::size_t k = i; k < i + 36; ++k) {
            b.Add(mesh.solid[k].position);
        }
        centres.insert({(b.min.x + b.max.x) / 2, (b.min.z + b.max.z) / 2});
        const int grey = mesh.solid[i].colour.x;
        // Hex 80 is 128, and 8 percent of it is 10.24; the extra 1 leaves room for rounding.
        EXPECT_NEAR(grey, 128, 128 * 0.08 + 1);
        greys.insert(grey);
    }
    const std::set<std::pair<float, float>> expected{{100, 0}, {102, 0}, {104, 0}, {100, 5}, {102, 5}, {104, 5}};
    EXPECT_EQ(centres, expected);
    EXPECT_GT(greys.size(), 1U);
    const Mesh again = BuildMesh(model, {});
    // The variation repeats from build to build, so the same model gets the same colours.
    EXPECT_EQ(again.solid[0].colour, mesh.solid[0].colour);
}

TEST(MeshBuilder, NamedPartsKeepTheirTrianglesAndPoses) {
    Model model;
    model.shapes.push_back(Make("box"));
    Part wheel;
    wheel.name = "Wheel";
    wheel.position = {1, 0.5F, 0};
    wheel.shapes.push_back(Make("cylinder"));
    Part hub;
    hub.name = "Hub";
    hub.parent = "Wheel";
    hub.position = {0, 0, 0.5F};
    hub.shapes.push_back(Make("box"));
    // The wheel goes first because a part can only name an earlier part as its parent.
    model.parts = {wheel, hub};
    const Mesh mesh = BuildMesh(model, {});
    // Index 0 holds the model's own shapes, so named parts count from 1. The runs follow on: 0 to
    // 36 for the box, 36 to 132 for the wheel, 132 to 168 for the hub.
    ASSERT_EQ(mesh.parts.size(), 3U);
    EXPECT_EQ(mesh.PartIndex("Wheel"), 1);
    EXPECT_EQ(mesh.PartIndex("Hub"), 2);
    EXPECT_EQ(mesh.PartIndex("Door"), -1);
    EXPECT_EQ(mesh.parts[0].count, 36);
    EXPECT_EQ(mesh.parts[1].first, 36);
    EXPECT_EQ(mesh.parts[1].count, 32 * 3);
    EXPECT_EQ(mesh.parts[2].parent, 1);
    EXPECT_EQ(mesh.parts[2].first + mesh.parts[2].count, static_cast<int>(mesh.solid.size()));
    // Part triangles are built about the part's own origin; its pose places it.
    EXPECT_EQ(glm::vec3(mesh.RestPoses()[2][3]), glm::vec3(1, 0.5F, 0.5F));
    EXPECT_FLOAT_EQ(mesh.bounds.max.z, 1.0F);
}

TEST(MeshBuilder, NestedModelsComeByPath) {
    Model leaf;
    leaf.shapes.push_back(Make("box"));
    Model tree;
    Shape nested = Make("model");
    nested.model = "Models/Leaf";
    // The repeat copies the whole nested model, so four leaves of one box each give 144 vertices.
    nested.repeat = {{4, {3, 0, 0}}};
    tree.shapes.push_back(nested);
    const ModelLookup lookup = [&](std::string_view path) { return path == "Models/Leaf" ? &leaf : nullptr; };
    EXPECT_EQ(BuildMesh(tree, lookup).solid.size(), 4U * 36U);
}

TEST(MeshBuilder, ContentFaultsNameTheShape) {
    // Returns the text of the error, or a plain phrase when nothing is thrown, so that a missing
    // fault fails the search below and shows up in the output.
    auto message = [](const Model& model, const ModelLookup& lookup = {}) {
        try {
            BuildMesh(model, lookup);
        } catch (const std::runtime_error& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    Model unknown;
    // The good box comes first so that the message has to name index 1, counted from zero.
    unknown.shapes = {Make("box"), Make("pyramid")};
    EXPECT_NE(message(unknown).find("shapes/1: unknown shape kind \"pyramid\""), std::string::npos) << message(unknown);

    Model badColour;
    badColour.shapes.push_back(Make("box"));
    badColour.shapes[0].colour = "green";
    EXPECT_NE(message(badColour).find("shapes/0: not a colour"), std::string::npos) << message(badColour);

    Model missing;
    // No lookup is passed here, and the fault still names the path that was asked for.
    missing.shapes.push_back(Make("model"));
    missing.shapes[0].model = "Models/Nowhere";
    EXPECT_NE(message(missing).find("no model \"Models/Nowhere\""), std::string::npos);

    Model itself;
    itself.shapes.push_back(Make("model"));
    itself.shapes[0].model = "Models/Self";
    // The lookup answers any path with the model itself, so only the depth limit ends the nesting.
    EXPECT_NE(message(itself, [&](std::string_view) { return &itself; }).find("nest too deep"), std::string::npos);

    Model orphan;
    Part part;
    part.name = "Lid";
    part.parent = "Barrel";
    orphan.parts.push_back(part);
    EXPECT_NE(message(orphan).find("parts/0: no earlier part \"Barrel\""), std::string::npos);
}

}  // namespace
}  // namespace engine::render
