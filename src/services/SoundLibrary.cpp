/*
 * Builds the game's effects and music from synthesised notes instead of audio files. Sound and
 * Music check the id, then look in a cache with one slot per id. An empty slot gets a deferred
 * clip whose name and length are fixed at once, while its samples come from a callback running
 * MakeSound or MakeLoop. Both the announced length and the rendering take their seconds from the
 * same function, so they agree.
 */
#include "services/SoundLibrary.h"

#include <array>
#include <cmath>

#include "engine/audio/AudioSynth.h"

using engine::AudioSynth;
using Wave = engine::AudioSynth::Wave;

namespace {
/// Equal-tempered pitch of a MIDI note number.
float Hz(int midi) { return 440.f * std::pow(2.f, static_cast<float>(midi - 69) / 12.f); }

/// Each effect's length in seconds, known before its clip is made.
float SoundSeconds(SoundID id) {
    // A new SoundID needs a case here and in MakeSound. Each length covers the end of the last
    // note: CollectCoin's ends at 0.07 + 0.32 = 0.39 s, within 0.4 s.
    switch (id) {
        case SoundID::ButtonZoom: return 0.06f;
        case SoundID::CollectCoin: return 0.4f;
        case SoundID::BattleLose: return 1.0f;
        case SoundID::BattleWin: return 1.1f;
        case SoundID::BuyHero: return 0.25f;
        case SoundID::NewWay: return 0.5f;
        default: return 0.f;
    }
}

// Null only for ids without a case. Sound() calls this for checked ids, all of which have one, and
// so uses the result without a null test.
std::shared_ptr<engine::AudioClip> MakeSound(SoundID id) {
    const float seconds = SoundSeconds(id);
    switch (id) {
        case SoundID::ButtonZoom:  // a dry tick
            return AudioSynth(seconds).Note(0, 0.05f, 1800, 0.6f, Wave::Triangle).Note(0, 0.01f, 0, 0.4f, Wave::Noise).Build("ButtonZoom", 0.5f);
        case SoundID::CollectCoin:  // two bright bell notes, the classic coin chime
            return AudioSynth(seconds)
                .Note(0, 0.09f, Hz(83), 0.7f)
                .Note(0.07f, 0.32f, Hz(88), 0.8f)
                .Note(0.07f, 0.32f, Hz(100), 0.15f)
                .Build("CollectCoin", 0.6f);
        case SoundID::BattleLose:  // a falling minor line
            // Each note starts before or just as the one before it ends: the second enters at 0.25
            // s while the first lasts until 0.3 s.
            return AudioSynth(seconds)
                .Note(0, 0.3f, Hz(67), 0.6f, Wave::Triangle)
                .Note(0.25f, 0.3f, Hz(63), 0.6f, Wave::Triangle)
                .Note(0.5f, 0.5f, Hz(60), 0.6f, Wave::Triangle, Hz(55))
                .Build("BattleLose", 0.7f);
        case SoundID::BattleWin: {  // rising major arpeggio ending on a held chord
            AudioSynth s(seconds);
            const int notes[] = {72, 76, 79};
            // The notes start at 0, 0.12 and 0.24 s; the last one ends at 0.42 s, so it overlaps
            // the chord that enters at 0.38 s.
            for (int i = 0; i < 3; ++i) s.Note(0.12f * static_cast<float>(i), 0.18f, Hz(notes[i]), 0.5f, Wave::Square);
            for (int n : {72, 76, 79, 84}) s.Note(0.38f, 0.7f, Hz(n), 0.3f, Wave::Triangle);
            return s.Build("BattleWin", 0.7f);
        }
        case SoundID::BuyHero:  // a low thump with a little grit
            return AudioSynth(seconds)
                .Note(0, 0.22f, 160, 1.0f, Wave::Sine, 50)
                .Note(0, 0.03f, 0, 0.3f, Wave::Noise)
                .Build("BuyHero", 0.8f);
        case SoundID::NewWay:  // an airy whoosh sweeping upward
            return AudioSynth(seconds)
                .Note(0, 0.45f, 0, 0.5f, Wave::Noise, 0, 0.18f)
                .Note(0, 0.45f, 300, 0.25f, Wave::Sine, 900, 0.18f)
                .Build("NewWay", 0.5f);
        default:
            return nullptr;
    }
}

/// A loop of chords, each held `beatsPerChord` beats under an arpeggio, with a bass on every other beat.
struct Loop {
    const char* name;
    float bpm;
    int beatsPerChord;
    std::vector<std::array<int, 3>> chords;
    Wave lead;
    int arpPerBeat;
    // Beats per chord times seconds per beat times chords: the menu loop gives 2 * 0.6 * 4 = 4.8
    // s.
    float Seconds() const { return static_cast<float>(beatsPerChord) * 60.f / bpm * static_cast<float>(chords.size()); }
};

std::shared_ptr<engine::AudioClip> MakeLoop(const Loop& loop) {
    // The names bind by position, so they must follow the order of Loop's fields.
    const auto& [name, bpm, beatsPerChord, chords, lead, arpPerBeat] = loop;
    float beat = 60.f / bpm;
    float bar = static_cast<float>(beatsPerChord) * beat;
    AudioSynth s(loop.Seconds());
    for (size_t c = 0; c < chords.size(); ++c) {
        float t0 = bar * static_cast<float>(c);
        // The chord sounds an octave below its written notes and fills the whole bar: 60, 64, 67
        // become 48, 52, 55.
        for (int n : chords[c]) s.Note(t0, bar, Hz(n - 12), 0.18f, Wave::Triangle, 0, 0.05f);
        // The bass is the chord's first note two octaves down, lasting two beats. Two beats per
        // chord give one bass note; four give two, the second slightly softer.
        for (int b = 0; b < beatsPerChord; b += 2)
            s.Note(t0 + beat * static_cast<float>(b), beat * 2, Hz(chords[c][0] - 24), b == 0 ? 0.35f : 0.3f);
        int steps = beatsPerChord * arpPerBeat;
        for (int i = 0; i < steps; ++i) {
            // Runs up the three chord notes, then the same three an octave higher, and starts
            // over: 60, 64, 67, 72, 76, 79. With only four steps per chord it stops at 72.
            int n = chords[c][static_cast<size_t>(i % 3)] + (i % 6 >= 3 ? 12 : 0);
            float step = beat / static_cast<float>(arpPerBeat);
            // Each note fills 90 % of its step, which leaves a short gap before the next.
            s.Note(t0 + step * static_cast<float>(i), step * 0.9f, Hz(n), 0.22f, lead);
        }
    }
    return s.Build(name, 0.6f);
}

// The table is static, so the returned pointer stays valid for the deferred callback that captures
// it.
const Loop* MusicLoop(MusicID id) {
    static const Loop loops[] = {
        // menu: relaxed C - Am - F - G
        {"BGM", 100, 2, {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}}, Wave::Sine, 2},
        // battle: driving A minor
        {"BGInGame", 132, 2, {{57, 60, 64}, {53, 57, 60}, {55, 59, 62}, {52, 56, 59}}, Wave::Square, 4},
        // preparation: calm D major
        {"BattlePrepare", 84, 4, {{62, 66, 69}, {59, 62, 66}}, Wave::Triangle, 2},
    };
    // Rows are found by index and must stand in MusicID order; this checks only their number.
    static_assert(std::size(loops) == static_cast<size_t>(MusicID::Count));
    auto i = static_cast<size_t>(id);
    return static_cast<int>(id) >= 0 && i < std::size(loops) ? &loops[i] : nullptr;
}
}  // namespace

std::shared_ptr<engine::AudioClip> SoundLibrary::Music(MusicID id) {
    static std::array<std::shared_ptr<engine::AudioClip>, static_cast<size_t>(MusicID::Count)> cache;
    auto i = static_cast<size_t>(id);
    // Count is refused as well, since it equals the cache size.
    if (static_cast<int>(id) < 0 || i >= cache.size()) return nullptr;
    if (!cache[i]) {
        const Loop* loop = MusicLoop(id);
        if (!loop) return nullptr;
        // The callback captures just the pointer to the loop; the notes are computed when it runs.
        cache[i] = engine::AudioClip::Deferred(loop->name, AudioSynth::kRate, 1, AudioSynth::Frames(loop->Seconds()),
                                               [loop] { return MakeLoop(*loop)->samples(); });
    }
    return cache[i];
}

std::shared_ptr<engine::AudioClip> SoundLibrary::Sound(SoundID id) {
    static std::array<std::shared_ptr<engine::AudioClip>, static_cast<size_t>(SoundID::Count)> cache;
    auto i = static_cast<size_t>(id);
    if (static_cast<int>(id) < 0 || i >= cache.size()) return nullptr;
    if (!cache[i])
        cache[i] = engine::AudioClip::Deferred(std::string(ToString(id)), AudioSynth::kRate, 1, AudioSynth::Frames(SoundSeconds(id)),
                                               [id] { return MakeSound(id)->samples(); });
    // Every caller asking for the same id shares one clip.
    return cache[i];
}
