#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// An ordered list of listeners, compared by (owner, method) as a bound delegate is. A listener
// may be added twice and then runs twice; Remove takes out one occurrence (the last added).
// Raising iterates the list as it stood when the raise began, so listeners may add and remove
// listeners (themselves included) during a raise: an added one first runs on the next raise, a
// removed one still runs in the current raise. Listeners whose owner is destroyed are skipped.
template <class... Args>
class Event {
public:
    template <class C>
    void Add(C* owner, void (C::*method)(Args...)) {
        Entry e = MakeEntry(owner, method);
        e.fn = [owner, method](Args... args) { (owner->*method)(args...); };
        Modify([&](List& l) { l.push_back(std::move(e)); });
    }
    template <class C>
    void Remove(C* owner, void (C::*method)(Args...)) {
        Entry key = MakeEntry(owner, method);
        // Marked, not erased: the entries after it stay where they are (many objects leaving a
        // long list at once would otherwise move it over and over).
        Modify([&](List& l) {
            for (auto it = l.rbegin(); it != l.rend(); ++it) {
                if (it->Same(key) && it->Live()) {
                    it->removed = true;
                    return;
                }
            }
        });
    }
    // A listener without a method identity: removed by the token it returns, or with its owner.
    int AddFunction(const Object* owner, std::function<void(Args...)> fn) {
        Entry e;
        e.token = ++nextToken;
        e.hasOwner = owner != nullptr;
        if (owner) e.owner = Ref<const Object>(owner);
        e.fn = std::move(fn);
        int t = e.token;
        Modify([&](List& l) { l.push_back(std::move(e)); });
        return t;
    }
    void RemoveFunction(int token) {
        Modify([&](List& l) {
            for (auto it = l.begin(); it != l.end(); ++it)
                if (it->token == token && !it->removed) {
                    it->removed = true;
                    return;
                }
        });
    }
    void Clear() { list.reset(); }
    // Listeners whose owner is destroyed no longer count.
    bool HasListeners() const {
        if (list)
            for (const Entry& e : *list)
                if (e.Live()) return true;
        return false;
    }
    int ListenerCount() const {
        int n = 0;
        if (list)
            for (const Entry& e : *list) n += e.Live() ? 1 : 0;
        return n;
    }

    void Raise(Args... args) const {
        std::shared_ptr<const List> snapshot = list;  // the list as it stands now
        if (!snapshot) return;
        for (const Entry& e : *snapshot)
            if (e.Live()) e.fn(args...);
    }
    void operator()(Args... args) const { Raise(args...); }

private:
    struct Entry {
        Ref<const Object> owner;
        bool hasOwner = false;
        const void* ownerAddress = nullptr;
        unsigned char method[sizeof(void (Object::*)())] = {};
        size_t methodSize = 0;
        int token = 0;
        std::function<void(Args...)> fn;
        bool removed = false;
        bool Live() const { return !removed && (!hasOwner || owner); }
        bool Same(const Entry& o) const {
            return token == 0 && o.token == 0 && ownerAddress == o.ownerAddress && methodSize == o.methodSize &&
                   std::memcmp(method, o.method, methodSize) == 0;
        }
    };
    using List = std::vector<Entry>;

    template <class C, class M>
    static Entry MakeEntry(C* owner, M method) {
        static_assert(sizeof(M) <= sizeof(Entry::method), "member pointer too large");
        Entry e;
        e.hasOwner = true;
        e.owner = Ref<const Object>(static_cast<const Object*>(owner));
        e.ownerAddress = static_cast<const void*>(owner);
        std::memcpy(e.method, &method, sizeof(M));
        e.methodSize = sizeof(M);
        return e;
    }
    // Copy on write: a raise in progress keeps its own snapshot of the old list, so a change
    // made then goes to a copy. Otherwise the list changes in place, and listeners removed or
    // whose owner is gone are dropped whenever it has doubled since they were last dropped.
    template <class F>
    void Modify(F&& f) {
        if (!list || list.use_count() > 1) {
            auto next = std::make_shared<List>();
            if (list) {
                next->reserve(list->size() + 1);
                for (const Entry& e : *list)
                    if (e.Live()) next->push_back(e);
            }
            f(*next);
            list = std::move(next);
        } else {
            f(*list);
            if (list->size() < dropDeadAt) return;
            std::erase_if(*list, [](const Entry& e) { return !e.Live(); });
        }
        dropDeadAt = 2 * list->size() + 8;
    }

    std::shared_ptr<List> list;
    size_t dropDeadAt = 8;
    int nextToken = 0;
};

}  // namespace engine
