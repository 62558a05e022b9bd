#pragma once
// Measures the playing time of an MP3 file by walking its frame headers, so the run can
// switch from the opening track to the loop track when the opening ends. Only the
// headers are read: no decoding, no third-party library.
//
// A frame is trusted only when the next frame begins where it ends (or the audio ends
// there): bytes that merely look like a header (PCM samples, random data) do not chain.
// A stream is found once kLockFrames frames chain in a row, or kShortLockFrames chain up
// to the end of the file; a file with no such chain is not MP3 and its length unknown (0).
// Free-format frames (bit-rate index 0) take their size from the next sync word.
//
//   CMP3Info info("music/BackGroundMusic.mp3");
//   if (!info.IsMp3()) { /* logged: the length is unknown, GetLength() is 0 */ }
#include <cstdint>
#include <istream>
#include <string>

class CMP3Info {
public:
    explicit CMP3Info(const std::string& path = "");
    virtual ~CMP3Info() = default;

    // Measures the file; false (and nothing measured) when it cannot be opened.
    bool Open(const std::string& path);
    // Measures whatever the stream holds from its current position (Open's body);
    // the numbers start from 0, the file name is kept.
    void Measure(std::istream& stream);
    void Clear();

    float GetLength() const { return length_; }   // seconds, 0 when nothing was read
    bool IsMp3() const { return frameCount_ > 0; }   // a chain of frames was found
    int GetFrameCount() const { return frameCount_; }
    int GetVersion() const { return version_; }   // 3 MPEG-1, 2 MPEG-2, 1 MPEG-2.5, 0 none
    int GetLayer() const { return layer_; }       // 1..3, 0 none
    int GetSampleRate() const { return sampleRate_; }
    const std::string& GetFileName() const { return fileName_; }

    // Finds the next valid frame header: skips skip bytes (when > 0), then slides one
    // byte at a time over at most kSearchBudget positions. A sync whose version, layer,
    // bit rate or sampling rate is reserved is passed over, not trusted.
    bool GetNextFrameHeader(std::istream& stream, uint32_t& header, long skip);
    // Reverses size bytes in place (for big-endian fields read as raw bytes).
    static void ChangeEndian(void* buffer, int size);

    // The decoded fields of one header; valid is false for anything reserved or bad.
    struct FrameHeader {
        bool valid = false;
        int version = 0;      // 3, 2, 1 as above
        int layer = 0;        // 1..3
        int bitRate = 0;      // kbit/s, 0 for free format
        int sampleRate = 0;   // Hz
        int padding = 0;      // 0 or 1
        int frameSize = 0;    // bytes, header included (0/1 for free format)
        int samples = 0;      // audio samples per channel in the frame
        uint32_t streamBits = 0;   // the fields every frame of one stream shares
    };
    static FrameHeader DecodeHeader(uint32_t header);

    static constexpr int kSearchBudget = 10000;
    static constexpr int kLockFrames = 16;
    static constexpr int kShortLockFrames = 6;

private:
    // Where the first frame starts: after an ID3v2 tag when the stream begins with one.
    static void SkipId3Tag(std::istream& stream);

    std::string fileName_;
    int frameCount_ = 0;
    float length_ = 0;
    int version_ = 0;
    int layer_ = 0;
    int sampleRate_ = 0;
};
