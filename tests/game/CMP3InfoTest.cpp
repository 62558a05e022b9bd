// The MP3 measurer on generated files: every version, layer and sampling rate, padding,
// free and bad bit rates, reserved fields, ID3 tags, cut-short and frameless files; and on
// real encoder output (tests/fixtures/mp3, made by lame and sox) against files that are
// not MP3 at all but hold bytes that pass for frame headers.
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "support/TempDir.h"
#include "support/TestEnvironment.h"
#include "world/CMP3Info.h"

namespace {

using Bytes = std::string;

// A frame header from its fields, as the bits lie in the file (big-endian).
Bytes header(int versionBits, int layerBits, int bitRateIndex, int sampleIndex, int padding) {
    Bytes h(4, '\0');
    h[0] = static_cast<char>(0xFF);
    h[1] = static_cast<char>(0xE0 | versionBits << 3 | layerBits << 1 | 1);
    h[2] = static_cast<char>(bitRateIndex << 4 | sampleIndex << 2 | padding << 1);
    h[3] = static_cast<char>(0x44);
    return h;
}

// count frames of frameBytes bytes each (header included), bodies of zeros.
Bytes frames(int count, int versionBits, int layerBits, int bitRateIndex, int sampleIndex, int padding,
             int frameBytes) {
    Bytes out;
    for (int i = 0; i < count; ++i) {
        out += header(versionBits, layerBits, bitRateIndex, sampleIndex, padding);
        out += Bytes(static_cast<size_t>(frameBytes - 4), '\0');
    }
    return out;
}

Bytes id3Tag(size_t bodySize, const Bytes& fill, bool footer = false) {
    Bytes tag = "ID3";
    tag += '\x04';
    tag += '\0';
    tag += footer ? '\x10' : '\0';
    for (int shift : {21, 14, 7, 0}) tag += static_cast<char>((bodySize >> shift) & 0x7F);
    Bytes body;
    while (body.size() < bodySize) body += fill;
    body.resize(bodySize);
    tag += body;
    if (footer) tag += "3DI" + Bytes(7, '\0');
    return tag;
}

// A cover picture's first bytes: an APP0 marker that looks like a frame sync.
const Bytes kJpegStart = Bytes("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00", 11);
// Bytes that pass for a valid MPEG-1 layer III header.
const Bytes kFalseSync = Bytes("\xFF\xFB\x90\x64", 4);

struct Case {
    const char* name;
    Bytes file;
    int frames;
    double seconds;          // expected length
    int version, layer, sampleRate;
    double trueSeconds;      // samples / rate, what a player would play (0: not checked)
};

double secs(int n, int frameBytes, int kbps) { return n * frameBytes * 8.0 / (kbps * 1000.0); }

std::vector<Case> cases() {
    std::vector<Case> c;
    // MPEG-1 (bits 3): layer III (bits 1), II (2), I (3) at 44100, 48000, 32000.
    c.push_back({"mpeg1 L3 128k 44100", frames(20, 3, 1, 9, 0, 0, 417), 20, secs(20, 417, 128), 3, 3, 44100,
                 20 * 1152 / 44100.0});
    c.push_back({"mpeg1 L3 128k 44100 padded", frames(20, 3, 1, 9, 0, 1, 418), 20, secs(20, 418, 128), 3, 3,
                 44100, 20 * 1152 / 44100.0});
    c.push_back({"mpeg1 L3 128k 48000", frames(20, 3, 1, 9, 1, 0, 384), 20, secs(20, 384, 128), 3, 3, 48000,
                 20 * 1152 / 48000.0});
    c.push_back({"mpeg1 L3 128k 32000", frames(20, 3, 1, 9, 2, 0, 576), 20, secs(20, 576, 128), 3, 3, 32000,
                 20 * 1152 / 32000.0});
    c.push_back({"mpeg1 L2 128k 44100", frames(12, 3, 2, 8, 0, 0, 417), 12, secs(12, 417, 128), 3, 2, 44100,
                 12 * 1152 / 44100.0});
    c.push_back({"mpeg1 L2 384k 48000 padded", frames(12, 3, 2, 14, 1, 1, 1153), 12, secs(12, 1153, 384), 3,
                 2, 48000, 12 * 1152 / 48000.0});
    c.push_back({"mpeg1 L1 256k 44100", frames(15, 3, 3, 8, 0, 0, 276), 15, secs(15, 276, 256), 3, 1, 44100,
                 15 * 384 / 44100.0});
    c.push_back({"mpeg1 L1 256k 44100 padded", frames(15, 3, 3, 8, 0, 1, 280), 15, secs(15, 280, 256), 3, 1,
                 44100, 15 * 384 / 44100.0});
    c.push_back({"mpeg1 L1 32k 48000", frames(15, 3, 3, 1, 1, 0, 32), 15, secs(15, 32, 32), 3, 1, 48000,
                 15 * 384 / 48000.0});
    // MPEG-2 (bits 2) at 22050, 24000, 16000; layer III frames hold 576 samples.
    c.push_back({"mpeg2 L3 64k 22050", frames(20, 2, 1, 8, 0, 0, 208), 20, secs(20, 208, 64), 2, 3, 22050,
                 20 * 576 / 22050.0});
    c.push_back({"mpeg2 L3 64k 22050 padded", frames(20, 2, 1, 8, 0, 1, 209), 20, secs(20, 209, 64), 2, 3,
                 22050, 20 * 576 / 22050.0});
    c.push_back({"mpeg2 L3 64k 24000", frames(20, 2, 1, 8, 1, 0, 192), 20, secs(20, 192, 64), 2, 3, 24000,
                 20 * 576 / 24000.0});
    c.push_back({"mpeg2 L3 64k 16000", frames(20, 2, 1, 8, 2, 0, 288), 20, secs(20, 288, 64), 2, 3, 16000,
                 20 * 576 / 16000.0});
    c.push_back({"mpeg2 L2 64k 22050", frames(10, 2, 2, 8, 0, 0, 417), 10, secs(10, 417, 64), 2, 2, 22050,
                 10 * 1152 / 22050.0});
    c.push_back({"mpeg2 L1 128k 24000", frames(10, 2, 3, 8, 1, 0, 256), 10, secs(10, 256, 128), 2, 1, 24000,
                 10 * 384 / 24000.0});
    // MPEG-2.5 (bits 0) at 11025, 12000, 8000.
    c.push_back({"mpeg2.5 L3 32k 11025", frames(10, 0, 1, 4, 0, 0, 208), 10, secs(10, 208, 32), 1, 3, 11025,
                 10 * 576 / 11025.0});
    c.push_back({"mpeg2.5 L3 32k 12000", frames(10, 0, 1, 4, 1, 0, 192), 10, secs(10, 192, 32), 1, 3, 12000,
                 10 * 576 / 12000.0});
    c.push_back({"mpeg2.5 L3 32k 8000", frames(10, 0, 1, 4, 2, 0, 288), 10, secs(10, 288, 32), 1, 3, 8000,
                 10 * 576 / 8000.0});
    // Free format: the frame size comes from the next sync word, the time from the samples.
    c.push_back({"free format", frames(6, 3, 1, 0, 0, 0, 300), 6, 6 * 1152 / 44100.0, 3, 3, 44100,
                 6 * 1152 / 44100.0});
    // Reserved or bad fields before the first frame are passed over.
    const Bytes good = frames(8, 3, 1, 9, 0, 0, 417);
    c.push_back({"bad bit rate first", header(3, 1, 15, 0, 0) + Bytes(40, '\0') + good, 8, secs(8, 417, 128), 3, 3,
                 44100, 0});
    c.push_back({"reserved version first", header(1, 1, 9, 0, 0) + Bytes(40, '\0') + good, 8, secs(8, 417, 128),
                 3, 3, 44100, 0});
    c.push_back({"reserved layer first", header(3, 0, 9, 0, 0) + Bytes(40, '\0') + good, 8, secs(8, 417, 128), 3,
                 3, 44100, 0});
    c.push_back({"reserved rate first", header(3, 1, 9, 3, 0) + Bytes(40, '\0') + good, 8, secs(8, 417, 128), 3, 3,
                 44100, 0});
    c.push_back({"all ones first", Bytes(12, '\xFF') + good, 8, secs(8, 417, 128), 3, 3, 44100, 0});
    c.push_back({"jpeg bytes first", kJpegStart + Bytes(100, '\0') + good, 8, secs(8, 417, 128), 3, 3, 44100, 0});
    // ID3 tags, one small, one far larger than the search budget with a false sync inside.
    c.push_back({"small id3 tag", id3Tag(300, "text") + good, 8, secs(8, 417, 128), 3, 3, 44100, 0});
    c.push_back({"big id3 tag with a picture", id3Tag(30000, kJpegStart + kFalseSync + Bytes(50, '\x11')) + good,
                 8, secs(8, 417, 128), 3, 3, 44100, 0});
    c.push_back({"id3 tag with footer", id3Tag(64, kFalseSync, true) + good, 8, secs(8, 417, 128), 3, 3, 44100, 0});
    c.push_back({"two id3 tags", id3Tag(20, "a") + id3Tag(12000, "b") + good, 8, secs(8, 417, 128), 3, 3, 44100,
                 0});
    c.push_back({"id3 tag longer than the file", id3Tag(100, "x").substr(0, 50), 0, 0, 0, 0, 0, 0});
    // A cut-short last frame does not count.
    c.push_back({"truncated last frame", good + frames(1, 3, 1, 9, 0, 0, 417).substr(0, 200), 8, secs(8, 417, 128),
                 3, 3, 44100, 0});
    c.push_back({"only a cut header", kFalseSync.substr(0, 3), 0, 0, 0, 0, 0, 0});
    // The search budget: a sync at the 10000th position is found, one further is not.
    c.push_back({"sync at the last position", Bytes(9999, '\0') + good, 8, secs(8, 417, 128), 3, 3, 44100, 0});
    c.push_back({"sync beyond the budget", Bytes(10000, '\0') + good, 0, 0, 0, 0, 0, 0});
    c.push_back({"zeros", Bytes(50000, '\0'), 0, 0, 0, 0, 0, 0});
    c.push_back({"empty", Bytes(), 0, 0, 0, 0, 0, 0});
    c.push_back({"text", Bytes(3000, 'a'), 0, 0, 0, 0, 0, 0});
    return c;
}

void expectMeasured(const CMP3Info& info, const Case& c, const char* how) {
    SCOPED_TRACE(std::string(c.name) + " " + how);
    EXPECT_EQ(info.GetFrameCount(), c.frames);
    EXPECT_NEAR(info.GetLength(), c.seconds, 1e-5);
    EXPECT_EQ(info.GetVersion(), c.version);
    EXPECT_EQ(info.GetLayer(), c.layer);
    EXPECT_EQ(info.GetSampleRate(), c.sampleRate);
    // Measured by bytes and bit rate, the length stays within 1% of the samples played.
    if (c.trueSeconds > 0) { EXPECT_NEAR(info.GetLength(), c.trueSeconds, c.trueSeconds * 0.01); }
}

class CMP3InfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        level_ = engine::getLogLevel();
        engine::setLogLevel(engine::LogLevel::Silent);
    }
    void TearDown() override { engine::setLogLevel(level_); }
    engine::LogLevel level_ = engine::LogLevel::Debug;
    testsupport::TempDir dir_;
};

TEST_F(CMP3InfoTest, MeasuresGeneratedStreams) {
    for (const Case& c : cases()) {
        std::istringstream stream(c.file);
        CMP3Info info;
        info.Measure(stream);
        expectMeasured(info, c, "from memory");
    }
}

TEST_F(CMP3InfoTest, MeasuresGeneratedFiles) {
    int n = 0;
    for (const Case& c : cases()) {
        const std::string path = dir_.write("case" + std::to_string(n++) + ".mp3", c.file);
        CMP3Info info(path);
        expectMeasured(info, c, "from a file");
        EXPECT_EQ(info.GetFileName(), path);
    }
}

TEST_F(CMP3InfoTest, AMissingFileMeasuresNothing) {
    CMP3Info info(dir_.write("a.mp3", frames(10, 3, 1, 9, 0, 0, 417)));
    ASSERT_GT(info.GetLength(), 0);
    EXPECT_FALSE(info.Open(dir_.file("missing.mp3")));
    EXPECT_EQ(info.GetLength(), 0);
    EXPECT_EQ(info.GetFrameCount(), 0);
    EXPECT_EQ(info.GetFileName(), "");
    CMP3Info none("");
    EXPECT_EQ(none.GetLength(), 0);
}

TEST_F(CMP3InfoTest, HeadersAreReadInFileByteOrder) {
    // 0xFFFB9064 in the file: MPEG-1 layer III, 128 kbit/s, 44100 Hz, no padding.
    std::istringstream stream(Bytes("\x00\x00\xFF\xFB\x90\x64", 6));
    CMP3Info info;
    uint32_t h = 0;
    ASSERT_TRUE(info.GetNextFrameHeader(stream, h, 0));
    EXPECT_EQ(h, 0xFFFB9064u);
    const CMP3Info::FrameHeader f = CMP3Info::DecodeHeader(h);
    EXPECT_TRUE(f.valid);
    EXPECT_EQ(f.bitRate, 128);
    EXPECT_EQ(f.sampleRate, 44100);
    EXPECT_EQ(f.frameSize, 417);
    EXPECT_FALSE(info.GetNextFrameHeader(stream, h, 0));
    EXPECT_EQ(h, 0u);
}

Bytes readFixture(const std::string& name) {
    std::ifstream in(std::string(ZEPHYX_TEST_FIXTURES) + "/mp3/" + name, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}


TEST_F(CMP3InfoTest, RealEncoderOutputMeasuresItsPlayingTime) {
    struct Real {
        const char* file;
        double seconds;   // the encoded sound's length
        int version, layer, sampleRate;
        // Frames add the encoder's tag frame, delay and padding: up to four frames' time.
        double slack() const { return 4.0 * (version == 3 ? 1152 : 576) / sampleRate; }
    };
    const Real cases[] = {
        {"tone_cbr64_44k.mp3", 1.0, 3, 3, 44100},
        {"tone_cbr32.mp3", 1.0, 2, 3, 22050},
        {"tone_vbr.mp3", 1.0, 2, 3, 22050},
        {"tone_mpeg2_16k.mp3", 1.0, 2, 3, 16000},
        {"tone_mpeg25_8k.mp3", 1.0, 1, 3, 8000},
        {"tone_id3v1.mp3", 1.0, 2, 3, 22050},
        {"tone_free400.mp3", 0.5, 3, 3, 44100},   // lame --freeformat -b 400
    };
    for (const Real& c : cases) {
        SCOPED_TRACE(c.file);
        const Bytes file = readFixture(c.file);
        ASSERT_GT(file.size(), 1000u);
        std::istringstream stream(file);
        CMP3Info info;
        info.Measure(stream);
        EXPECT_TRUE(info.IsMp3());
        EXPECT_NEAR(info.GetLength(), c.seconds + c.slack() / 2, c.slack() / 2);
        EXPECT_EQ(info.GetVersion(), c.version);
        EXPECT_EQ(info.GetLayer(), c.layer);
        EXPECT_EQ(info.GetSampleRate(), c.sampleRate);
    }
    // The trailing ID3v1 tag does not cost the last frame.
    CMP3Info plain, tagged;
    std::istringstream a(readFixture("tone_cbr32.mp3")), b(readFixture("tone_id3v1.mp3"));
    plain.Measure(a);
    tagged.Measure(b);
    EXPECT_EQ(tagged.GetFrameCount(), plain.GetFrameCount());
}

TEST_F(CMP3InfoTest, ARealFileCutShortMeasuresTheFramesBeforeTheCut) {
    // 32 kbit/s: 2000 bytes hold half a second; the frame cut in two adds nothing.
    std::istringstream stream(readFixture("tone_cbr32.mp3").substr(0, 2000));
    CMP3Info info;
    info.Measure(stream);
    EXPECT_TRUE(info.IsMp3());
    EXPECT_NEAR(info.GetLength(), 0.5, 0.03);
}

TEST_F(CMP3InfoTest, FilesThatAreNotMp3HaveNoLength) {
    std::vector<std::pair<std::string, Bytes>> files = {
        {"sine WAV", readFixture("sine_1000hz.wav")},
        {"sine WAV behind an ID3 tag", id3Tag(100, "t") + readFixture("sine_1000hz.wav")},
    };
    ASSERT_GT(files[0].second.size(), 10000u);
    std::mt19937 random(7);
    for (int i = 0; i < 40; ++i) {
        Bytes noise(65536, '\0');
        for (char& b : noise) b = static_cast<char>(random() & 0xFF);
        files.push_back({"random bytes " + std::to_string(i), noise});
    }
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        std::istringstream stream(bytes);
        CMP3Info info;
        info.Measure(stream);
        EXPECT_FALSE(info.IsMp3());
        EXPECT_EQ(info.GetLength(), 0);
        EXPECT_EQ(info.GetFrameCount(), 0);
    }
    // Opening such a file says so on the error log (only error lines are kept from here on).
    engine::setLogLevel(engine::LogLevel::Error);
    testsupport::clearLog();
    CMP3Info wav(dir_.write("renamed.mp3", files[0].second));
    const std::vector<std::string> errors = testsupport::logLines();
    EXPECT_EQ(wav.GetLength(), 0);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("renamed.mp3 is not MP3"), std::string::npos) << errors[0];
}

TEST_F(CMP3InfoTest, TheShippedOpeningTrackLastsTwelveSeconds) {
    CMP3Info info(std::string(ZEPHYX_TEST_RESOURCES) + "/music/BackGroundMusic.mp3");
    EXPECT_NEAR(info.GetLength(), 12.0, 0.1);
    EXPECT_EQ(info.GetVersion(), 3);
    EXPECT_EQ(info.GetLayer(), 3);
}

}  // namespace
