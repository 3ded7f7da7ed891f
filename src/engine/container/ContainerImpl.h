/*
 * Turns the container's typed calls into work on type-erased bindings keyed by `typeid`. Binding
 * records the contracts and returns a builder, whose `From...` methods hand `SetConcrete` a lambda
 * that finds or makes the instance through the container it is given. Resolving goes through
 * `Produce` and casts its untyped pointer back to the type asked for. `Instantiate` and `Call`
 * mark the consumer for as long as they resolve parameters.
 */
#pragma once
// Template bodies of Container.h; include that header, not this one.

#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneTemplate.h"

namespace engine {

template <class First, class... Rest>
auto Container::Bind() {
    // A single extra type that derives from `First` is the class to build, not a second contract:
    // with `Ship` deriving from `IShip`, `Bind<IShip, Ship>()` records `IShip` alone, while
    // `Bind<Ship, IShip>()` takes the other branch and records both.
    if constexpr (sizeof...(Rest) == 1 && (!std::is_base_of_v<Rest, First> && ...) &&
                  (std::is_base_of_v<First, Rest> && ...)) {
        // Bind<I, C>(): interface to class.
        detail::Binding& binding = AddBinding({{typeid(First), nullptr}}, {TypeNameOf(typeid(First))});
        Builder<First> builder(*this, binding);
        (builder.template To<Rest>(), ...);
        return builder;
    } else {
        detail::Binding& binding = AddBinding({{typeid(First), nullptr}, {typeid(Rest), nullptr}...},
                                              {TypeNameOf(typeid(First)), TypeNameOf(typeid(Rest))...});
        Builder<First, Rest...> builder(*this, binding);
        // An empty `Rest` passes the fold, so a plain `Bind<Ship>()` gets this default too.
        if constexpr (std::is_class_v<First> && !std::is_abstract_v<First> && (std::is_base_of_v<Rest, First> && ...)) {
            // A class with neither an inject signature nor a default constructor is still bound,
            // but gets no default source here.
            if constexpr (detail::HasInjectSignature<First> || std::is_default_constructible_v<First>) {
                builder.template To<First>();  // a class bound to itself until a source says otherwise
            }
        }
        return builder;
    }
}

template <class T>
T& Container::Resolve(std::string_view id) {
    // `typeid` drops a top-level const, so `const T` and `T` share one key and constness travels
    // as its own argument. The cast from void adjusts nothing: the pointer must already address
    // the `T` part of the object.
    return *static_cast<T*>(Produce(typeid(T), id, false, std::is_const_v<T>));
}

template <class T>
T* Container::TryResolve(std::string_view id) {
    // Only a missing registration becomes null here; an exception from `Produce` still reaches the
    // caller.
    if (!FindRegistration(typeid(T), id)) {
        return nullptr;
    }
    return static_cast<T*>(Produce(typeid(T), id, true, std::is_const_v<T>));
}

template <class T, class... A>
std::unique_ptr<T> Container::Instantiate(A&&... args) {
    PushConsumer(typeid(T));
    // Popping in a destructor undoes the push even when construction throws.
    struct Pop {
        Container& c;
        ~Pop() { c.PopConsumer(); }
    } pop{*this};
    return std::unique_ptr<T>(detail::Construct<T>(*this, args...));
}

template <class C, class... P>
void Container::Call(C& object, void (C::*method)(P...)) {
    PushConsumer(typeid(C));
    struct Pop {
        Container& c;
        ~Pop() { c.PopConsumer(); }
    } pop{*this};
    std::tuple<> none;
    std::array<bool, 0> used{};
    // A braced temporary keeps the left-to-right order of resolution.
    std::apply([&](auto&&... values) { (object.*method)(std::forward<decltype(values)>(values)...); },
               std::tuple<P...>{detail::Parameter<P>(*this, none, used)...});
}

// Registers one cast per contract, because a base can sit at a different address from its `C`, as
// a second base does under multiple inheritance.
template <class... Contracts>
template <class C>
void Container::Builder<Contracts...>::SetCasts() {
    (_container.SetCast(_binding, typeid(Contracts), &detail::Cast<C, Contracts>), ...);
}

template <class... Contracts>
Container::Builder<Contracts...>& Container::Builder<Contracts...>::FromAsset(std::string path) {
    SetConcrete<First>([path = std::move(path)](Container& c) {
        First* asset = c.Resolve<Assets>().Load<First>(path);
        if (!asset) {
            throw InjectionError("no " + TypeNameOf(typeid(First)) + " asset at \"" + path + "\"");
        }
        // The deleter does nothing: dropping this handle leaves the asset alone.
        return std::shared_ptr<void>(asset, [](void*) {});
    });
    return *this;
}

template <class... Contracts>
template <class C>
Container::Builder<Contracts...>& Container::Builder<Contracts...>::FromNewComponentOnNewObject(std::string name) {
    SetConcrete<C>([name = std::move(name)](Container& c) {
        Scene* scene = c.GetScene();
        if (!scene) {
            throw InjectionError("a new " + TypeNameOf(typeid(C)) + " needs a container with a scene");
        }
        SceneObject& object = scene->CreateObject(name.empty() ? TypeNameOf(typeid(C)) : name);
        C& component = object.AddComponent<C>();
        return std::shared_ptr<void>(&component, [](void*) {});
    });
    // The lambda remembers `C` for a caller holding only a void pointer, so that pointer has to be
    // the address of the `C` itself, not of a contract base.
    _container.RegisterComponent(_binding, [](void* p, Container& c) { static_cast<C*>(p)->Inject(c); });
    return *this;
}

template <class... Contracts>
template <class C>
Container::Builder<Contracts...>& Container::Builder<Contracts...>::FromComponentInHierarchy() {
    SetConcrete<C>([](Container& c) {
        C* found = nullptr;
        // A context object confines the search to its own hierarchy: if nothing is found there,
        // the scene is not tried and the lambda throws.
        if (SceneObject* root = c.ContextObject()) {
            found = root->GetComponentInChildren<C>(true);
        } else if (Scene* scene = c.GetScene()) {
            for (SceneObject* object : scene->Roots()) {
                if ((found = object->GetComponentInChildren<C>(true))) {
                    break;
                }
            }
        }
        if (!found) {
            throw InjectionError("no " + TypeNameOf(typeid(C)) + " among the objects of " + c.Name());
        }
        return std::shared_ptr<void>(found, [](void*) {});
    });
    return *this;
}

template <class... Contracts>
template <class C>
Container::Builder<Contracts...>& Container::Builder<Contracts...>::FromComponentOnTemplateRoot(std::string path) {
    SetConcrete<C>([path = std::move(path)](Container& c) {
        Scene* scene = c.GetScene();
        if (!scene) {
            throw InjectionError("a copy of \"" + path + "\" needs a container with a scene");
        }
        const auto* source = c.Resolve<Assets>().Load<SceneTemplate>(path);
        if (!source) {
            throw InjectionError("no template at \"" + path + "\" for " + TypeNameOf(typeid(C)));
        }
        SceneObject& root = scene->Instantiate(*source, nullptr, c);
        C* found = root.GetComponent<C>();
        if (!found) {
            // The copy already exists by now, so it is destroyed before the throw; otherwise each
            // failed attempt would leave one behind. Only the root counts, not a `C` on a child.
            root.Destroy();
            throw InjectionError("the root of \"" + path + "\" has no " + TypeNameOf(typeid(C)));
        }
        return std::shared_ptr<void>(found, [](void*) {});
    });
    return *this;
}

}  // namespace engine
