#include "world/CMP3Info.h"

#include <algorithm>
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
constexpr uint32_t kStreamMask = 0xFFFF0C0Fu;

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
    const int emphasis = header & 3;
    if (versionBits == 1 || layerBits == 0 || bitRateIndex == 15 || sampleIndex == 3 || emphasis == 2) return f;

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
    f.samples = f.layer == 1 ? 384 : (f.layer == 3 && f.version != 3) ? 576 : 1152;
    // Sync, version, layer, protection, sampling rate, copyright, original and emphasis
    // stay the same from frame to frame; so does being free format. (Some encoders
    // switch the channel mode between frames.)
    f.streamBits = (header & kStreamMask) | (bitRateIndex == 0 ? 1u << 12 : 0u);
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

namespace {
// Random access to the stream's frames between the first byte after the tags and the
// end of the audio.
class FrameWalker {
public:
    FrameWalker(std::istream& stream, std::streamoff end) : stream_(stream), end_(end) {}

    std::streamoff end() const { return end_; }

    // The decoded header at pos; invalid past the end or where no header is.
    CMP3Info::FrameHeader headerAt(std::streamoff pos) {
        if (pos < 0 || pos + 4 > end_) return {};
        unsigned char b[4];
        stream_.clear();
        stream_.seekg(pos);
        if (!stream_.read(reinterpret_cast<char*>(b), 4)) return {};
        return CMP3Info::DecodeHeader(bigEndian32(b));
    }

    // The first position in [from, limit) holding a valid header, or -1.
    std::streamoff findHeader(std::streamoff from, std::streamoff limit, uint32_t streamBits = 0) {
        limit = std::min(limit, end_ - 3);
        while (from < limit) {
            const std::streamoff n = std::min<std::streamoff>(limit - from, 8192);
            std::string block(static_cast<size_t>(n + 3), '\0');
            stream_.clear();
            stream_.seekg(from);
            stream_.read(&block[0], static_cast<std::streamsize>(block.size()));
            const std::streamoff got = stream_.gcount();
            for (std::streamoff i = 0; i + 4 <= got && i < n; ++i) {
                const auto* b = reinterpret_cast<const unsigned char*>(block.data() + i);
                if (b[0] != 0xFF) continue;
                const CMP3Info::FrameHeader f = CMP3Info::DecodeHeader(bigEndian32(b));
                if (f.valid && (streamBits == 0 || f.streamBits == streamBits)) return from + i;
            }
            if (got < n + 3) return -1;
            from += n;
        }
        return -1;
    }

    // Bytes of the frame at pos: from its header, or for free format from the stream's
    // frame size found by freeFormatSize().
    static long frameBytes(const CMP3Info::FrameHeader& f, long freeSize) {
        if (f.bitRate != 0) return f.frameSize;
        if (freeSize <= 0) return 0;
        return freeSize + (f.layer == 1 ? 4 * f.padding : f.padding);
    }

    // A free-format frame's size without padding: the distance to the next sync word of
    // the same stream, taken only when the frame after that one chains as well. 0: none.
    long freeFormatSize(std::streamoff at, const CMP3Info::FrameHeader& f) {
        const long pad = f.layer == 1 ? 4 * f.padding : f.padding;
        std::streamoff from = at + 5;
        const std::streamoff limit = at + CMP3Info::kSearchBudget;
        for (;;) {
            const std::streamoff q = findHeader(from, limit, f.streamBits);
            if (q < 0) return 0;
            const CMP3Info::FrameHeader g = headerAt(q);
            const long size = static_cast<long>(q - at) - pad;
            if (g.bitRate == 0 && plausibleFreeSize(f, size)) {
                const std::streamoff next = q + frameBytes(g, size);
                if (next == end_ || headerAt(next).streamBits == f.streamBits) return size;
            }
            from = q + 1;
        }
    }

    // Free-format rates beyond what decoders play, or below the lowest table rate, are
    // a false sync inside the frame rather than the frame's end.
    static bool plausibleFreeSize(const CMP3Info::FrameHeader& f, long size) {
        const double kbps = size * 8.0 * f.sampleRate / f.samples / 1000.0;
        return size > 4 && kbps >= 8 && kbps <= 640;
    }

    // How many frames from pos chain (each ending where the next begins or at the end),
    // looking at most at want of them; atEnd tells whether the chain reached the end (a
    // last frame cut short by the end of the file reaches it too, without counting).
    int chainLength(std::streamoff pos, long freeSize, int want, bool& atEnd) {
        atEnd = false;
        CMP3Info::FrameHeader f = headerAt(pos);
        for (int n = 0; n < want; ++n) {
            const long size = frameBytes(f, freeSize);
            if (!f.valid || size <= 4) return n;
            const std::streamoff next = pos + size;
            if (next >= end_) {
                atEnd = true;
                return next == end_ ? n + 1 : n;
            }
            const CMP3Info::FrameHeader g = headerAt(next);
            if (!g.valid || g.streamBits != f.streamBits) return n;
            pos = next;
            f = g;
        }
        return want;
    }

private:
    std::istream& stream_;
    std::streamoff end_;
};

// Where the audio ends: before a trailing ID3v1 tag ("TAG" 128 bytes from the end).
std::streamoff audioEnd(std::istream& stream, std::streamoff start, std::streamoff end) {
    if (end - start < 128) return end;
    char tag[3];
    stream.clear();
    stream.seekg(end - 128);
    if (stream.read(tag, 3) && tag[0] == 'T' && tag[1] == 'A' && tag[2] == 'G') return end - 128;
    return end;
}
}  // namespace

void CMP3Info::Measure(std::istream& stream) {
    const std::string name = fileName_;
    Clear();
    fileName_ = name;
    const std::streampos begin = stream.tellg();
    if (begin < 0) return;   // frames are followed by seeking: an unseekable stream has none
    stream.seekg(0, std::ios::end);
    const std::streamoff fileEnd = stream.tellg();
    stream.seekg(begin);
    if (!stream || fileEnd < 0) {
        stream.clear();
        return;
    }

    SkipId3Tag(stream);
    if (!stream) return;
    const std::streamoff start = stream.tellg();
    FrameWalker walker(stream, audioEnd(stream, start, fileEnd));

    double length = 0;
    long freeSize = 0;
    std::streamoff pos = start;
    std::streamoff searchFrom = start;   // where the last trusted frame ended
    bool locked = false;
    while (pos < walker.end()) {
        if (!locked) {
            pos = walker.findHeader(pos, searchFrom + kSearchBudget);
            if (pos < 0) break;
            const FrameHeader f = walker.headerAt(pos);
            freeSize = f.bitRate == 0 ? walker.freeFormatSize(pos, f) : 0;
            bool atEnd = false;
            const int chained = walker.chainLength(pos, freeSize, kLockFrames, atEnd);
            locked = chained >= kLockFrames || (atEnd && chained >= kShortLockFrames);
            if (!locked) {
                ++pos;
                continue;
            }
        }
        // Locked: the frame at pos begins where the previous one ended; it counts when
        // its own end is the next frame's start or the end of the audio.
        const FrameHeader f = walker.headerAt(pos);
        const std::streamoff next = pos + FrameWalker::frameBytes(f, freeSize);
        if (next != walker.end() && walker.headerAt(next).streamBits != f.streamBits) {
            // A frame cut short, or something else between frames: look for the next chain.
            locked = false;
            searchFrom = pos;
            ++pos;
            continue;
        }
        if (frameCount_ == 0) {
            version_ = f.version;
            layer_ = f.layer;
        }
        sampleRate_ = f.sampleRate;
        ++frameCount_;
        length += f.bitRate != 0 ? f.frameSize * 8.0 / (f.bitRate * 1000.0)
                                 : static_cast<double>(f.samples) / f.sampleRate;
        pos = next;
        searchFrom = pos;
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
    if (IsMp3()) engine::log("CMP3Info: %s has %d frames, %.3f s", path.c_str(), frameCount_, length_);
    else engine::logError("CMP3Info: %s is not MP3 (no chain of frames found): its length is unknown", path.c_str());
    return true;
}
