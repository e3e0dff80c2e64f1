/*
 * Builds a small art tree and an altered copy of the content folder on disk. The constructor makes
 * the directories, writes three PNG pictures and two Ogg tones into them, then copies the content
 * and passes its art.json through Remap, which swaps each path string for one of the files just
 * written. WriteOgg keeps its encoder state local, so it can also be called without an instance.
 */
#include "support/FixtureArtSet.h"

#include <cmath>
#include <cstdio>
#include <fstream>

#include <nlohmann/json.hpp>
#include <vorbis/vorbisenc.h>

#include "engine/art/ImageFile.h"
#include "engine/art/TeamColor.h"

namespace ct::test {

namespace fs = std::filesystem;

namespace {

engine::ImageBuffer UnitPicture() {
    engine::ImageBuffer img(24, 24);
    img.FillRect(6, 4, 12, 16, engine::Color::FromBytes(FixtureArtSet::kBodyR, FixtureArtSet::kBodyG, FixtureArtSet::kBodyB));
    // Painted after the body, so the band replaces rows 10 to 13 of the body's rows 4 to 19 and
    // leaves body colour on both sides of it.
    img.FillRect(6, 10, 12, 4,
                 engine::Color::FromBytes(engine::TeamColor::kMidR, engine::TeamColor::kMidG, engine::TeamColor::kMidB));
    return img;
}

engine::ImageBuffer Landscape() {
    engine::ImageBuffer img(64, 48, engine::Color::FromBytes(90, 120, 170));
    // Starts at row 30 and is 18 high, which fills the 48 rows exactly; the other 30 keep the
    // background colour.
    img.FillRect(0, 30, 64, 18, engine::Color::FromBytes(60, 110, 50));
    return img;
}

// Every path of the game's mapping becomes one of the fixture's few files.
void Remap(nlohmann::json& j, const std::string& section, const std::string& key) {
    if (j.is_object()) {
        // The section is fixed by the outermost key and handed down unchanged, while the key is
        // that of the nearest object. For {"maps": {"a": {"ground": "x.png"}}} the string arrives
        // with section "maps" and key "ground".
        for (auto it = j.begin(); it != j.end(); ++it) Remap(it.value(), section.empty() ? it.key() : section, it.key());
    } else if (j.is_array()) {
        // Elements have no key of their own, so they go by the key of the array.
        for (auto& e : j) Remap(e, section, key);
    } else if (j.is_string()) {
        const std::string s = j.get<std::string>();
        // The extension decides first, so a sound is replaced by a sound in whatever section it
        // stands. The "ground" key is tested before the section, so a ground picture under "maps"
        // becomes the tile and not the landscape.
        const bool sound = s.ends_with(".ogg") || s.ends_with(".wav");
        if (sound) j = section == "music" ? FixtureArtSet::kMusic : FixtureArtSet::kSound;
        else if (key == "ground") j = FixtureArtSet::kGround;
        else j = section == "maps" || section == "menu" ? FixtureArtSet::kLandscape : FixtureArtSet::kUnit;
    }
}

}  // namespace

FixtureArtSet::FixtureArtSet(const fs::path& dir) : _root(dir / "art"), _content(dir / "data") {
    // WriteOgg opens its file with fopen, which creates no missing directories, so the parents
    // must exist first.
    for (const char* f : {kUnit, kLandscape, kGround, kSound, kMusic}) fs::create_directories((_root / f).parent_path());
    engine::ImageFile::SavePng(UnitPicture(), _root / kUnit);
    engine::ImageFile::SavePng(Landscape(), _root / kLandscape);
    engine::ImageFile::SavePng(engine::ImageBuffer(8, 8, engine::Color::FromBytes(kGroundR, kGroundG, kGroundB)), _root / kGround);
    WriteOgg(_root / kSound, 0.25f);
    WriteOgg(_root / kMusic, 1.0f);
    // Without an overwrite option the copy throws if a file is already there, so each set needs a
    // directory with no earlier copy.
    fs::copy(CT_SOURCE_DATA_DIR, _content, fs::copy_options::recursive);
    nlohmann::json art = nlohmann::json::parse(std::ifstream(_content / "art.json"));
    Remap(art, "", "");
    std::ofstream(_content / "art.json") << art.dump(1);
}

bool FixtureArtSet::WriteOgg(const fs::path& file, float seconds) {
    constexpr int kRate = 22050;
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) return false;
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, 1, kRate, 0.1f) != 0) {
        vorbis_info_clear(&vi);
        std::fclose(out);
        return false;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block vb;
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 1);
    ogg_page og;
    auto write = [&](const ogg_page& p) {
        std::fwrite(p.header, 1, static_cast<size_t>(p.header_len), out);
        std::fwrite(p.body, 1, static_cast<size_t>(p.body_len), out);
    };
    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    // A Vorbis stream must begin with these three packets in this order. The flush after them
    // forces out a partly filled page, so the audio starts on a page of its own.
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    while (ogg_stream_flush(&os, &og)) write(og);

    // The fraction is cut off: 0.25 s gives 5512 frames from 5512.5.
    const int frames = static_cast<int>(seconds * kRate);
    float** buffer = vorbis_analysis_buffer(&vd, frames);
    for (int i = 0; i < frames; ++i) buffer[0][i] = 0.3f * std::sin(2.f * 3.14159265f * 440.f * static_cast<float>(i) / kRate);
    vorbis_analysis_wrote(&vd, frames);
    // Writing zero samples marks the end of the input; without it the encoder would hold back the
    // tail and never flag a last page.
    vorbis_analysis_wrote(&vd, 0);
    ogg_packet packet;
    bool eos = false;
    while (!eos && vorbis_analysis_blockout(&vd, &vb) == 1) {
        vorbis_analysis(&vb, nullptr);
        vorbis_bitrate_addblock(&vb);
        while (vorbis_bitrate_flushpacket(&vd, &packet)) {
            ogg_stream_packetin(&os, &packet);
            while (ogg_stream_pageout(&os, &og)) {
                write(og);
                if (ogg_page_eos(&og)) eos = true;
            }
        }
    }
    while (ogg_stream_flush(&os, &og)) write(og);
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    // fclose writes out what is still buffered, so its result also reports a failure that shows up
    // only then.
    return std::fclose(out) == 0;
}

}  // namespace ct::test
