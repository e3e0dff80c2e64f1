#pragma once
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

/// Parses JSON from outside (data files, documents, records) without letting the library's
/// exceptions out, and words its errors the one way the game reports them.
class JsonText {
public:
    /// Returns "invalid JSON: parse error at line L, column C: ..." on failure, empty on success.
    template <class Json>
    static std::string Parse(std::string_view text, Json& out) {
        try {
            out = Json::parse(text);
            return {};
        } catch (const nlohmann::json::exception& e) {
            return Describe(e);
        }
    }

private:
    static std::string Describe(const nlohmann::json::exception& e);
};

}  // namespace engine
