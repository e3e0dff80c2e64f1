#pragma once
#include <functional>

namespace engine {

/// A scene load in progress. progress stops at 0.9 until allowSceneActivation is set; the
/// switch then happens at the end of a frame and isDone turns true with progress 1.
class AsyncOperation {
public:
    float progress() const { return _progress; }
    bool isDone() const { return _done; }
    bool allowSceneActivation = true;
    std::function<void()> completed;

private:
    friend class SceneManager;
    float _progress = 0.f;
    bool _done = false;
};

}  // namespace engine
