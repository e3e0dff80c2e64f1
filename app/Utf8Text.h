#pragma once
#include <string>
#include <string_view>

namespace ct {

/// Console lines arrive as raw bytes; events are JSON, which must be UTF-8.
class Utf8Text {
public:
    /// True when `text` is well-formed UTF-8 (no overlong forms, surrogates or code points past U+10FFFF).
    static bool IsValid(std::string_view text);
    /// `text` with every byte that is not part of a well-formed sequence written as \xNN.
    static std::string Escape(std::string_view text);
};

}  // namespace ct
