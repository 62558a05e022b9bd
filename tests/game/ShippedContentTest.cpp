// Checks the content that ships in Resources/: every file the game loads by name is
// there, and each is in the form its reader expects (sheet frames inside their picture,
// digit cells of 30 x 29, 480 x 1024 backgrounds, constant-rate MPEG-1 Layer III sounds,
// complete particle definitions, bitmap-font glyphs inside their page).
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Reads the shipped files straight from disk, without the engine, and checks them against the
// sizes and forms stated in each case. Small readers for PNG, JPEG and MP3 headers feed the size
// and sound checks, while pugixml opens the plists. The readers never report an error: a missing
// or unreadable file comes back as zero width or zero frames, which the expectations then reject.
// Every path in the tests is built from this root.
const fs::path kRes = ZEPHYX_TEST_RESOURCES;

// A file that cannot be opened gives an empty vector, so callers must check the size before they
// index into it.
std::vector<unsigned char> readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

struct Size {
    int w = 0, h = 0;
};

// PNG and MP3 headers store the highest byte first: 00 00 01 E0 reads as 480. The top byte is
// widened before the shift because shifting it as an int could run into the sign bit.
uint32_t be32(const unsigned char* b) { return (uint32_t(b[0]) << 24) | (b[1] << 16) | (b[2] << 8) | b[3]; }

// Width and height from the PNG header; zero when the file is not a PNG.
Size pngSize(const fs::path& p) {
    auto d = readAll(p);
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // 24 bytes cover the signature (8), the chunk length (4), the name IHDR (4), the width at 16
    // and the height at 20. The size is tested first so that the later parts never read past the
    // end.
    if (d.size() < 24 || !std::equal(sig, sig + 8, d.begin()) || std::string(d.begin() + 12, d.begin() + 16) != "IHDR")
        return {};
    return {int(be32(&d[16])), int(be32(&d[20]))};
}

// Width and height from the first start-of-frame marker of a JPEG.
Size jpegSize(const fs::path& p) {
    auto d = readAll(p);
    if (d.size() < 4 || d[0] != 0xFF || d[1] != 0xD8) return {};
    size_t i = 2;
    // The size fields reach up to i + 8, so the loop stops while they are still inside the data. A
    // file that ends without a size marker gives zero.
    while (i + 9 < d.size()) {
        if (d[i] != 0xFF) return {};
        unsigned char m = d[i + 1];
        size_t len = (d[i + 2] << 8) | d[i + 3];
        // Three start-of-frame kinds are accepted: baseline, extended and progressive. The height
        // comes before the width in the segment, so the later pair of bytes is returned first.
        if (m == 0xC0 || m == 0xC1 || m == 0xC2) return {(d[i + 7] << 8) | d[i + 8], (d[i + 5] << 8) | d[i + 6]};
        // The segment length counts its own two bytes but not the two of the marker. A segment at
        // 2 with length 16 therefore leads to the next marker at 20.
        i += 2 + len;
    }
    return {};
}

// The sets collect distinct values, so a constant-rate stream ends with exactly one bitrate.
// badFrames is 0 or 1, because the walk stops at the first header it rejects.
struct Mp3Stats {
    int frames = 0;
    int badFrames = 0;
    std::set<int> bitrates;
    std::set<int> sampleRates;
    double seconds = 0;
};

// Walks the frame headers from the first byte (after an optional ID3v2 tag).
Mp3Stats mp3Stats(const fs::path& p) {
    // Both tables are indexed directly by header bits. The zero entries mark indexes with no
    // usable rate, and the check below rejects them before sr is used as a divisor.
    static const int kbps[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    static const int rates[4] = {44100, 48000, 32000, 0};
    auto d = readAll(p);
    Mp3Stats s;
    size_t pos = 0;
    // The tag size is stored with seven bits in each byte and leaves out the ten-byte tag header.
    // Size bytes 0, 0, 2, 1 mean 257, so the first frame is looked for at 267.
    if (d.size() > 10 && d[0] == 'I' && d[1] == 'D' && d[2] == '3')
        pos = 10 + ((d[6] << 21) | (d[7] << 14) | (d[8] << 7) | d[9]);
    while (pos + 4 <= d.size()) {
        uint32_t h = be32(&d[pos]);
        // A frame starts with eleven set bits. Anything else ends the walk without counting as
        // bad, so other data after the last frame does not fail the file.
        if ((h >> 21) != 0x7FF) break;
        int version = (h >> 19) & 3, layer = (h >> 17) & 3;
        int br = kbps[(h >> 12) & 15], sr = rates[(h >> 10) & 3], pad = (h >> 9) & 1;
        // In these header fields version 3 is MPEG-1 and layer 1 is Layer III. The frame size
        // formula below holds only for that pair.
        if (version != 3 || layer != 1 || br == 0 || sr == 0) {
            ++s.badFrames;
            break;
        }
        // At 128 kbit/s and 44100 Hz the division gives 417 bytes, or 418 with the padding bit.
        // Each such frame then adds about 0.026 s to the length.
        int size = 144000 * br / sr + pad;
        ++s.frames;
        s.bitrates.insert(br);
        s.sampleRates.insert(sr);
        s.seconds += size * 8.0 / (br * 1000.0);
        pos += size;
    }
    return s;
}

// Test names from file names: letters and digits only.
std::string caseName(const std::string& file) {
    // Test names may hold no dots, dashes or slashes, so "effects/effect-start.plist" becomes
    // "effectstart". Folder and extension are dropped, so two files with the same stem cannot
    // stand in one list. The cast is needed because isalnum must not be given a negative char.
    std::string out;
    for (char c : fs::path(file).stem().string())
        if (std::isalnum(static_cast<unsigned char>(c))) out += c;
    return out;
}

// The root dict of a plist as key -> element.
std::map<std::string, pugi::xml_node> plistRoot(const pugi::xml_document& doc) {
    // A plist dict stores each value as the element right after its key. The nodes point into the
    // document, so doc must outlive the map. A document without a root dict gives an empty map,
    // because pugixml lets calls chain through null nodes.
    std::map<std::string, pugi::xml_node> out;
    pugi::xml_node dict = doc.child("plist").child("dict");
    for (pugi::xml_node k = dict.child("key"); k; k = k.next_sibling("key")) out[k.text().get()] = k.next_sibling();
    return out;
}

// Checks presence alone, so that a missing file is reported by name here; the form of the files is
// checked in the tests below.
TEST(ShippedContent, FilesTheGameNamesExist) {
    std::vector<std::string> files = {
        "music/BackGroundMusic.mp3", "music/BackGroundMusicLoop.mp3", "sound/button.mp3",
        "fonts/font_score.png", "fonts/font_coins.png",
        "effects/effect-jet-Voltralogo.plist", "effects/effect-start.plist", "effects/effect-Voltrayinguan.plist",
    };
    for (const char* s : {"CoinPickUp", "Dead", "hongbao", "caishen", "fuxing", "goldVoltra", "yuelao", "GarbageFood",
                          "desk", "documents", "springbed", "umbrella", "silverVoltra", "keyboard", "boss", "boost"})
        files.push_back(std::string("music/") + s + ".mp3");
    for (int n = 1; n <= 30; ++n)
        files.push_back("backgrounds/background_" + std::to_string(n) + "_" + std::to_string(n) + ".jpg");
    for (const char* dir : {"iphone", "ipadhd"}) {
        for (const char* f : {"item_disappear.plist", "item_disappear.png", "red_disappear.plist", "red_disappear.png",
                              "icon-savestar1.png", "icon-savestar5.png", "icon-savestar12.png",
                              "deco/deco_1telegrap_pole.png", "deco/deco_1telegraph_pole_flip.png",
                              "deco/deco_1-4branchd.png", "deco/deco_2-1branchd.png", "deco/deco_2-2branchd.png",
                              "deco/deco_2-3branchd.png", "deco/deco_2scaffold.png", "deco/deco_3-2fog.png",
                              "deco/deco_4-2lightcurtain.png", "deco/deco_3balloon.png", "deco/deco_4window.png",
                              "deco/deco_5cloud_b.png", "deco/deco_5cloud_b_flip.png", "deco/deco_6branch.png",
                              "deco/deco_6branch_flip.png", "deco/deco_8chuanglian.png",
                              "deco/deco_8chuanglian_flip.png"})
            files.push_back(std::string(dir) + "/" + f);
    }
    for (const auto& f : files) EXPECT_TRUE(fs::is_regular_file(kRes / f)) << f;
}

struct SheetCase {
    std::string sheet;
    std::vector<std::string> frames;
};

class SheetFrames : public ::testing::TestWithParam<SheetCase> {};

TEST_P(SheetFrames, NamedFramesLieInsideTheirPicture) {
    // Both resolution folders carry their own plist and picture, and each plist is measured
    // against the picture beside it.
    for (const char* dir : {"iphone", "ipadhd"}) {
        fs::path plist = kRes / dir / (GetParam().sheet + ".plist");
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file(plist.c_str())) << plist;
        auto root = plistRoot(doc);
        // Both keys are required before they are used, since operator[] on the map would quietly
        // insert an empty node for a missing one.
        ASSERT_TRUE(root.count("texture") && root.count("frames")) << plist;
        Size tex = pngSize(kRes / dir / root["texture"].text().get());
        ASSERT_GT(tex.w, 0) << "texture of " << plist;
        std::map<std::string, std::map<std::string, int>> frames;
        for (pugi::xml_node k = root["frames"].child("key"); k; k = k.next_sibling("key")) {
            pugi::xml_node d = k.next_sibling("dict");
            // With no integer to read the value becomes -1, which fails the range checks below.
            for (pugi::xml_node f = d.child("key"); f; f = f.next_sibling("key"))
                frames[k.text().get()][f.text().get()] = f.next_sibling("integer").text().as_int(-1);
        }
        for (const auto& name : GetParam().frames) {
            ASSERT_TRUE(frames.count(name)) << name << " in " << plist;
            auto r = frames[name];
            EXPECT_GE(r["x"], 0) << name;
            EXPECT_GE(r["y"], 0) << name;
            EXPECT_GT(r["w"], 0) << name;
            EXPECT_GT(r["h"], 0) << name;
            // A frame may touch the right or bottom edge, so the sum can equal the picture's size.
            // With a width of 64, x 32 and w 32 pass while x 33 does not.
            EXPECT_LE(r["x"] + r["w"], tex.w) << name;
            EXPECT_LE(r["y"] + r["h"], tex.h) << name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, SheetFrames,
    ::testing::Values(SheetCase{"item_disappear", {"sparkle-01.png", "sparkle-02.png", "sparkle-03.png"}},
                      SheetCase{"red_disappear", {"red-sparkle-01.png", "red-sparkle-02.png", "red-sparkle-03.png"}},
                      SheetCase{"savestar_icons", {"icon-savestar1.png", "icon-savestar5.png", "icon-savestar12.png"}}),
    [](const ::testing::TestParamInfo<SheetCase>& i) { return caseName(i.param.sheet); });

// Ten cells of 30 need at least 300 pixels. A wider atlas is allowed as long as it still divides
// into whole cells.
TEST(ShippedContent, DigitAtlasesHoldTenCellsOf30By29) {
    for (const char* f : {"fonts/font_score.png", "fonts/font_coins.png"}) {
        Size s = pngSize(kRes / f);
        EXPECT_EQ(s.h, 29) << f;
        EXPECT_GE(s.w, 300) << f;
        EXPECT_EQ(s.w % 30, 0) << f;
    }
}

TEST(ShippedContent, BackgroundsAre480By1024) {
    for (int n = 1; n <= 30; ++n) {
        std::string f = "backgrounds/background_" + std::to_string(n) + "_" + std::to_string(n) + ".jpg";
        Size s = jpegSize(kRes / f);
        EXPECT_EQ(s.w, 480) << f;
        EXPECT_EQ(s.h, 1024) << f;
    }
}

// 480 is also the width required of the backgrounds. Only this folder is measured; the last test
// requires the other one to hold the same bytes.
TEST(ShippedContent, DecorationsSpanTheDesignWidth) {
    for (const auto& e : fs::directory_iterator(kRes / "iphone" / "deco")) {
        if (e.path().extension() != ".png") continue;
        EXPECT_EQ(pngSize(e.path()).w, 480) << e.path();
    }
}

struct Mp3Case {
    std::string file;
    double minSeconds, maxSeconds;
};

class Mp3Streams : public ::testing::TestWithParam<Mp3Case> {};

// A stream passes only if every frame walked has the same bitrate and a rate of 44100. The length
// is summed from the frames, so a file cut short shows up as too few seconds.
TEST_P(Mp3Streams, AreConstantRateMpeg1Layer3At44100) {
    Mp3Stats s = mp3Stats(kRes / GetParam().file);
    EXPECT_GT(s.frames, 0) << GetParam().file;
    EXPECT_EQ(s.badFrames, 0) << GetParam().file;
    EXPECT_EQ(s.bitrates.size(), 1u) << GetParam().file;
    EXPECT_EQ(s.sampleRates, std::set<int>{44100}) << GetParam().file;
    EXPECT_GE(s.seconds, GetParam().minSeconds) << GetParam().file;
    EXPECT_LE(s.seconds, GetParam().maxSeconds) << GetParam().file;
}

INSTANTIATE_TEST_SUITE_P(
    Sounds, Mp3Streams,
    ::testing::Values(Mp3Case{"music/BackGroundMusic.mp3", 8, 15}, Mp3Case{"music/BackGroundMusicLoop.mp3", 15, 30},
                      Mp3Case{"sound/button.mp3", 0.02, 2}, Mp3Case{"music/CoinPickUp.mp3", 0.05, 3},
                      Mp3Case{"music/Dead.mp3", 0.05, 3}, Mp3Case{"music/hongbao.mp3", 0.05, 3},
                      Mp3Case{"music/caishen.mp3", 0.05, 3}, Mp3Case{"music/fuxing.mp3", 0.05, 3},
                      Mp3Case{"music/goldVoltra.mp3", 0.05, 3}, Mp3Case{"music/yuelao.mp3", 0.05, 3},
                      Mp3Case{"music/GarbageFood.mp3", 0.05, 3}, Mp3Case{"music/desk.mp3", 0.05, 3},
                      Mp3Case{"music/documents.mp3", 0.05, 3}, Mp3Case{"music/springbed.mp3", 0.05, 3},
                      Mp3Case{"music/umbrella.mp3", 0.05, 3}, Mp3Case{"music/silverVoltra.mp3", 0.05, 3},
                      Mp3Case{"music/keyboard.mp3", 0.05, 3}, Mp3Case{"music/boss.mp3", 0.05, 3},
                      Mp3Case{"music/boost.mp3", 0.05, 3}),
    [](const ::testing::TestParamInfo<Mp3Case>& i) { return caseName(i.param.file); });

class ParticleDefinitions : public ::testing::TestWithParam<std::string> {};

TEST_P(ParticleDefinitions, HoldEveryKeyAndAReachableTexture) {
    fs::path p = kRes / GetParam();
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(p.c_str())) << p;
    auto root = plistRoot(doc);
    std::vector<std::string> numbers = {
        "maxParticles", "duration", "emissionRate", "particleLifespan", "particleLifespanVariance", "speed",
        "speedVariance", "angle", "angleVariance", "gravityx", "gravityy", "sourcePositionVariancex",
        "sourcePositionVariancey", "startParticleSize", "startParticleSizeVariance", "finishParticleSize",
        "finishParticleSizeVariance", "rotationStart", "rotationStartVariance", "rotationEnd", "rotationEndVariance"};
    // The loops add 16 colour keys, from startColorRed to finishColorVarianceAlpha, to the 21
    // names above.
    for (const char* a : {"start", "finish"})
        for (const char* v : {"", "Variance"})
            for (const char* c : {"Red", "Green", "Blue", "Alpha"}) numbers.push_back(std::string(a) + "Color" + v + c);
    for (const auto& k : numbers) {
        ASSERT_TRUE(root.count(k)) << k << " in " << p;
        // In a plist the element name is the type, so a number written as a string fails here even
        // though its text would parse.
        std::string tag = root[k].name();
        EXPECT_TRUE(tag == "real" || tag == "integer") << k << " is <" << tag << ">";
    }
    // Colours are fractions from 0 to 1, so a value on a 0 to 255 scale is caught. Text that is
    // not a number reads as -1 and fails too.
    for (const char* c : {"startColorAlpha", "finishColorRed", "startColorRed"}) {
        double v = root[c].text().as_double(-1);
        EXPECT_GE(v, 0.0) << c;
        EXPECT_LE(v, 1.0) << c;
    }
    ASSERT_TRUE(root.count("blendAdditive"));
    // A plist boolean is an empty element whose name is its value, so the name is compared and not
    // the text.
    std::string blend = root["blendAdditive"].name();
    EXPECT_TRUE(blend == "true" || blend == "false");
    ASSERT_TRUE(root.count("textureFileName"));
    // The texture is looked up beside the definition, in the effects folder. A missing file or one
    // that is not a PNG has width 0 and fails.
    EXPECT_GT(pngSize(kRes / "effects" / root["textureFileName"].text().get()).w, 0);
}

INSTANTIATE_TEST_SUITE_P(Effects, ParticleDefinitions,
                         ::testing::Values("effects/effect-jet-Voltralogo.plist", "effects/effect-start.plist",
                                           "effects/effect-Voltrayinguan.plist"),
                         [](const ::testing::TestParamInfo<std::string>& i) { return caseName(i.param); });

TEST(ShippedContent, BitmapFontGlyphsLieInsideTheirPage) {
    int fonts = 0;
    for (const auto& e : fs::directory_iterator(kRes / "fonts")) {
        if (e.path().extension() != ".fnt") continue;
        ++fonts;
        std::ifstream in(e.path());
        // The extra parentheses keep this from being parsed as a function declaration. The text is
        // held in a variable because the match results below point into it.
        std::string text((std::istreambuf_iterator<char>(in)), {});
        std::smatch m;
        ASSERT_TRUE(std::regex_search(text, m, std::regex("page id=0 file=\"([^\"]+)\""))) << e.path();
        Size page = pngSize(e.path().parent_path() / m[1].str());
        ASSERT_GT(page.w, 0) << m[1];
        // The fields must stand in this order with single spaces between them. A line in another
        // form is skipped by the search, and the minimum count after the loop catches a font where
        // too few lines matched.
        std::regex ch("char id=(\\d+) x=(\\d+) y=(\\d+) width=(\\d+) height=(\\d+)");
        int chars = 0;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), ch); it != std::sregex_iterator(); ++it) {
            ++chars;
            int x = std::stoi((*it)[2]), y = std::stoi((*it)[3]), w = std::stoi((*it)[4]), h = std::stoi((*it)[5]);
            EXPECT_LE(x + w, page.w) << "char " << (*it)[1] << " of " << e.path();
            EXPECT_LE(y + h, page.h) << "char " << (*it)[1] << " of " << e.path();
        }
        EXPECT_GE(chars, 95) << e.path();
    }
    // Without this count a folder holding no .fnt file would pass, since the loop body would never
    // run.
    EXPECT_GE(fonts, 1);
}

// Each file under iphone needs a byte-for-byte twin at the same relative path under ipadhd. A
// change to a picture or sheet in one folder therefore has to be made in both.
TEST(ShippedContent, ResolutionFoldersHoldTheSamePictures) {
    for (const auto& e : fs::recursive_directory_iterator(kRes / "iphone")) {
        if (!e.is_regular_file()) continue;
        fs::path other = kRes / "ipadhd" / fs::relative(e.path(), kRes / "iphone");
        ASSERT_TRUE(fs::is_regular_file(other)) << other;
        EXPECT_EQ(readAll(e.path()), readAll(other)) << other;
    }
}

}  // namespace
