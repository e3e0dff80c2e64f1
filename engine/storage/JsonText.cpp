#include "engine/storage/JsonText.h"

namespace engine {

std::string JsonText::Describe(const nlohmann::json::exception& e) {
    std::string what = e.what();
    // Drop the library's "[json.exception.parse_error.101] " tag; its text keeps line and column.
    if (auto p = what.find("] "); what.rfind("[json.exception.", 0) == 0 && p != std::string::npos)
        what = what.substr(p + 2);
    return "invalid JSON: " + what;
}

}  // namespace engine
