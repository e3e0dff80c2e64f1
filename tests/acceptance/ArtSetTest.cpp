/*
 * Runs the game on one fixed seeded match and checks what an external art folder may and may not
 * change. Each test builds an argument list, feeds a console script through standard input, and
 * judges the run by its exit code, output text or screenshots. Text output is searched for
 * substrings, while screenshots are judged by counting pixels near known colours. Paired runs
 * differ in the art.dir setting, so a difference between them can be put down to the art.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/FixtureArtSet.h"
#include "support/GameProcess.h"

using ct::test::FixtureArtSet;
using ct::test::RunGame;

namespace {

std::vector<std::string> Match(const ct::test::TempDir& data) {
    return {"--headless", "--map", "Zelphy", "--level", "3", "--skip-tutorial", "--seed", "7", "--data-dir", data.path(), "--format", "text"};
}

// Takes the list by value, so a caller can extend the same base list twice, as the screenshot test
// does for its two runs.
std::vector<std::string> With(std::vector<std::string> args, std::initializer_list<std::string> more) {
    args.insert(args.end(), more);
    return args;
}

// Counts occurrences, not lines: two matches on one line give 2. The text searched for must not be
// empty, because the position moves on by its length.
size_t Lines(const std::string& text, const std::string& containing) {
    size_t n = 0, at = 0;
    while ((at = text.find(containing, at)) != std::string::npos) ++n, at += containing.size();
    return n;
}

/// Pixels of the PNG within `tolerance` of the colour on every channel.
int CountColour(const std::string& png, uint8_t r, uint8_t g, uint8_t b, int tolerance) {
    SDL_Surface* loaded = IMG_Load(png.c_str());
    // -1 keeps an unreadable picture apart from one without the colour, so a check for exactly 0
    // fails on it too.
    if (!loaded) return -1;
    // RGBA32 fixes the byte order as red, green, blue, alpha on every platform, which is what lets
    // p[0] to p[2] be read as the channels.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    int n = 0;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            // Rows are stepped by pitch, since a surface may pad them beyond four bytes a pixel.
            const uint8_t* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            n += std::abs(p[0] - r) <= tolerance && std::abs(p[1] - g) <= tolerance && std::abs(p[2] - b) <= tolerance;
        }
    SDL_FreeSurface(s);
    return n;
}

}  // namespace

TEST(ArtSetTest, WithoutTheSetTheGameSaysOnceWhatIsMissingAndPlaysOn) {
    ct::test::TempDir data;
    auto run = RunGame(With(Match(data), {"--set", "art.dir=" + data.path() + "/no-such-folder", "--script", "-"}), "until Battle\ndump\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Lines(run.err, "crystal-tactics: art set"), 1u) << run.err;
    EXPECT_EQ(Lines(run.err, "sudo apt-get install wesnoth-1.16-data"), 1u) << run.err;
    EXPECT_NE(run.out.find("phase=Battle"), std::string::npos) << run.out;
}

TEST(ArtSetTest, ABrokenMappingStopsTheStartNamingTheFileAndPlace) {
    ct::test::TempDir dir;
    // The mapping is broken in a copy, so the source data stays intact for the other tests.
    std::filesystem::copy(CT_SOURCE_DATA_DIR, dir.path() + "/data", std::filesystem::copy_options::recursive);
    const std::string file = dir.path() + "/data/art.json";
    std::string text;
    {
        std::ifstream in(file);
        // The inner scope closes the reader before the same file is opened for writing.
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    // 13 is the name's 11 letters plus its two quotes. If the name ever leaves the mapping, find
    // returns npos and replace throws, so the test fails instead of running on an unbroken file.
    text.replace(text.find("\"JungleTroll\""), 13, "\"JungleTrol\"");
    // The temporary stream is flushed and closed at the end of this statement, before the game
    // reads the file.
    std::ofstream(file) << text;
    auto run = RunGame({"--headless", "--content", dir.path() + "/data", "--data-dir", dir.path(), "--frames", "1"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("art.json: /heroes: unknown name \"JungleTrol\""), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty()) << run.out;
}

TEST(ArtSetTest, ASeededMatchPlaysTheSameEventsWithArtOnAndOff) {
    ct::test::TempDir dir;
    FixtureArtSet art(dir.path());
    // Each run gets its own data folder, so nothing the first one stores can affect the second.
    ct::test::TempDir onData, offData;
    // A hero bought and placed fights the first waves; the dumps in mid-battle carry every
    // unit's hit points and mana, so any drift shows.
    const std::string script =
        "step 60\nclick shop.buy.1\nclick shop.close\nstep 30\ndrag slot:1 cell:1,3\nuntil Battle\nstep 90\ndump\nuntil Waiting\ndump\nuntil Battle\nstep 120\ndump\n"
        "until Waiting\ndump\n";
    auto on = RunGame(With(Match(onData), {"--content", art.content().string(), "--set", "art.dir=" + art.root().string(), "--script", "-"}), script);
    auto off = RunGame(With(Match(offData), {"--content", art.content().string(), "--set", "art.dir=", "--script", "-"}), script);
    ASSERT_EQ(on.exitCode, 0) << on.err;
    ASSERT_EQ(off.exitCode, 0) << off.err;
    EXPECT_EQ(Lines(on.err, "art set"), 0u) << on.err;  // the fixture is complete
    // Both sides must appear in the dumps, or two outputs without units would count as equal.
    EXPECT_NE(on.out.find("\"side\":\"Player\""), std::string::npos) << on.out;
    EXPECT_NE(on.out.find("\"side\":\"Enemy\""), std::string::npos) << on.out;
    EXPECT_EQ(on.out, off.out);
}

TEST(ArtSetTest, TheMatchScreenShowsTheSetsUnitsInTheirTeamColourOverItsLandscape) {
    ct::test::TempDir dir;
    FixtureArtSet art(dir.path());
    const std::string withArt = dir.path() + "/on.png", without = dir.path() + "/off.png";
    ct::test::TempDir data;
    auto args = With(Match(data), {"--content", art.content().string(), "--script", "-"});
    auto on = RunGame(With(args, {"--set", "art.dir=" + art.root().string()}), "until Battle\nstep 20\nscreenshot " + withArt + "\n");
    auto off = RunGame(With(args, {"--set", "art.dir="}), "until Battle\nstep 20\nscreenshot " + without + "\n");
    ASSERT_EQ(on.exitCode, 0) << on.err;
    ASSERT_EQ(off.exitCode, 0) << off.err;
    // The unit's green body stands on the board, its magenta band in the enemy's red; the
    // painted look has neither, and the fixture's landscape fills the background.
    EXPECT_GT(CountColour(withArt, FixtureArtSet::kBodyR, FixtureArtSet::kBodyG, FixtureArtSet::kBodyB, 12), 40);
    EXPECT_GT(CountColour(withArt, 214, 36, 36, 12), 10);
    EXPECT_EQ(CountColour(without, FixtureArtSet::kBodyR, FixtureArtSet::kBodyG, FixtureArtSet::kBodyB, 12), 0);
    EXPECT_GT(CountColour(withArt, 90, 120, 170, 30), 20000);
    // The map's ground shows between and around the cells.
    EXPECT_GT(CountColour(withArt, FixtureArtSet::kGroundR, FixtureArtSet::kGroundG, FixtureArtSet::kGroundB, 10), 2000);
    // A few chance matches are allowed here, unlike the body colour, which must be wholly absent.
    EXPECT_LT(CountColour(without, FixtureArtSet::kGroundR, FixtureArtSet::kGroundG, FixtureArtSet::kGroundB, 10), 100);
    // Over it the empty cells are panes, not solid tiles: the ground shows through them a
    // little lighter (a 30 % white fill over the fixture's brown).
    EXPECT_GT(CountColour(withArt, 181, 153, 118, 8), 3000);
    // The pane colour is 0.7 of the ground plus 0.3 of 255: red 181 fits a ground red near 149, as
    // 0.7 × 149 + 76.5 = 180.8.
    EXPECT_LT(CountColour(without, 181, 153, 118, 8), 100);
}
