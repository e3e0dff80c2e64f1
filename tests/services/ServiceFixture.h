/*
 * Gives each service test a known start and returns the process-wide engine and settings state to
 * its defaults afterwards. SetUp points the application and preferences at a temporary folder and
 * installs an audio backend that tests can query; the helpers run frames and read back JSON
 * output.
 */
#pragma once
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/app/MainThread.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/World.h"
#include "engine/storage/PlayerPrefs.h"
#include "services/GameSettings.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace ct::test {

/// A fresh world, a fresh data directory with its own settings store, default settings and the
/// null audio backend.
class ServiceFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Application::Reset();
        engine::Application::SetDataDirectory(dataDir.path());
        engine::PlayerPrefs::Open(dataDir / "prefs.sqlite");
        GameSettings::Reset();
        auto backend = std::make_unique<engine::NullAudioBackend>();
        // The raw pointer is taken before the move, which leaves backend empty; the audio system
        // holds the object from then on, until shutdown.
        audio = backend.get();
        engine::AudioSystem::SetBackend(std::move(backend));
        engine::AudioListener::SetVolume(1.f);
        engine::MainThread::Pump();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        engine::AudioSystem::Shutdown();
        engine::PlayerPrefs::Close();
        GameSettings::Reset();
        engine::Application::Reset();
    }
    /// Runs frames until `done` or a wall-clock bound passes.
    static bool FramesUntil(const std::function<bool()>& done, double seconds = 10.0) {
        return WaitUntil(done, [] { engine::World::RunFrame(); }, seconds);
    }
    // Parses one JSON value per line. A last line without a newline still counts: end is npos, and
    // substr cuts the huge length to the remaining text. A blank line would make parse throw.
    static std::vector<nlohmann::json> JsonLines(const std::filesystem::path& file) {
        std::vector<nlohmann::json> out;
        std::string text = ReadFile(file);
        size_t start = 0;
        while (start < text.size()) {
            size_t end = text.find('\n', start);
            out.push_back(nlohmann::json::parse(text.substr(start, end - start)));
            start = end == std::string::npos ? text.size() : end + 1;
        }
        return out;
    }

    TempDir dataDir;
    engine::NullAudioBackend* audio = nullptr;
};

}  // namespace ct::test
