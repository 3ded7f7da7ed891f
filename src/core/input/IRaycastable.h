#pragma once

namespace core::input {

/// Marks a component whose object can be tapped in the world. A collider's object is tappable when one of its
/// components carries this mark; a collider without it hides whatever lies behind.
class IRaycastable {
public:
    virtual ~IRaycastable() = default;
};

}  // namespace core::input
