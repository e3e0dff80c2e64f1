/*
 * Checks a store of declared settings: each key gets a kind, a default and limits, is written
 * through Set, ApplyOverride or LoadJson, and is read back through typed getters. Errors come back
 * as text, with the empty string meaning success, so the tests compare with "" or search for a
 * fragment of the message. Sample declares the keys most tests use and returns a fresh store, so
 * nothing one case writes reaches the next.
 */
#include "engine/app/Settings.h"

#include <gtest/gtest.h>

using engine::Settings;
using K = engine::Settings::Kind;

namespace {
Settings Sample() {
    Settings s;
    // Limits default to plus and minus 1e300, which no value used here comes near. Arguments are
    // positional, so "collector" has to spell out both limits just to reach allowEmpty.
    auto add = [&](const char* key, K kind, const char* def, std::vector<std::string> choices = {}, double min = -1e300,
                   double max = 1e300, bool allowEmpty = false) {
        Settings::Spec spec;
        spec.key = key;
        spec.kind = kind;
        spec.defaultValue = def;
        spec.choices = std::move(choices);
        spec.min = min;
        spec.max = max;
        spec.allowEmpty = allowEmpty;
        EXPECT_EQ(s.Declare(spec), "");
    };
    add("name", K::String, "velmora");
    add("flag", K::Bool, "true");
    add("count", K::Int, "3", {}, 0, 10);
    add("seconds", K::Float, "1.5", {}, 0, 600);
    add("outcome", K::Choice, "finished", {"finished", "skipped", "failed"});
    add("url", K::Url, "file://x/", {"file", "http", "https"});
    // Unlike "url", this key accepts an empty value, both as its default and in a later Set.
    add("collector", K::Url, "", {"http", "https"}, -1e300, 1e300, true);
    return s;
}
}  // namespace

TEST(Settings, SetChecksEveryKindAndRejectsWithAMessage) {
    struct Case {
        const char* key;
        const char* value;
        const char* error;   // substring of the error, "" when accepted
        const char* stored;  // value read back when accepted
    } cases[] = {
        {"name", "anyone", "", "anyone"},
        {"flag", "FALSE", "", "false"},
        {"flag", "1", "", "true"},
        {"flag", "yes", "is not true or false", ""},
        {"count", "10", "", "10"},
        {"count", "11", "out of range", ""},
        {"count", "2.5", "not a whole number", ""},
        {"count", "", "not a whole number", ""},
        {"seconds", "0.25", "", "0.25"},
        {"seconds", "abc", "not a number", ""},
        {"seconds", "nan", "not a number", ""},
        {"seconds", "-1", "out of range", ""},
        {"outcome", "skipped", "", "skipped"},
        {"outcome", "Skipped", "not one of finished, skipped, failed", ""},
        {"url", "https://h/b/", "", "https://h/b/"},
        {"url", "ftp://h/", "is not a file, http, https address", ""},
        {"url", "http://a b", "blanks or control", ""},
        {"url", "", "is empty", ""},
        {"collector", "", "", ""},
        {"nope", "1", "unknown setting 'nope'", ""},
    };
    for (const Case& c : cases) {
        Settings s = Sample();
        // Read before the write to show that a rejected value leaves the old one in place. The
        // undeclared key "nope" passes through here as well, so GetString has to cope with a key
        // it does not know.
        std::string before = s.GetString(c.key);
        std::string error = s.Set(c.key, c.value);
        SCOPED_TRACE(std::string(c.key) + "=" + c.value);
        // An empty fragment would be found in any error text, so accepted cases need a branch of
        // their own that demands an exactly empty error.
        if (*c.error) {
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
            EXPECT_EQ(s.GetString(c.key), before);
        } else {
            EXPECT_EQ(error, "");
            EXPECT_EQ(s.GetString(c.key), c.stored);
        }
    }
}

TEST(Settings, OverridesAndTypedReads) {
    Settings s = Sample();
    EXPECT_EQ(s.ApplyOverride("seconds=2"), "");
    EXPECT_FLOAT_EQ(s.GetFloat("seconds"), 2.f);
    EXPECT_EQ(s.ApplyOverride("name=a=b"), "");  // the first '=' splits
    EXPECT_EQ(s.GetString("name"), "a=b");
    EXPECT_NE(s.ApplyOverride("novalue").find("not KEY=VALUE"), std::string::npos);
    EXPECT_NE(s.ApplyOverride("=x").find("not KEY=VALUE"), std::string::npos);
    // Neither the accepted nor the refused overrides above named these keys, so both still read as
    // their defaults.
    EXPECT_EQ(s.GetInt("count"), 3);
    EXPECT_TRUE(s.GetBool("flag"));
    s.RestoreDefaults();
    EXPECT_EQ(s.GetString("name"), "velmora");
}

TEST(Settings, JsonFileIsTakenWholeOrNotAtAll) {
    Settings s = Sample();
    EXPECT_EQ(s.LoadJson(R"({"name":"x","count":4,"flag":false,"seconds":0.5})", "a.json"), "");
    EXPECT_EQ(s.GetString("name"), "x");
    EXPECT_EQ(s.GetInt("count"), 4);
    EXPECT_FALSE(s.GetBool("flag"));

    // The first three texts pair a valid name with a bad entry. A loader that kept what it could
    // would store "y", and the check for "x" after each load would fail.
    struct Bad {
        const char* text;
        const char* error;
    } bad[] = {
        {R"({"name":"y","zzz":1})", "b.json: unknown setting 'zzz'"},
        {R"({"name":"y","count":99})", "b.json: setting 'count': '99' is out of range"},
        {R"({"name":"y","count":[1]})", "is not a text, number or boolean"},
        {"{\n \"name\": ,\n}", "b.json: invalid JSON: parse error at line 2, column 10: syntax error while parsing value - unexpected ','; expected '[', '{', or a literal"},
        {R"([1,2])", "the top level is not an object"},
    };
    for (const Bad& b : bad) {
        std::string error = s.LoadJson(b.text, "b.json");
        EXPECT_NE(error.find(b.error), std::string::npos) << error;
        EXPECT_EQ(s.GetString("name"), "x") << "nothing of a rejected file is taken";
    }

    // Objects inside the file are flattened with dots: "outcome" within "ads" reaches the key
    // declared as "ads.outcome".
    Settings nested;
    Settings::Spec spec;
    spec.key = "ads.outcome";
    spec.kind = K::Choice;
    spec.defaultValue = "finished";
    spec.choices = {"finished", "failed"};
    ASSERT_EQ(nested.Declare(spec), "");
    EXPECT_EQ(nested.LoadJson(R"({"ads":{"outcome":"failed"}})", "n.json"), "");
    EXPECT_EQ(nested.GetString("ads.outcome"), "failed");
    EXPECT_NE(nested.LoadFile("/nonexistent/settings.json").find("cannot be read"), std::string::npos);
}
