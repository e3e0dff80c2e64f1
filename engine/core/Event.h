#pragma once
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

/// Tag: construct an Event whose first entry is a do-nothing handler.
struct WithNoOp {};

/// A multicast list of (object, member function) entries called in the order they were added.
/// The same pair may be added twice; Remove takes the last equal pair. Changes made while the
/// list is being raised take effect from the next raise. Entries whose object was destroyed
/// are skipped, never called.
template <class... Args>
class Event {
public:
    Event() : _entries(std::make_shared<std::vector<Entry>>()) {}
    /// A list that starts with a do-nothing fixed entry.
    explicit Event(WithNoOp) : Event() { AddFixed([](Args...) {}); }

    template <class C>
    void Add(C* obj, void (C::*fn)(Args...)) {
        Entry e = MakeEntry(obj, fn);
        auto& list = Writable();
        PruneDead(list);
        list.push_back(e);
    }

    template <class C>
    void Remove(C* obj, void (C::*fn)(Args...)) {
        Entry e = MakeEntry(obj, fn);
        auto& list = Writable();
        for (size_t i = list.size(); i-- > 0;)
            if (list[i].SameAs(e)) {
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
    }

    /// A free function entry that is always called and never removed (the do-nothing first handler).
    void AddFixed(void (*fn)(Args...)) {
        Entry e;
        e.fixed = fn;
        Writable().push_back(e);
    }

    void Raise(Args... args) const {
        // Holding the list keeps it unchanged for this raise; a change made meanwhile copies it.
        std::shared_ptr<const std::vector<Entry>> snapshot = _entries;
        for (const Entry& e : *snapshot) {
            if (e.fixed) {
                e.fixed(args...);
                continue;
            }
            if (e.tracked && !Object::IsLive(e.owner)) continue;
            e.thunk(e, args...);
        }
    }

    /// Entries in the list, the fixed one included.
    size_t Count() const { return _entries->size(); }
    /// Listener entries of obj.
    size_t CountOf(const void* obj) const {
        size_t n = 0;
        for (auto& e : *_entries) n += e.obj == obj ? 1 : 0;
        return n;
    }
    /// Drops every listener entry; fixed entries stay.
    void ClearListeners() {
        auto& list = Writable();
        std::erase_if(list, [](const Entry& e) { return !e.fixed; });
    }

private:
    struct Entry {
        void* obj = nullptr;
        Handle owner;
        bool tracked = false;
        void (*thunk)(const Entry&, Args...) = nullptr;
        void (*fixed)(Args...) = nullptr;
        alignas(void*) unsigned char fn[2 * sizeof(void*)] = {};
        bool SameAs(const Entry& o) const {
            return !fixed && obj == o.obj && owner == o.owner && thunk == o.thunk && std::memcmp(fn, o.fn, sizeof fn) == 0;
        }
    };

    template <class C>
    static Entry MakeEntry(C* obj, void (C::*fn)(Args...)) {
        using Fn = void (C::*)(Args...);
        static_assert(sizeof(Fn) <= sizeof(Entry::fn), "member function pointer too large");
        Entry e;
        e.obj = static_cast<void*>(obj);
        if constexpr (std::is_base_of_v<Object, C>) {
            e.tracked = true;
            e.owner = obj->GetHandle();
        }
        std::memcpy(e.fn, &fn, sizeof(Fn));
        e.thunk = [](const Entry& self, Args... a) {
            Fn f;
            std::memcpy(&f, self.fn, sizeof(Fn));
            (static_cast<C*>(self.obj)->*f)(a...);
        };
        return e;
    }

    std::vector<Entry>& Writable() {
        if (_entries.use_count() > 1) _entries = std::make_shared<std::vector<Entry>>(*_entries);
        return *_entries;
    }

    static void PruneDead(std::vector<Entry>& list) {
        std::erase_if(list, [](const Entry& e) { return !e.fixed && e.tracked && !Object::IsLive(e.owner); });
    }

    std::shared_ptr<std::vector<Entry>> _entries;
};

}  // namespace engine
