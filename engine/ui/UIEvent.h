#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

/// A list of callbacks a widget calls (a button's onClick, a scrollbar's onValueChanged).
/// A listener added with an owner is skipped once that owner is destroyed, so a lambda that
/// captures a component can never run on a dead one. Listeners added or removed while the
/// event runs take effect from the next call.
template <class... Args>
class UIEvent {
public:
    using Fn = std::function<void(Args...)>;

    /// Returns an id for RemoveListener.
    int AddListener(Fn fn) { return Push(std::move(fn), Handle{}, false); }
    int AddListener(const Object* owner, Fn fn) { return Push(std::move(fn), owner ? owner->GetHandle() : Handle{}, owner != nullptr); }
    void RemoveListener(int id) {
        auto& l = Writable();
        std::erase_if(l, [&](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { Writable().clear(); }
    size_t ListenerCount() const { return _list->size(); }

    void Invoke(Args... args) const {
        std::shared_ptr<const std::vector<Entry>> snapshot = _list;
        for (const Entry& e : *snapshot) {
            if (e.tracked && !Object::IsLive(e.owner)) continue;
            e.fn(args...);
        }
    }

private:
    struct Entry {
        int id;
        Fn fn;
        Handle owner;
        bool tracked;
    };
    int Push(Fn fn, Handle owner, bool tracked) {
        int id = _next++;
        Writable().push_back({id, std::move(fn), owner, tracked});
        return id;
    }
    std::vector<Entry>& Writable() {
        if (_list.use_count() > 1) _list = std::make_shared<std::vector<Entry>>(*_list);
        return *_list;
    }
    std::shared_ptr<std::vector<Entry>> _list = std::make_shared<std::vector<Entry>>();
    int _next = 1;
};

}  // namespace engine
