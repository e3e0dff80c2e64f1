/*
 * Keeps every setting as checked text and converts it when it is read. Declare, Set and LoadJson
 * pass values through Check before storing them, so the getters can parse without reporting
 * errors. ApplyOverride and LoadFile only prepare text and hand it to Set and LoadJson. Declare
 * has to come first, since the others refuse a key that is not in the map.
 */
#include "engine/app/Settings.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/storage/FileUtil.h"
#include "engine/storage/JsonText.h"

namespace engine {

namespace {
std::string Lower(std::string s) {
    // The cast to unsigned char matters: tolower is undefined for the negative values a plain char
    // can hold.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string Join(const std::vector<std::string>& items, const char* sep) {
    std::string out;
    for (size_t i = 0; i < items.size(); ++i) out += (i ? sep : "") + items[i];
    return out;
}

/// Turns a JSON leaf into the text form Set takes.
bool LeafText(const nlohmann::json& v, std::string& out) {
    if (v.is_string()) out = v.get<std::string>();
    else if (v.is_boolean()) out = v.get<bool>() ? "true" : "false";
    else if (v.is_number_integer()) out = std::to_string(v.get<long long>());
    else if (v.is_number()) out = v.dump();
    else return false;
    return true;
}

// Walks nested objects and joins their names, so {"audio": {"volume": 0.5}} yields the key
// "audio.volume". The pointers lead into obj, which must outlive out. Arrays count as leaves here
// and are refused later by LeafText.
void Flatten(const nlohmann::json& obj, const std::string& prefix, std::vector<std::pair<std::string, const nlohmann::json*>>& out) {
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        std::string key = prefix.empty() ? it.key() : prefix + "." + it.key();
        if (it->is_object()) Flatten(*it, key, out);
        else out.emplace_back(key, &*it);
    }
}
}  // namespace

std::string Settings::Check(const Spec& spec, const std::string& value, std::string& out) {
    auto bad = [&](const std::string& what) { return "setting '" + spec.key + "': '" + value + "' " + what; };
    // The raw text is the starting point, and Bool and Int replace it with a normal form. After an
    // error out may still hold the refused text, so callers store it only when the result is
    // empty.
    out = value;
    switch (spec.kind) {
        case Kind::String:
            return {};
        case Kind::Bool: {
            std::string v = Lower(value);
            if (v == "true" || v == "1") out = "true";
            else if (v == "false" || v == "0") out = "false";
            else return bad("is not true or false");
            return {};
        }
        case Kind::Int: {
            long long n = 0;
            auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
            // The end test refuses trailing text such as "5x", and ec reports overflow. from_chars
            // takes no leading blank or plus sign, so " 5" and "+5" fail, while "007" passes and
            // is stored as "7".
            if (value.empty() || ec != std::errc{} || end != value.data() + value.size()) return bad("is not a whole number");
            // The 32-bit limits apply on top of the declared range, so a stored Int fits the int
            // that GetInt returns.
            if (static_cast<double>(n) < spec.min || static_cast<double>(n) > spec.max || n < INT32_MIN || n > INT32_MAX)
                return bad("is out of range");
            out = std::to_string(n);
            return {};
        }
        case Kind::Float: {
            // strtod reports a range error through errno but does not clear it on success, so an
            // old value would look like a failure.
            errno = 0;
            char* end = nullptr;
            double d = value.empty() ? 0.0 : std::strtod(value.c_str(), &end);
            // strtod also reads "inf" and "nan"; isfinite turns them away. An accepted number
            // keeps its spelling, so "0.50" stays "0.50".
            if (value.empty() || errno != 0 || end != value.c_str() + value.size() || !std::isfinite(d))
                return bad("is not a number");
            if (d < spec.min || d > spec.max) return bad("is out of range");
            return {};
        }
        case Kind::Choice:
            // Compared exactly, including case, unlike Bool and the scheme of a Url.
            if (std::find(spec.choices.begin(), spec.choices.end(), value) == spec.choices.end())
                return bad("is not one of " + Join(spec.choices, ", "));
            return {};
        case Kind::Url: {
            if (value.empty()) return spec.allowEmpty ? std::string{} : bad("is empty");
            // Seen as unsigned, the bytes of non-ASCII characters lie above 0x7F and pass; as
            // signed chars they would be negative and be refused.
            for (char c : value)
                if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) return bad("contains blanks or control characters");
            size_t colon = value.find("://");
            // Only the copy is lowered: "HTTPS" matches a declared "https", while the stored value
            // keeps its case. The declared schemes must therefore be lower case.
            std::string scheme = colon == std::string::npos ? "" : Lower(value.substr(0, colon));
            if (std::find(spec.choices.begin(), spec.choices.end(), scheme) == spec.choices.end())
                return bad("is not a " + Join(spec.choices, ", ") + " address");
            return {};
        }
    }
    // Reached only when kind holds a value outside the enum, as each named case returns.
    return bad("has an unknown kind");
}

std::string Settings::Declare(const Spec& spec) {
    std::string normal;
    if (std::string error = Check(spec, spec.defaultValue, normal); !error.empty()) return "default of " + error;
    // Declaring a key again replaces its spec and puts its value back to the new default.
    _entries[spec.key] = Entry{spec, normal};
    return {};
}

std::string Settings::Set(const std::string& key, const std::string& value) {
    auto it = _entries.find(key);
    if (it == _entries.end()) return "unknown setting '" + key + "'";
    std::string normal;
    if (std::string error = Check(it->second.spec, value, normal); !error.empty()) return error;
    it->second.value = normal;
    return {};
}

std::string Settings::ApplyOverride(const std::string& assignment) {
    // Splits at the first '=', so "a=b=c" sets a to "b=c", and "a=" passes an empty value on to
    // Set.
    size_t eq = assignment.find('=');
    if (eq == std::string::npos || eq == 0) return "'" + assignment + "' is not KEY=VALUE";
    return Set(assignment.substr(0, eq), assignment.substr(eq + 1));
}

std::string Settings::LoadJson(const std::string& text, const std::string& source) {
    nlohmann::json doc;
    if (std::string error = JsonText::Parse(text, doc); !error.empty()) return source + ": " + error;
    if (!doc.is_object()) return source + ": the top level is not an object";
    std::vector<std::pair<std::string, const nlohmann::json*>> leaves;
    Flatten(doc, "", leaves);
    // Checked values wait here until the whole document has passed, so an error return leaves
    // _entries untouched.
    std::vector<std::pair<std::string, std::string>> accepted;
    for (auto& [key, value] : leaves) {
        auto it = _entries.find(key);
        if (it == _entries.end()) return source + ": unknown setting '" + key + "'";
        std::string text, normal;
        if (!LeafText(*value, text)) return source + ": setting '" + key + "' is not a text, number or boolean";
        if (std::string error = Check(it->second.spec, text, normal); !error.empty()) return source + ": " + error;
        accepted.emplace_back(key, normal);
    }
    // Cannot fail, as each key was found above. If a nested member and a dotted name give the same
    // key, the later one in the list wins.
    for (auto& [key, value] : accepted) _entries[key].value = value;
    return {};
}

std::string Settings::LoadFile(const std::filesystem::path& file) {
    std::string text;
    if (std::string error = ReadDataFile(file, text); !error.empty()) return file.string() + ": " + error;
    return LoadJson(text, file.string());
}

void Settings::RestoreDefaults() {
    for (auto& [key, entry] : _entries) {
        std::string normal;
        // The result can be ignored because Declare admits only defaults that pass this same
        // check.
        Check(entry.spec, entry.spec.defaultValue, normal);
        entry.value = normal;
    }
}

std::string Settings::GetString(const std::string& key) const {
    auto it = _entries.find(key);
    return it == _entries.end() ? std::string{} : it->second.value;
}

// Check stores a Bool as exactly "true" or "false", so one comparison is enough; an unknown key
// reads as false.
bool Settings::GetBool(const std::string& key) const { return GetString(key) == "true"; }

int Settings::GetInt(const std::string& key) const {
    std::string v = GetString(key);
    // Stays 0 for an unknown key or text that does not start with a number. A Float setting of
    // "2.75" reads as 2.
    int n = 0;
    std::from_chars(v.data(), v.data() + v.size(), n);
    return n;
}

float Settings::GetFloat(const std::string& key) const {
    std::string v = GetString(key);
    return v.empty() ? 0.f : std::strtof(v.c_str(), nullptr);
}

std::vector<std::string> Settings::Keys() const {
    std::vector<std::string> out;
    // The map is ordered, so the keys come out sorted.
    for (auto& [key, entry] : _entries) out.push_back(key);
    return out;
}

}  // namespace engine
