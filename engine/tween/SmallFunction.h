#pragma once

#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

template <class Signature, std::size_t Capacity = 56>
class SmallFunction;

namespace detail {
// What a SmallFunction knows of the callable it holds, shared by every capacity so that a
// callable can move to a smaller one that fits it.
template <class R, class... Args>
struct SmallFunctionOps {
    R (*call)(void*, Args&&...);
    void (*move)(void* to, void* from);
    void (*destroy)(void*);
    std::size_t size;
};
}  // namespace detail

template <class T>
struct IsStdFunction : std::false_type {};
template <class S>
struct IsStdFunction<std::function<S>> : std::true_type {};

// Whether a callable is an empty one (a null function pointer, an empty std::function).
template <class F>
bool IsEmptyCallable(const F& f) {
    using Fn = std::decay_t<F>;
    if constexpr (std::is_pointer_v<Fn> || std::is_member_pointer_v<Fn> || IsStdFunction<Fn>::value)
        return !static_cast<bool>(f);
    else if constexpr (std::is_same_v<Fn, std::nullptr_t>)
        return true;
    else
        return false;
}

// A move-only callable stored inline: starting a tween with callbacks never touches the heap.
// A callable that does not fit is a compile error (capture a Ref or an index, not a container).
template <class R, class... Args, std::size_t Capacity>
class SmallFunction<R(Args...), Capacity> {
public:
    SmallFunction() = default;
    SmallFunction(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)

    template <class F, class Fn = std::decay_t<F>,
              class = std::enable_if_t<!std::is_same_v<Fn, SmallFunction> &&
                                       std::is_invocable_r_v<R, Fn&, Args...>>>
    SmallFunction(F&& f) {  // NOLINT(google-explicit-constructor,bugprone-forwarding-reference-overload)
        static_assert(sizeof(Fn) <= Capacity, "callback captures too much to be stored inline; capture less");
        static_assert(alignof(Fn) <= kAlign, "callback is over-aligned");
        static_assert(std::is_nothrow_move_constructible_v<Fn>, "callback must be nothrow movable");
        // An empty callable (a null function pointer, an empty std::function) makes an empty
        // SmallFunction, which callers skip, rather than one that calls through nothing.
        if (IsEmptyCallable(f)) return;
        ::new (static_cast<void*>(storage)) Fn(std::forward<F>(f));
        ops = &OpsFor<Fn>;
    }

    SmallFunction(SmallFunction&& o) noexcept { MoveFrom(o); }
    SmallFunction& operator=(SmallFunction&& o) noexcept {
        if (this != &o) {
            Reset();
            MoveFrom(o);
        }
        return *this;
    }
    SmallFunction(const SmallFunction&) = delete;
    SmallFunction& operator=(const SmallFunction&) = delete;
    ~SmallFunction() { Reset(); }

    void Reset() {
        if (ops) {
            const Ops* o = ops;
            ops = nullptr;
            o->destroy(storage);
        }
    }
    explicit operator bool() const { return ops != nullptr; }

    R operator()(Args... args) { return ops->call(storage, std::forward<Args>(args)...); }

    // Moves the callable into `to` when it fits there (any capacity); false leaves it here.
    template <std::size_t Other>
    bool MoveInto(SmallFunction<R(Args...), Other>& to) {
        if (!ops || ops->size > Other) return false;
        to.Reset();
        ops->move(to.storage, storage);
        to.ops = ops;
        ops = nullptr;
        return true;
    }

private:
    template <class, std::size_t>
    friend class SmallFunction;
    using Ops = detail::SmallFunctionOps<R, Args...>;
    template <class Fn>
    static constexpr Ops OpsFor = {
        [](void* p, Args&&... a) -> R { return (*static_cast<Fn*>(p))(std::forward<Args>(a)...); },
        [](void* to, void* from) {
            ::new (to) Fn(std::move(*static_cast<Fn*>(from)));
            static_cast<Fn*>(from)->~Fn();
        },
        [](void* p) { static_cast<Fn*>(p)->~Fn(); },
        sizeof(Fn),
    };

    void MoveFrom(SmallFunction& o) {
        if (o.ops) {
            o.ops->move(storage, o.storage);
            ops = o.ops;
            o.ops = nullptr;
        }
    }

    // The table first and the captures right after it: a call touches one cache line.
    static constexpr std::size_t kAlign = alignof(void*);
    const Ops* ops = nullptr;
    alignas(kAlign) unsigned char storage[Capacity];
};

}  // namespace engine
