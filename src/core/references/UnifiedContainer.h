#pragma once

#include <string>

#include "engine/assets/AssetRef.h"
#include "engine/assets/Fields.h"

namespace core::references {

/// What configuration stores for a setting that names an object by what it can do rather than by its class: a
/// plain reference to another asset, by resource path. `ResultType` is kept for the editor and never read.
class IUnifiedContainerBase {
public:
    virtual ~IUnifiedContainerBase() = default;

    void Describe(engine::Fields& f) {
        f("ObjectField", ObjectField);
        f("ResultType", ResultType);
    }

    engine::AssetRef<engine::Asset> ObjectField;
    std::string ResultType;
};

/// The typed view of such a setting: `Result` is the referenced object as a `TResult`, or null when the reference
/// is empty or the object cannot do it. A null outcome is tried again on the next read; a found one is kept.
/// Subclasses with an object that is not itself the `TResult` (a template and the layout at its root) say where
/// to look through `Find`.
template <class TResult>
class IUnifiedContainer : public IUnifiedContainerBase {
public:
    TResult* Result() {
        if (_result == nullptr) {
            _result = Find(ObjectField.Get());
        }
        return _result;
    }

protected:
    virtual TResult* Find(engine::Asset* object) { return dynamic_cast<TResult*>(object); }

private:
    TResult* _result = nullptr;
};

}  // namespace core::references
