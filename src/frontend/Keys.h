#pragma once
#include <cstdint>
#include <string>
#include <string_view>

/// Store keys of the named stored values. A name is stored under the text of its 32-bit hash.
class Keys {
public:
    /// 32-bit FNV-1a over the name's bytes (offset basis 2166136261, prime 16777619), read as a
    /// signed integer. Fixed by definition, so it is the same on every run and every machine.
    static int32_t StringToHash(std::string_view key);
    /// The hash in decimal: a leading "-" when negative, no plus sign, no leading zeros.
    static std::string Hash(std::string_view key);

    static inline const std::string SoundEnabled = Hash("SoundEnabled");
    static inline const std::string MusicEnabled = Hash("MusicEnabled");
    static inline const std::string CurrentLevelSelected = Hash("CurrentLevelSelected");
    static inline const std::string Coin = Hash("Coin");
    static inline const std::string Cash = Hash("Cash");
    static inline const std::string Version = Hash("Version");
};
