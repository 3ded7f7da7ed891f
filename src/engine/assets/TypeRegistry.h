#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

/// Type names as they stand in asset files and saved records, and how to build each. One registry serves a game;
/// the app fills it from explicit lists, one a layer (no static registration: a game can be built twice).
///
///     types.Register<ProductionConfig, Asset>("ProductionConfig");
///     types.Register<MovementComponent, Component>("MovementComponent");
class TypeRegistry {
public:
    /// Registers `T` under `name`, buildable as each of `Bases` (and as itself).
    template <class T, class... Bases>
    void Register(std::string name) {
        AddName(typeid(T), name);
        AddCreator<T, T>(name);
        (AddCreator<T, Bases>(name), ...);
    }

    /// Builds the type registered under `name` as a `B`. Throws, naming the type, when the name is unknown or the
    /// type is not a `B`.
    template <class B>
    std::unique_ptr<B> Create(std::string_view name) const {
        auto found = _creators.find(Key{std::string(name), typeid(B)});
        if (found == _creators.end()) {
            ThrowUnknown(name, typeid(B));
        }
        return std::unique_ptr<B>(static_cast<B*>(found->second()));
    }

    template <class B>
    bool Knows(std::string_view name) const {
        return _creators.contains(Key{std::string(name), typeid(B)});
    }

    /// The registered name of a type; throws for a type that was never registered.
    std::string_view NameOf(const std::type_info& type) const;
    bool Has(const std::type_info& type) const { return _names.contains(type); }

    /// Every name registered as buildable as a `B`, in registration order.
    template <class B>
    std::vector<std::string> NamesOf() const {
        std::vector<std::string> names;
        for (const auto& [key, order] : _order) {
            if (key.base == typeid(B)) {
                names.push_back(key.name);
            }
        }
        return names;
    }

private:
    struct Key {
        std::string name;
        std::type_index base;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const {
            return std::hash<std::string>()(key.name) ^ (key.base.hash_code() * 31);
        }
    };

    template <class T, class B>
    void AddCreator(const std::string& name) {
        static_assert(std::is_base_of_v<B, T>, "a registered type must derive from each base it is built as");
        Key key{name, typeid(B)};
        if (_creators.contains(key)) {
            return;
        }
        _creators.emplace(key, [] { return static_cast<void*>(static_cast<B*>(new T())); });
        _order.emplace_back(key, _order.size());
    }

    void AddName(const std::type_info& type, const std::string& name);
    [[noreturn]] void ThrowUnknown(std::string_view name, const std::type_info& base) const;

    std::unordered_map<Key, std::function<void*()>, KeyHash> _creators;
    std::vector<std::pair<Key, std::size_t>> _order;
    std::unordered_map<std::type_index, std::string> _names;
};

/// A readable name of a C++ type for error messages ("game::production::ProductionService").
std::string TypeNameOf(const std::type_info& type);

}  // namespace engine
