#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace engine {

/// Named, typed settings with defaults, read from a JSON file and overridden by KEY=VALUE texts
/// (the command line's --set). Only declared keys exist; every value is checked against its
/// declaration. Errors come back as text (empty on success); nothing here throws.
class Settings {
public:
    enum class Kind { String, Bool, Int, Float, Choice, Url };

    struct Spec {
        std::string key;
        Kind kind = Kind::String;
        std::string defaultValue;
        std::vector<std::string> choices;  // Choice: the allowed values; Url: the allowed schemes
        double min = -1e300;                // Int, Float
        double max = 1e300;
        bool allowEmpty = false;            // Url: "" means "not used"
    };

    /// Adds a key; its default must pass its own check (a wrong default is a programming error
    /// and is reported as text too).
    std::string Declare(const Spec& spec);

    /// Reads a JSON object whose members (nested objects joined with '.') are declared keys.
    /// Either every value is taken or, on the first problem, none is.
    std::string LoadJson(const std::string& text, const std::string& source);
    std::string LoadFile(const std::filesystem::path& file);

    /// Sets one key from text.
    std::string Set(const std::string& key, const std::string& value);
    /// "KEY=VALUE", as --set takes it.
    std::string ApplyOverride(const std::string& assignment);
    /// Puts every key back to its default.
    void RestoreDefaults();

    bool Has(const std::string& key) const { return _entries.count(key) > 0; }
    /// The value as text; empty for an unknown key.
    std::string GetString(const std::string& key) const;
    bool GetBool(const std::string& key) const;
    int GetInt(const std::string& key) const;
    float GetFloat(const std::string& key) const;
    std::vector<std::string> Keys() const;

private:
    struct Entry {
        Spec spec;
        std::string value;
    };
    /// Checks `value` for `spec`; returns the normalised value through `out`, or an error.
    static std::string Check(const Spec& spec, const std::string& value, std::string& out);
    std::map<std::string, Entry> _entries;
};

}  // namespace engine
