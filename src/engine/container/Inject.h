#pragma once

#include <cstddef>
#include <string_view>
#include <type_traits>

namespace engine {

/// Declares the constructor through which the container builds a type, and declares the constructor itself:
///
///     class ProductionService : public engine::Owner {
///     public:
///         ENGINE_INJECT(ProductionService(ProductionModel& model, IWarehouseService& warehouse));
///     };
///
/// Each parameter is resolved in order, left to right. A parameter may be:
/// - `T&`: the instance bound for `T` (missing: an error naming `T` and who needed it);
/// - `T*`: the same, or null when `T` is bound to null;
/// - a value (`int`, `float`, `std::string`, a `std::vector`, a `std::function`): a copy of the bound value;
/// - `Named<"id", T&>` (or a value or pointer): the binding made `WithId("id")`;
/// - `engine::Container&`: the container that holds the binding being built.
#define ENGINE_INJECT(...)              \
    using InjectSignature = __VA_ARGS__; \
    __VA_ARGS__

/// A compile-time string, so that an identifier can be part of a parameter's type.
template <std::size_t N>
struct FixedString {
    char value[N]{};
    constexpr FixedString(const char (&text)[N]) {  // NOLINT: implicit by design, for `Named<"id", T>`
        for (std::size_t i = 0; i < N; ++i) {
            value[i] = text[i];
        }
    }
    constexpr std::string_view View() const { return std::string_view(value, N - 1); }
};

/// A constructor parameter resolved from the binding with identifier `Id`:
/// `Named<"planter", IWorkerFactory&> planters`, then `planters.Get()` or an implicit conversion.
template <FixedString Id, class T>
class Named {
public:
    using Type = T;
    static constexpr std::string_view Identifier() { return Id.View(); }

    explicit Named(T value) : _value(std::forward<T>(value)) {}

    T Get() const { return _value; }
    operator T() const { return _value; }  // NOLINT: reads as the value it names

private:
    std::conditional_t<std::is_reference_v<T>, T, std::remove_cv_t<T>> _value;
};

namespace detail {
template <class T>
struct IsNamed : std::false_type {};
template <FixedString Id, class T>
struct IsNamed<Named<Id, T>> : std::true_type {};

template <class Signature>
struct Parameters;
template <class R, class... P>
struct Parameters<R(P...)> {
    template <template <class...> class List>
    using As = List<P...>;
    static constexpr std::size_t count = sizeof...(P);
};

template <class T>
concept HasInjectSignature = requires { typename T::InjectSignature; };
}  // namespace detail

}  // namespace engine
