/*
 * Hands the fields of the model types to a Fields visitor, each under its member's name.
 */
#include "engine/render/Model.h"

#include "engine/assets/GlmFields.h"

namespace engine::render {

void Ring::Describe(Fields& f) {
    f("radius", radius);
    f("y", y);
    f("colour", colour);
    f("brightness", brightness);
}

void Repeat::Describe(Fields& f) {
    f("count", count);
    f("offset", offset);
    f("rotation", rotation);
    f("jitter", jitter);
    f("turnJitter", turnJitter);
    f("scaleJitter", scaleJitter);
}

void Shape::Describe(Fields& f) {
    f("kind", kind);
    f("position", position);
    f("rotation", rotation);
    f("scale", scale);
    f("colour", colour);
    f("brightness", brightness);
    f("vary", vary);
    f("size", size);
    f("radius", radius);
    f("height", height);
    f("segments", segments);
    f("rings", rings);
    f("detail", detail);
    f("squash", squash);
    f("points", points);
    f("depth", depth);
    f("profile", profile);
    f("stave", stave);
    f("phase", phase);
    // This is only a path, resolved through the lookup while BuildMesh runs, whereas `shapes`
    // holds a group's children directly.
    f("model", model);
    f("shapes", shapes);
    f("repeat", repeat);
}

void Part::Describe(Fields& f) {
    f("name", name);
    // The parent is given by name, and BuildMesh searches only the parts before this one, so the
    // order of a model's `parts` matters.
    f("parent", parent);
    f("position", position);
    f("rotation", rotation);
    f("scale", scale);
    f("shapes", shapes);
}

void Model::Describe(Fields& f) {
    Asset::Describe(f);
    f("shapes", shapes);
    f("parts", parts);
}

}  // namespace engine::render
