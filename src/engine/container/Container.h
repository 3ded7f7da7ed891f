#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/assets/TypeRegistry.h"
#include "engine/container/Inject.h"
#include "engine/runtime/Owner.h"

namespace engine {

class Container;
class Scene;
class SceneObject;

/// A wiring mistake: a missing or duplicate binding, a cycle, a null where an instance is needed. The message names
/// the types involved and the chain of consumers that led there. Catchable: a feature may probe for an optional
/// service this way.
class InjectionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Adds bindings to a container. Installers may install others inside their own `InstallBindings`.
class IInstaller {
public:
    virtual ~IInstaller() = default;
    virtual void InstallBindings(Container& container) = 0;
};

/// Called once, after every eager binding of the container has been built, in binding order.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

/// Called when the container goes, in reverse order of building, before any of its instances is destroyed.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

/// Implemented by the component that gives a scene object a context of its own. Injection from outside stops at
/// such an object: `InjectObject` hands the object to it instead, and it decides whether to run now.
class IContextRoot {
public:
    virtual ~IContextRoot() = default;
    /// Called when the enclosing container injects the object that carries this context.
    virtual void OnOuterInjection(Container& enclosing) = 0;
};

struct ContainerOptions {
    std::string name;
    /// Hand-made child containers build nothing at start: their bindings wait for the first request.
    bool ignoreEager = false;
    /// The scene whose objects this container serves, for bindings that make or find components.
    Scene* scene = nullptr;
    /// For a context on a scene object: the object at its root.
    SceneObject* contextObject = nullptr;
    /// Runs in `Start` after the eager bindings are built and before `Initialize`: where a scene injects and wakes
    /// its objects, so that initialisation sees them ready.
    std::function<void(Container&)> injectPhase;
};

namespace detail {

enum class Lifetime { Single, Transient };

/// One binding: how to make the instance, how long it lives, and under which contracts it is found.
struct Binding {
    std::string concrete;  // for messages
    std::optional<std::type_index> concreteType;
    std::string id;
    Lifetime lifetime = Lifetime::Single;
    bool eager = false;
    bool isNull = false;
    bool building = false;
    bool built = false;
    bool component = false;
    /// Bound from a const instance: only those who read it may have it.
    bool readOnly = false;
    std::optional<std::type_index> onlyInto;
    std::size_t order = 0;
    Container* owner = nullptr;
    /// The contracts it is found under, with the cast from the concrete pointer to each.
    std::vector<std::pair<std::type_index, void* (*)(void*)>> contracts;
    std::vector<std::string> contractNames;
    std::function<std::shared_ptr<void>(Container&)> make;  // returns the concrete object
    std::shared_ptr<void> instance;                         // single: the one built
    /// Hooks set from the concrete type: initialisation, disposal and component injection.
    void (*initialize)(void*) = nullptr;
    void (*dispose)(void*) = nullptr;
    void (*inject)(void*, Container&) = nullptr;
};

struct Registration {
    Binding* binding = nullptr;
    void* (*cast)(void*) = nullptr;  // concrete pointer to contract pointer
};

template <class From, class To>
void* Cast(void* p) {
    return static_cast<To*>(static_cast<From*>(p));
}

template <class T>
struct StorageOf {
    using Type = std::remove_cv_t<T>;
};
template <class T>
struct StorageOf<T&> {
    using Type = T*;
};

}  // namespace detail

/// A dependency-injection container: bindings from contracts (types, with an optional identifier) to instances, and
/// the building of those instances through their `ENGINE_INJECT` constructors, dependencies first and parameters in
/// order. Containers nest: a request looks in this container, then its ancestors, never in siblings; an instance is
/// built by the container that holds its binding, so it sees that container's bindings and not the asker's.
///
/// Phases: installers add bindings (`Install`); `Start` builds every eager binding in binding order, injects the
/// context's components, and calls `IInitializable::Initialize` in binding order. An eager binding added after
/// `Start` is built and initialised at once, or, when an installer adds it, as that installer finishes; `Flush`
/// builds whatever else was bound since. The container owns what it built, and
/// destroys it with itself: children first, then its own instances in reverse order of building.
///
///     c.Bind<IWarehouseService, WarehouseService>().AsTransient().NonLazy();
///     c.Bind<EventsService, IEventsService, IAdRevenueEvents>().To<EventsService>().NonLazy();
///     c.Bind<VFXConfig>().FromAsset("Configs/VFXConfig").WhenInjectedInto<VFXService>();
///     c.Bind<float>().WithId("Interval").FromValue(0.2F);
///
/// A binding from a const instance is read only: it serves `const T&` and `const T*` parameters, copies and
/// `Resolve<const T>`; asking for it as a mutable `T` is a wiring mistake.
class Container : public Owner {
public:
    template <class... Contracts>
    class Builder;

    explicit Container(Container* parent = nullptr, ContainerOptions options = {});
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    virtual ~Container();

    Container* Parent() const { return _parent; }
    const std::string& Name() const { return _options.name; }
    Scene* GetScene() const;
    SceneObject* ContextObject() const { return _options.contextObject; }
    bool Started() const { return _started; }

    /// Binds the contracts to one instance. With a single type, `Bind<T>()` binds `T` to itself unless a source
    /// says otherwise; `Bind<I, C>()` is short for `Bind<I>().To<C>()`.
    template <class First, class... Rest>
    auto Bind();

    void Install(IInstaller& installer);
    template <class I, class... A>
    void Install(A&&... args) {
        I installer(std::forward<A>(args)...);
        Install(installer);
    }

    void Start();
    void Flush();

    template <class T>
    T& Resolve(std::string_view id = {});
    /// Null when nothing binds `T`, or when it is bound to null; a read-only one asked for as mutable throws.
    template <class T>
    T* TryResolve(std::string_view id = {});
    template <class T>
    bool HasBinding(std::string_view id = {}) const {
        return FindRegistration(typeid(T), id) != nullptr;
    }

    /// Builds an unbound `T` through its `ENGINE_INJECT` constructor. Each parameter takes the first not yet used
    /// argument that fits it (a derived object fits a base reference); the parameters left are resolved. The caller
    /// owns the result.
    template <class T, class... A>
    std::unique_ptr<T> Instantiate(A&&... args);

    /// Calls `object.*method` with every parameter resolved: how components take their dependencies.
    template <class C, class... P>
    void Call(C& object, void (C::*method)(P...));

    /// Injects every component of the object and its descendants, inactive ones included, stopping at objects that
    /// carry a context of their own (those are injected by theirs).
    void InjectObject(SceneObject& object);

    /// A child container owned by this one, destroyed before it. `C` may be a subclass with fields of its own.
    template <class C = Container, class... A>
    C& CreateChild(ContainerOptions options, A&&... args) {
        auto child = std::make_unique<C>(this, std::move(options), std::forward<A>(args)...);
        C& made = *child;
        _children.push_back(std::move(child));
        return made;
    }
    /// Destroys a child made by `CreateChild` now.
    void DestroyChild(Container& child);

    /// The chain of types being built, innermost last, for messages.
    std::string BuildChain() const;

    // Used by the builder and by resolution; not part of the interface for features.
    detail::Binding& AddBinding(std::vector<std::pair<std::type_index, void* (*)(void*)>> contracts,
                                std::vector<std::string> names);
    void SetBindingId(detail::Binding& binding, std::string id);
    const detail::Registration* FindRegistration(std::type_index type, std::string_view id) const;
    /// Builds or finds the instance bound to the type and id; the type is named only in the error thrown. A read-only
    /// binding serves only a request that will not write.
    void* Produce(const std::type_info& type, std::string_view id, bool allowNull, bool readOnly);
    std::type_index CurrentConsumer() const;
    void SetCast(detail::Binding& binding, std::type_index contract, void* (*cast)(void*));
    void PushConsumer(std::type_index type);
    void PopConsumer();
    void RegisterComponent(detail::Binding& binding, void (*inject)(void*, Container&));

private:
    template <class T>
    friend struct ParameterResolver;

    struct ResolveState {
        std::vector<const detail::Binding*> building;
        std::vector<std::type_index> consumers;
    };

    void* Build(detail::Binding& binding);
    void BuildEager();
    void RunInitialize(std::size_t from);
    /// A binding is entered in the registry once its builder is done with it (at the next call into the
    /// container), so that `WithId` can still change its key.
    void Finalize() const;
    void Adopt(detail::Binding& binding, std::shared_ptr<void> instance);

    Container* _parent;
    ContainerOptions _options;
    std::shared_ptr<ResolveState> _state;
    std::vector<std::unique_ptr<detail::Binding>> _bindings;
    struct KeyHash {
        std::size_t operator()(const std::pair<std::type_index, std::string>& key) const {
            return key.first.hash_code() ^ std::hash<std::string>()(key.second);
        }
    };
    mutable std::unordered_map<std::pair<std::type_index, std::string>, detail::Registration, KeyHash> _registry;
    mutable detail::Binding* _pending = nullptr;
    /// Instances in the order they were built, with their disposal hook.
    struct Owned {
        std::shared_ptr<void> instance;
        void (*dispose)(void*) = nullptr;
    };
    std::vector<Owned> _owned;
    std::vector<std::pair<detail::Binding*, void*>> _toInitialize;
    std::vector<std::unique_ptr<Container>> _children;
    std::size_t _flushed = 0;
    int _installing = 0;  // installers running
    bool _started = false;
    bool _disposing = false;
};

// ---- Parameter resolution ------------------------------------------------------------------------------------------

/// Turns one constructor parameter type into a value, from the container.
template <class P>
struct ParameterResolver {
    using Stored = std::remove_cv_t<P>;
    static Stored Get(Container& c) { return c.Resolve<const Stored>(); }  // a copy leaves the instance as it is
};
template <class T>
struct ParameterResolver<T&> {
    static T& Get(Container& c) {
        if constexpr (std::is_same_v<std::remove_cv_t<T>, Container>) {
            return c;
        } else {
            return c.Resolve<T>();
        }
    }
};
template <class T>
struct ParameterResolver<T*> {
    static T* Get(Container& c) { return static_cast<T*>(c.Produce(typeid(T), {}, true, std::is_const_v<T>)); }
};
template <FixedString Id, class T>
struct ParameterResolver<Named<Id, T>> {
    static Named<Id, T> Get(Container& c) {
        using Bare = std::remove_reference_t<std::remove_pointer_t<T>>;
        // Only a reference or a pointer to a mutable instance may write to it; a copy leaves it as it is.
        constexpr bool reads = std::is_const_v<Bare> || !(std::is_reference_v<T> || std::is_pointer_v<T>);
        void* found = c.Produce(typeid(Bare), Id.View(), std::is_pointer_v<T>, reads);
        if constexpr (std::is_reference_v<T>) {
            return Named<Id, T>(*static_cast<Bare*>(found));
        } else if constexpr (std::is_pointer_v<T>) {
            return Named<Id, T>(static_cast<T>(found));
        } else {
            return Named<Id, T>(*static_cast<Bare*>(found));
        }
    }
};

namespace detail {

/// Whether an extra argument of type `A` (always an lvalue) fits parameter `P`.
template <class P, class A>
constexpr bool Fits() {
    using Arg = std::remove_reference_t<A>;
    if constexpr (std::is_lvalue_reference_v<P>) {
        return std::is_convertible_v<Arg*, std::remove_reference_t<P>*>;
    } else if constexpr (std::is_pointer_v<P>) {
        return std::is_convertible_v<Arg, P> || std::is_convertible_v<Arg*, P>;
    } else if constexpr (IsNamed<P>::value) {
        return false;
    } else {
        return std::is_convertible_v<Arg&, P>;
    }
}

template <class P, class A>
typename StorageOf<P>::Type Store(A& arg) {
    if constexpr (std::is_lvalue_reference_v<P>) {
        return &arg;
    } else if constexpr (std::is_pointer_v<P> && !std::is_convertible_v<A&, P>) {
        return &arg;
    } else {
        return arg;
    }
}

template <class P, std::size_t I, class Tuple, std::size_t N>
bool TakeArgument(Tuple& args, std::array<bool, N>& used, std::optional<typename StorageOf<P>::Type>& out) {
    if constexpr (I == N) {
        return false;
    } else {
        using A = std::tuple_element_t<I, Tuple>;
        if constexpr (Fits<P, A>()) {
            if (!used[I]) {
                used[I] = true;
                out.emplace(Store<P>(std::get<I>(args)));
                return true;
            }
        }
        return TakeArgument<P, I + 1>(args, used, out);
    }
}

/// One parameter: from the extra arguments if one fits and is free, else from the container.
template <class P, class Tuple, std::size_t N>
P Parameter(Container& c, Tuple& args, std::array<bool, N>& used) {
    std::optional<typename StorageOf<P>::Type> taken;
    if (TakeArgument<P, 0>(args, used, taken)) {
        if constexpr (std::is_lvalue_reference_v<P>) {
            return **taken;
        } else {
            return std::move(*taken);
        }
    }
    return ParameterResolver<P>::Get(c);
}

template <class T, class Tuple, std::size_t N, class... P>
T* ConstructWith(Container& c, Tuple& args, std::array<bool, N>& used, std::type_identity<T(P...)>) {
    // Braces: the parameters are resolved left to right, as constructors with side effects need.
    return new T{Parameter<P>(c, args, used)...};
}

template <class T, class... A>
T* Construct(Container& c, A&... args) {
    std::tuple<A&...> tuple(args...);
    std::array<bool, sizeof...(A)> used{};
    if constexpr (HasInjectSignature<T>) {
        return ConstructWith<T>(c, tuple, used, std::type_identity<typename T::InjectSignature>{});
    } else {
        static_assert(sizeof...(A) == 0 && std::is_default_constructible_v<T>,
                      "a type built by the container declares its constructor with ENGINE_INJECT");
        return new T();
    }
}

template <class T>
void InitializeHook(void* p) {
    static_cast<T*>(p)->Initialize();
}
template <class T>
void DisposeHook(void* p) {
    static_cast<T*>(p)->Dispose();
}

}  // namespace detail

// ---- Builder -------------------------------------------------------------------------------------------------------

/// The fluent form of one binding. It is registered when `Bind` is called; each call refines it.
template <class... Contracts>
class Container::Builder {
    using First = std::tuple_element_t<0, std::tuple<Contracts...>>;

public:
    Builder(Container& container, detail::Binding& binding) : _container(container), _binding(binding) {}

    /// Built through the constructor of `C`, which must be each of the contracts.
    template <class C>
    Builder& To() {
        static_assert((std::is_base_of_v<Contracts, C> && ...), "the class must derive from each contract");
        SetConcrete<C>([](Container& c) { return std::shared_ptr<void>(detail::Construct<C>(c), Deleter<C>); });
        return *this;
    }
    /// An instance that someone else owns.
    template <class C>
    Builder& FromInstance(C& instance) {
        SetConcrete<C>([p = &instance](Container&) { return std::shared_ptr<void>(p, [](void*) {}); });
        return *this;
    }
    /// A const instance that someone else owns, bound read only: it is handed out as const, never as mutable.
    template <class C>
    Builder& FromInstance(const C& instance) {
        // The binding keeps the pointer untyped like any other; the read-only mark stops it from being written.
        SetConcrete<C>([p = const_cast<C*>(&instance)](Container&) { return std::shared_ptr<void>(p, [](void*) {}); });
        _binding.readOnly = true;
        return *this;
    }
    /// A temporary would be gone before anyone asked for it.
    template <class C>
    Builder& FromInstance(const C&& instance) = delete;
    /// An instance that the container takes over.
    template <class C>
    Builder& FromOwned(std::unique_ptr<C> instance) {
        auto shared = std::shared_ptr<C>(std::move(instance));
        SetConcrete<C>([shared](Container&) { return std::static_pointer_cast<void>(shared); });
        return *this;
    }
    /// A copy of a value: numbers, texts, lists, callables.
    Builder& FromValue(First value) {
        auto shared = std::make_shared<First>(std::move(value));
        SetConcrete<First>([shared](Container&) { return std::static_pointer_cast<void>(shared); });
        return *this;
    }
    /// Made by a function of the container; the container owns what it returns.
    template <class F>
    Builder& FromMethod(F method) {
        using C = typename std::invoke_result_t<F, Container&>::element_type;
        SetConcrete<C>([method](Container& c) { return std::shared_ptr<void>(method(c).release(), Deleter<C>); });
        return *this;
    }
    /// Made by a factory object built through the container. `F::Create()` returns a `std::unique_ptr`, which the
    /// container then owns, or a `std::shared_ptr`, of which the container holds one share beside the others the
    /// factory handed out (a registry that keeps the object, say).
    template <class F>
    Builder& FromFactory() {
        using Made = decltype(std::declval<F&>().Create());
        using C = typename Made::element_type;
        SetConcrete<C>([](Container& c) {
            std::unique_ptr<F> factory(detail::Construct<F>(c));
            if constexpr (std::is_same_v<Made, std::shared_ptr<C>>) {
                return std::static_pointer_cast<void>(factory->Create());
            } else {
                return std::shared_ptr<void>(factory->Create().release(), Deleter<C>);
            }
        });
        return *this;
    }
    /// Explicitly nothing: `T*` parameters receive null; `T&` parameters are an error.
    Builder& FromNull() {
        _binding.isNull = true;
        _binding.readOnly = false;
        _binding.make = [](Container&) { return std::shared_ptr<void>(); };
        return *this;
    }
    /// From a sub-container: `install` fills it when this binding is first built; its eager bindings are built
    /// then, and the first contract is resolved from it.
    Builder& FromSubContainer(std::function<void(Container&)> install) {
        SetConcrete<First>([install = std::move(install)](Container& c) {
            // The sub-container is owned with the instance it exposes, so it goes when that instance would: in
            // reverse order of building, after whatever was built on top of it.
            auto sub =
                std::make_shared<Container>(&c, ContainerOptions{.name = TypeNameOf(typeid(First)) + " sub-container",
                                                                 .scene = c.GetScene(),
                                                                 .contextObject = c.ContextObject()});
            install(*sub);
            sub->Start();
            First* exposed = &sub->Resolve<First>();
            return std::shared_ptr<void>(exposed, [sub](void*) mutable { sub.reset(); });
        });
        // The sub-container initialises and disposes what it built.
        _binding.initialize = nullptr;
        _binding.dispose = nullptr;
        return *this;
    }
    /// A configuration asset loaded by resource path; the asset store owns it. The first contract is the asset's
    /// own type; the others are interfaces it implements.
    Builder& FromAsset(std::string path);
    /// A new component of type `C` on a new scene object of the container's scene, injected from the container.
    template <class C>
    Builder& FromNewComponentOnNewObject(std::string objectName = {});
    /// The first `C` among the objects of the container's context (its scene, or the object it sits on),
    /// inactive ones included.
    template <class C = First>
    Builder& FromComponentInHierarchy();
    /// The `C` on the root of a new copy of the template asset at `path`, made at the root of the container's
    /// scene and injected from the container (a context on the copy becomes the container's child) before it wakes.
    /// The copy belongs to the scene; a single binding makes one, a transient one a copy a request.
    template <class C = First>
    Builder& FromComponentOnTemplateRoot(std::string path);

    Builder& WithId(std::string id) {
        _container.SetBindingId(_binding, std::move(id));
        return *this;
    }
    /// One instance for everyone (the default).
    Builder& AsSingle() {
        _binding.lifetime = detail::Lifetime::Single;
        return *this;
    }
    /// A new instance for every request; the container owns each.
    Builder& AsTransient() {
        _binding.lifetime = detail::Lifetime::Transient;
        return *this;
    }
    /// Built at start. On a container that has started, built at once, unless an installer is running (then when
    /// it is done, so that the bindings after this one can serve it); that makes `NonLazy` the last call of such a
    /// chain. With `AsTransient`, one instance is made then, and more on request.
    Builder& NonLazy() {
        _binding.eager = true;
        if (_container._started && _container._installing == 0) {
            _container.Flush();
        }
        return *this;
    }
    /// Only the given consumer may receive this binding; to others it does not exist.
    template <class Consumer>
    Builder& WhenInjectedInto() {
        _binding.onlyInto = std::type_index(typeid(Consumer));
        return *this;
    }

private:
    template <class C>
    static void Deleter(void* p) {
        delete static_cast<C*>(p);
    }

    template <class C>
    void SetConcrete(std::function<std::shared_ptr<void>(Container&)> make) {
        static_assert((std::is_convertible_v<C*, Contracts*> && ...), "the instance must be each of the contracts");
        _binding.concrete = TypeNameOf(typeid(C));
        _binding.concreteType = std::type_index(typeid(C));
        _binding.make = std::move(make);
        _binding.isNull = false;
        _binding.readOnly = false;
        _binding.initialize = nullptr;
        _binding.dispose = nullptr;
        if constexpr (std::is_base_of_v<IInitializable, C>) {
            _binding.initialize = &detail::InitializeHook<C>;
        }
        if constexpr (std::is_base_of_v<IDisposable, C>) {
            _binding.dispose = &detail::DisposeHook<C>;
        }
        SetCasts<C>();
    }

    template <class C>
    void SetCasts();

    Container& _container;
    detail::Binding& _binding;
};

}  // namespace engine

#include "engine/container/ContainerImpl.h"
