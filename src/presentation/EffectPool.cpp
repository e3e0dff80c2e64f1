/*
 * Hands out effect objects and takes them back when their time is up. Spawn takes one from its
 * template's idle list, or builds one, and enters it in _shown; Update moves it back once its end
 * time is reached. The pool is created on first use and found through _current.
 */
#include "presentation/EffectPool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

EffectPool* EffectPool::Current() {
    if (EffectPool* pool = _current.Get()) return pool;
    EffectPool* pool = engine::GameObject::Create("EffectPool")->AddComponent<EffectPool>();
    _current = pool;
    return pool;
}

engine::GameObject* EffectPool::Spawn(const engine::Prefab& prefab, const engine::Vector3& position,
                                      const engine::Quaternion& rotation, float seconds) {
    if (!prefab) return nullptr;
    EffectPool* pool = Current();
    engine::GameObject* go = nullptr;
    std::vector<engine::Ref<engine::GameObject>>& idle = pool->_idle[prefab.name];
    // Objects may have been destroyed while idle, so dead references are dropped until a live one
    // turns up or the list is empty.
    while (!go && !idle.empty()) {
        go = idle.back().Get();
        idle.pop_back();
    }
    const bool reused = go != nullptr;
    if (!go) go = engine::GameObject::Instantiate(prefab);
    if (!go) return nullptr;
    // A reused object is placed while still inactive, so what starts on enable finds it in its new
    // place.
    go->transform()->SetPosition(position);
    go->transform()->SetRotation(rotation);
    // Waking again restarts what plays on enable, as a new copy would start it.
    if (reused) go->SetActive(true);
    pool->_shown.push_back({go, prefab.name, engine::Time::time() + seconds});
    return go;
}

size_t EffectPool::Idle() {
    const EffectPool* pool = _current.Get();
    size_t n = 0;
    if (pool)
        for (const auto& [name, list] : pool->_idle)
            for (const auto& ref : list) n += ref ? 1 : 0;
    return n;
}

void EffectPool::Update() {
    // Due as a delayed destroy would be: once the game clock has reached the end.
    const float now = engine::Time::time();
    std::erase_if(_shown, [&](const Shown& s) {
        engine::GameObject* go = s.object.Get();
        if (!go) return true;
        if (s.until > now) return false;
        go->SetActive(false);
        _idle[s.prefab].push_back(go);
        return true;
    });
}

void EffectPool::OnDestroy() {
    // A pool that is no longer the current one must not clear the reference to its successor.
    if (_current.Get() == this) _current.Reset();
}
