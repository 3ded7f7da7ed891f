/*
 * Stores bindings, finds them by type and identifier, builds their instances and runs their
 * lifecycle. A new binding stays pending until `Finalize` enters it in the registry; `Produce`
 * then looks it up through the ancestors and has the owning container `Build` it. `Build` records
 * the instance through `Adopt`, which injects components and runs or queues initialisation.
 * `Start` and `Flush` drive the same path for eager bindings. A parent and its children share one
 * resolve state, so cycles and consumers are tracked across the whole tree.
 */
#include "engine/container/Container.h"

#include <algorithm>

namespace engine {

namespace {

std::string DescribeKey(const std::string& typeName, std::string_view id) {
    return id.empty() ? typeName : typeName + " with id \"" + std::string(id) + "\"";
}

}  // namespace

Container::Container(Container* parent, ContainerOptions options)
    : _parent(parent),
      _options(std::move(options)),
      _state(parent ? parent->_state : std::make_shared<ResolveState>()) {
    if (_options.name.empty()) {
        _options.name = parent ? parent->Name() + " child" : "container";
    }
}

Container::~Container() {
    _disposing = true;
    // Children first, the newest first.
    while (!_children.empty()) {
        _children.pop_back();
    }
    // Disposal is a full pass of its own, so a `Dispose` can still reach instances whose turn has
    // already come.
    for (auto it = _owned.rbegin(); it != _owned.rend(); ++it) {
        if (it->dispose && it->instance) {
            it->dispose(it->instance.get());
        }
    }
    // The bindings only share what the owned list holds; let go of theirs so that the list decides the order.
    for (auto& binding : _bindings) {
        binding->instance.reset();
    }
    // Popped one by one because a vector does not promise to destroy its elements from last to
    // first.
    while (!_owned.empty()) {
        _owned.pop_back();
    }
}

Scene* Container::GetScene() const {
    for (const Container* c = this; c; c = c->_parent) {
        if (c->_options.scene) {
            return c->_options.scene;
        }
    }
    return nullptr;
}

// Closes the previous binding and opens a new one, so at most one is pending in a container.
// `names` needs at least one entry, since the first stands for the concrete type until a source is
// set. The binding lives on the heap, which keeps the returned reference valid as `_bindings`
// grows.
detail::Binding& Container::AddBinding(std::vector<std::pair<std::type_index, void* (*)(void*)>> contracts,
                                       std::vector<std::string> names) {
    Finalize();
    auto binding = std::make_unique<detail::Binding>();
    binding->owner = this;
    // The position in `_bindings`, by which `RunInitialize` sorts later.
    binding->order = _bindings.size();
    binding->concrete = names.front();
    binding->contracts = std::move(contracts);
    binding->contractNames = std::move(names);
    _pending = binding.get();
    _bindings.push_back(std::move(binding));
    return *_pending;
}

void Container::Finalize() const {
    // Cleared before the checks, so a duplicate is reported once and not again at each later call.
    detail::Binding* binding = std::exchange(_pending, nullptr);
    if (!binding) {
        return;
    }
    for (std::size_t i = 0; i < binding->contracts.size(); ++i) {
        // Type and identifier form the key together: a `float` with id "Interval" and one without
        // an id can stand side by side.
        auto key = std::make_pair(binding->contracts[i].first, binding->id);
        if (_registry.contains(key)) {
            throw InjectionError("duplicate binding of " + DescribeKey(binding->contractNames[i], binding->id) +
                                 " in " + Name());
        }
        _registry.emplace(std::move(key), detail::Registration{binding, binding->contracts[i].second});
    }
}

void Container::SetBindingId(detail::Binding& binding, std::string id) {
    // The registry holds its own copy of the identifier in its key, so a change after entry would
    // leave the binding under the old one.
    if (&binding != _pending) {
        throw InjectionError("the identifier of " + binding.concrete + " is set after its binding was entered");
    }
    binding.id = std::move(id);
}

// Works before and after the binding is entered: `Finalize` copies casts from the contract list,
// and entries already in the registry hold copies that must be changed too.
void Container::SetCast(detail::Binding& binding, std::type_index contract, void* (*cast)(void*)) {
    for (auto& [type, existing] : binding.contracts) {
        if (type == contract) {
            existing = cast;
        }
    }
    for (auto& [key, registration] : _registry) {
        if (registration.binding == &binding && key.first == contract) {
            registration.cast = cast;
        }
    }
}

void Container::RegisterComponent(detail::Binding& binding, void (*inject)(void*, Container&)) {
    binding.component = true;
    binding.inject = inject;
}

const detail::Registration* Container::FindRegistration(std::type_index type, std::string_view id) const {
    // Pending bindings are entered along the whole chain first, so the search sees the newest
    // ones. A duplicate in an ancestor may therefore throw from a lookup made here.
    for (const Container* c = this; c; c = c->_parent) {
        c->Finalize();
    }
    const auto key = std::make_pair(type, std::string(id));
    for (const Container* c = this; c; c = c->_parent) {
        auto found = c->_registry.find(key);
        if (found == c->_registry.end()) {
            continue;
        }
        const detail::Binding& binding = *found->second.binding;
        // Only the innermost consumer counts. If B is being built for A, a binding reserved for A
        // is passed over when B asks, and the search goes on in the parent.
        if (binding.onlyInto && (_state->consumers.empty() || _state->consumers.back() != *binding.onlyInto)) {
            continue;  // reserved for another consumer: to this one it does not exist
        }
        return &found->second;
    }
    return nullptr;
}

void Container::PushConsumer(std::type_index type) { _state->consumers.push_back(type); }

void Container::PopConsumer() { _state->consumers.pop_back(); }

// `void` stands for a request made while nothing is being built.
std::type_index Container::CurrentConsumer() const {
    return _state->consumers.empty() ? std::type_index(typeid(void)) : _state->consumers.back();
}

std::string Container::BuildChain() const {
    std::string chain;
    for (auto it = _state->building.rbegin(); it != _state->building.rend(); ++it) {
        chain += " <- " + (*it)->concrete;
    }
    return chain;
}

void* Container::Produce(const std::type_info& type, std::string_view id, bool allowNull, bool readOnly) {
    const detail::Registration* registration = FindRegistration(type, id);
    if (!registration) {
        // `BuildChain` returns " <- B <- A" with the newest first; dropping three characters
        // leaves " B <- A" to follow "needed by".
        throw InjectionError("no binding for " + DescribeKey(TypeNameOf(type), id) + " in " + Name() +
                             (BuildChain().empty() ? "" : ", needed by" + BuildChain().substr(3)));
    }
    detail::Binding& binding = *registration->binding;
    if (binding.isNull) {
        if (allowNull) {
            return nullptr;
        }
        throw InjectionError(DescribeKey(TypeNameOf(type), id) + " is bound to null" +
                             (BuildChain().empty() ? "" : ", needed by" + BuildChain().substr(3)));
    }
    if (binding.readOnly && !readOnly) {
        throw InjectionError(DescribeKey(TypeNameOf(type), id) + " is bound read only and asked for as mutable" +
                             (BuildChain().empty() ? "" : ", needed by" + BuildChain().substr(3)));
    }
    void* concrete = binding.owner->Build(binding);
    // A base class may sit at another address inside the object, and a `void*` cannot adjust
    // itself, so the stored cast does it.
    return registration->cast ? registration->cast(concrete) : concrete;
}

void* Container::Build(detail::Binding& binding) {
    // Tests the flag and not the pointer, so a source that returned null is not run again.
    if (binding.lifetime == detail::Lifetime::Single && binding.built) {
        return binding.instance.get();
    }
    if (!binding.make) {
        throw InjectionError("the binding of " + binding.concrete + " in " + Name() + " has no source");
    }
    if (binding.building) {
        // Walks back to the first occurrence and stops there. If A needs B and B needs A, the text
        // is "A <- B <- A", without the consumers outside the loop.
        std::string cycle = binding.concrete;
        for (auto it = _state->building.rbegin(); it != _state->building.rend(); ++it) {
            cycle += " <- " + (*it)->concrete;
            if (*it == &binding) {
                break;
            }
        }
        throw InjectionError("dependency cycle: " + cycle);
    }
    binding.building = true;
    _state->building.push_back(&binding);
    if (binding.concreteType) {
        PushConsumer(*binding.concreteType);
    }
    // Restores the shared stacks even when `make` throws; otherwise the next request for this
    // binding would be taken for a cycle. It runs after `Adopt`, so component injection still sees
    // this binding as the consumer.
    struct Unwind {
        Container& c;
        detail::Binding& b;
        ~Unwind() {
            b.building = false;
            c._state->building.pop_back();
            if (b.concreteType) {
                c.PopConsumer();
            }
        }
    } unwind{*this, binding};

    std::shared_ptr<void> instance = binding.make(*this);
    void* raw = instance.get();
    // Recorded before `Adopt`, so whatever is built during component injection can ask for this
    // single instance and get it instead of a cycle error.
    if (binding.lifetime == detail::Lifetime::Single) {
        binding.instance = instance;
        binding.built = true;
    }
    Adopt(binding, std::move(instance));
    return raw;
}

void Container::Adopt(detail::Binding& binding, std::shared_ptr<void> instance) {
    void* raw = instance.get();
    // What `make` asked of this container was adopted before it returned. If A takes B in its
    // constructor, the list reads B, A, and the destructor releases A first. Transient instances
    // are kept here too, until the container goes.
    _owned.push_back(Owned{std::move(instance), binding.dispose});
    if (binding.component && binding.inject && raw) {
        binding.inject(raw, *this);
    }
    if (binding.initialize && raw) {
        // Before the start, and during a `Flush`, initialisation waits in the queue so that it can
        // be sorted.
        if (_started) {
            binding.initialize(raw);
        } else {
            _toInitialize.emplace_back(&binding, raw);
        }
    }
}

void Container::Install(IInstaller& installer) {
    Finalize();
    // While this count is above zero, `NonLazy` does not flush, so an eager binding can depend on
    // ones bound after it. A count rather than a flag lets installers nest.
    ++_installing;
    struct Done {
        int& installing;
        ~Done() { --installing; }
    } done{_installing};
    installer.InstallBindings(*this);
    Finalize();
    if (_started) {
        Flush();
    }
}

void Container::BuildEager() {
    Finalize();
    if (_options.ignoreEager) {
        _flushed = _bindings.size();
        return;
    }
    // Bindings may be added while others are built (installers that bind later); keep going until none is new.
    while (_flushed < _bindings.size()) {
        // The index moves on before the build, so a nested call continues with the next binding.
        // The reference stays good even if `_bindings` reallocates.
        detail::Binding& binding = *_bindings[_flushed++];
        if (!binding.eager || binding.isNull) {
            continue;
        }
        // Already built as a dependency of an earlier binding. A transient one still gets its own
        // eager instance.
        if (binding.lifetime == detail::Lifetime::Single && binding.built) {
            continue;
        }
        Build(binding);
    }
}

// Handles the entries from `from` onwards and leaves earlier ones to the outer run that queued
// them. If binding 0 needs binding 2, they are built 2, 0 but initialised 0, 2. The stable sort
// keeps several instances of one transient binding in the order they were built.
void Container::RunInitialize(std::size_t from) {
    // Initialisation follows binding order, whatever order the instances were built in.
    std::stable_sort(_toInitialize.begin() + static_cast<std::ptrdiff_t>(from), _toInitialize.end(),
                     [](const auto& a, const auto& b) { return a.first->order < b.first->order; });
    while (_toInitialize.size() > from) {
        // Copied out and erased before the call, because `Initialize` may build or flush more and
        // so change the queue.
        auto [binding, instance] = _toInitialize[from];
        _toInitialize.erase(_toInitialize.begin() + static_cast<std::ptrdiff_t>(from));
        binding->initialize(instance);
    }
}

void Container::Start() {
    if (_started) {
        Flush();
        return;
    }
    BuildEager();
    if (SceneObject* object = _options.contextObject) {
        InjectObject(*object);
    }
    if (_options.injectPhase) {
        auto phase = std::exchange(_options.injectPhase, {});  // once; what it refers to lives only for this start
        phase(*this);
    }
    // Set before the queue runs, so an instance first built inside some `Initialize` is
    // initialised before it is handed over.
    _started = true;
    RunInitialize(0);
}

void Container::Flush() {
    // Remembers the queue length, so a flush made from inside an `Initialize` runs just the
    // instances it added.
    const std::size_t from = _toInitialize.size();
    const bool wasStarted = _started;
    _started = false;  // instances built now queue their initialisation, which then runs in binding order
    BuildEager();
    _started = wasStarted;
    RunInitialize(from);
}

void Container::InjectObject(SceneObject& object) {
    // The container's own context object carries a context root as well; without this test it
    // would be handed back to its context instead of being injected.
    if (&object != _options.contextObject) {
        if (auto* context = object.GetComponent<IContextRoot>()) {
            context->OnOuterInjection(*this);
            return;
        }
    }
    // Components may add components or children while injected; iterate over what is there now.
    std::vector<Component*> components;
    components.reserve(object.Components().size());
    for (const auto& component : object.Components()) {
        components.push_back(component.get());
    }
    for (Component* component : components) {
        component->Inject(*this);
    }
    // Taken after this object's components are injected, so children they added are included. The
    // copy keeps the loop valid if the hierarchy changes during the recursion.
    std::vector<Transform*> children = object.GetTransform().Children();
    for (Transform* child : children) {
        InjectObject(child->Object());
    }
}

// Looks among direct children only; a container that is not one of them is left alone.
void Container::DestroyChild(Container& child) {
    auto found = std::find_if(_children.begin(), _children.end(), [&](const auto& c) { return c.get() == &child; });
    if (found != _children.end()) {
        _children.erase(found);
    }
}

}  // namespace engine
