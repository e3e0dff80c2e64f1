#pragma once
#include <cstdint>
#include <string_view>

/// Animation trigger ids, hashed once from the controller's trigger names.
class TriggerHelper {
public:
    /// The engine's 32-bit string-to-id hash (FNV-1a).
    static constexpr int32_t StringToHash(std::string_view name) {
        uint32_t h = 2166136261u;
        for (char c : name) {
            h ^= static_cast<uint8_t>(c);
            h *= 16777619u;
        }
        return static_cast<int32_t>(h);
    }
    static inline const int32_t Idle = StringToHash("Idle");
    static inline const int32_t Attack = StringToHash("Attack");
    static inline const int32_t Jump = StringToHash("Jump");
    static inline const int32_t Die = StringToHash("Dead");
    static inline const int32_t Skill = StringToHash("Skill");
};
