/*
 * Sets a component's reference field by posing as the reader that a scene file is loaded with.
 * Into passes an Aim to the component's Describe, which reports its fields by name, and the
 * reference with the wanted name is assigned.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace sets_test {

/// Aims one reference field of a component at another component, as a scene file would.
class Aim : public engine::UniformFields<Aim> {
public:
    Aim(std::string_view name, engine::Component& target) : _name(name), _target(target) {}
    static void Into(engine::Component& component, std::string_view name, engine::Component& target) {
        Aim aim(name, target);
        component.Describe(aim);
    }
    bool Reading() const override { return true; }
    // Objects and arrays are reported as absent, so nested fields are not entered.
    bool BeginObject(std::string_view) override { return false; }
    void EndObject() override {}
    int BeginArray(std::string_view, int) override { return -1; }
    void EndArray() override {}
    std::vector<std::string> Keys() override { return {}; }
    void TypeName(std::string&) override {}
    // Other references are left alone. A name that matches none assigns nothing and raises no
    // failure here.
    void Reference(std::string_view name, engine::IReference& reference) override {
        if (name == _name) {
            EXPECT_TRUE(reference.Assign(&_target.Object(), &_target)) << name;
        }
    }
    // Plain values keep what the component already had.
    template <class T>
    void Take(std::string_view, T&) {}

private:
    std::string_view _name;
    engine::Component& _target;
};

}  // namespace sets_test
