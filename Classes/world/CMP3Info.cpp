#include "world/CMP3Info.h"

#include <fstream>

#include "engine/base/Log.h"

namespace {
// kbit/s by [MPEG-1 ? 0 : 1][layer - 1][bit-rate index]; index 0 is free format, 15 is bad.
const int kBitRates[2][3][15] = {
    {{0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
     {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
     {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320}},
    {{0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
     {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
     {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160}},
};

// Hz by [version 1..3][sampling index 0..2].
const int kSampleRates[4][3] = {{0, 0, 0}, {11025, 12000, 8000}, {22050, 24000, 16000}, {44100, 48000, 32000}};

constexpr uint32_t kSyncMask = 0xFFE00000u;

uint32_t bigEndian32(const unsigned char* b) {
    return (static_cast<uint32_t>(b[0]) << 24) | (static_cast<uint32_t>(b[1]) << 16) |
           (static_cast<uint32_t>(b[2]) << 8) | static_cast<uint32_t>(b[3]);
}
}  // namespace

CMP3Info::CMP3Info(const std::string& path) {
    Clear();
    if (!path.empty()) Open(path);
}

void CMP3Info::Clear() {
    fileName_.clear();
    frameCount_ = 0;
    length_ = 0;
    version_ = 0;
    layer_ = 0;
    sampleRate_ = 0;
}

void CMP3Info::ChangeEndian(void* buffer, int size) {
    auto* bytes = static_cast<unsigned char*>(buffer);
    for (int i = 0, j = size - 1; i < j; ++i, --j) {
        const unsigned char t = bytes[i];
        bytes[i] = bytes[j];
        bytes[j] = t;
    }
}

CMP3Info::FrameHeader CMP3Info::DecodeHeader(uint32_t header) {
    FrameHeader f;
    if ((header & kSyncMask) != kSyncMask) return f;
    const int versionBits = (header >> 19) & 3;   // 0 MPEG-2.5, 1 reserved, 2 MPEG-2, 3 MPEG-1
    const int layerBits = (header >> 17) & 3;     // 0 reserved, 1 layer III, 2 layer II, 3 layer I
    const int bitRateIndex = (header >> 12) & 15;
    const int sampleIndex = (header >> 10) & 3;
    if (versionBits == 1 || layerBits == 0 || bitRateIndex == 15 || sampleIndex == 3) return f;

    f.version = versionBits == 0 ? 1 : versionBits;
    f.layer = 4 - layerBits;
    f.bitRate = kBitRates[f.version == 3 ? 0 : 1][f.layer - 1][bitRateIndex];
    f.sampleRate = kSampleRates[f.version][sampleIndex];
    f.padding = (header >> 9) & 1;
    if (f.layer == 1) {
        f.frameSize = (12000 * f.bitRate / f.sampleRate + f.padding) * 4;
    } else {
        // Layer III frames of MPEG-2 and 2.5 carry 576 samples, half of the others' 1152.
        const int factor = (f.layer == 3 && f.version != 3) ? 72000 : 144000;
        f.frameSize = factor * f.bitRate / f.sampleRate + f.padding;
    }
    f.valid = true;
    return f;
}

bool CMP3Info::GetNextFrameHeader(std::istream& stream, uint32_t& header, long skip) {
    header = 0;
    if (skip > 0) stream.seekg(skip, std::ios::cur);
    unsigned char bytes[4];
    if (!stream.read(reinterpret_cast<char*>(bytes), 4)) return false;
    uint32_t candidate = bigEndian32(bytes);
    for (int tried = 1;; ++tried) {
        if (DecodeHeader(candidate).valid) {
            header = candidate;
            return true;
        }
        if (tried >= kSearchBudget) return false;
        const int next = stream.get();
        if (next == std::char_traits<char>::eof()) return false;
        candidate = (candidate << 8) | static_cast<uint32_t>(next & 0xFF);
    }
}

void CMP3Info::SkipId3Tag(std::istream& stream) {
    // Tags can be large (cover pictures), far beyond the search budget, so they are
    // skipped by their declared size. Several tags may follow each other.
    for (;;) {
        const std::streampos start = stream.tellg();
        unsigned char h[10];
        if (!stream.read(reinterpret_cast<char*>(h), 10)) {
            stream.clear();
            stream.seekg(start);
            return;
        }
        const bool isTag = h[0] == 'I' && h[1] == 'D' && h[2] == '3' && h[3] != 0xFF && h[4] != 0xFF &&
                           (h[6] | h[7] | h[8] | h[9]) < 0x80;
        if (!isTag) {
            stream.seekg(start);
            return;
        }
        long size = (static_cast<long>(h[6]) << 21) | (h[7] << 14) | (h[8] << 7) | h[9];
        if (h[5] & 0x10) size += 10;   // footer
        stream.seekg(size, std::ios::cur);
        if (!stream) return;   // the tag claims more than the file holds: nothing to measure
    }
}

void CMP3Info::Measure(std::istream& stream) {
    const std::string name = fileName_;
    Clear();
    fileName_ = name;
    // The stream's end, to tell a cut-short last frame; unknown for unseekable streams.
    std::streamoff end = -1;
    const std::streampos start = stream.tellg();
    if (start >= 0) {
        stream.seekg(0, std::ios::end);
        end = stream.tellg();
        stream.seekg(start);
    }
    if (!stream) {
        stream.clear();
        end = -1;
    }

    SkipId3Tag(stream);
    double length = 0;
    long skip = 0;
    uint32_t header = 0;
    while (GetNextFrameHeader(stream, header, skip)) {
        const FrameHeader f = DecodeHeader(header);
        const std::streamoff at = static_cast<std::streamoff>(stream.tellg()) - 4;
        // A last frame cut short would not play in full: it adds nothing.
        if (f.frameSize > 4 && end >= 0 && at + f.frameSize > end) break;
        if (frameCount_ == 0) {
            version_ = f.version;
            layer_ = f.layer;
        }
        sampleRate_ = f.sampleRate;
        ++frameCount_;
        if (f.bitRate != 0) length += f.frameSize * 8.0 / (f.bitRate * 1000.0);
        skip = f.frameSize - 4;   // the header's own 4 bytes are read
    }
    length_ = static_cast<float>(length);
}

bool CMP3Info::Open(const std::string& path) {
    Clear();
    std::ifstream stream(path, std::ios::in | std::ios::binary);
    if (!stream.is_open()) {
        engine::logError("CMP3Info::Open: cannot open %s", path.c_str());
        return false;
    }
    Measure(stream);
    fileName_ = path;
    engine::log("CMP3Info: %s has %d frames, %.3f s", path.c_str(), frameCount_, length_);
    return true;
}
