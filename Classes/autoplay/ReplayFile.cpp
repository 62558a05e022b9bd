/*
 * Converts a recorded game to and from one text, and copies the save folder's files into and out
 * of it. toText() writes the "#" header lines and then the input lines; parse() reads the headers
 * itself and hands the whole text to an InputPlayer for the rest. save() and load() wrap these two
 * with file access. For playback, writeStartFiles() puts back what takeStartFiles() or parse()
 * left in startFiles.
 */
#include "autoplay/ReplayFile.h"
#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/testing/InputPlayer.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

std::string toHex(const std::string& bytes) {
    static const char* const digits = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    // Unsigned, so a byte above 127 cannot shift to a negative index into digits.
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Two digits make one byte: "3c" gives 3 * 16 + 12 = 60. After a failure *out may hold the bytes
// decoded so far, so use it only on true.
bool fromHex(const std::string& hex, std::string* out) {
    if (hex.size() % 2) return false;
    out->clear();
    for (size_t i = 0; i < hex.size(); i += 2) {
        int hi = hexValue(hex[i]), lo = hexValue(hex[i + 1]);
        if (hi < 0 || lo < 0) return false;
        *out += static_cast<char>(hi * 16 + lo);
    }
    return true;
}

// A name a replay may write into the save folder: a plain file name, nothing else.
bool isPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos;
}

}  // namespace

std::string ReplayFile::toText() const {
    std::string out = "# zephyx replay " + std::to_string(kVersion) + "\n";
    // "none" keeps a missing seed apart from a real seed of 0.
    out += hasSeed ? "# seed " + std::to_string(seed) + "\n" : "# seed none\n";
    out += "# size " + std::to_string(width) + "x" + std::to_string(height) + "\n";
    if (startLevel > 0) out += "# start-level " + std::to_string(startLevel) + "\n";
    for (const auto& f : startFiles) out += "# file " + f.first + " " + toHex(f.second) + "\n";
    for (const Reseed& r : reseeds) out += "# reseed " + std::to_string(r.frame) + " " + std::to_string(r.seed) + "\n";
    out += "# end " + std::to_string(endFrame) + "\n";
    if (hasHash) {
        // The line needs 25 bytes: 7 for "# hash ", 16 digits, the line feed and the closing zero.
        char buf[40];
        std::snprintf(buf, sizeof buf, "# hash %016" PRIx64 "\n", hash);
        out += buf;
    }
    return out + inputs.toText();
}

// Everything is reset first, so after a failure the object holds whatever was read up to the bad
// line, not its earlier contents. *error is written only on failure.
bool ReplayFile::parse(const std::string& text, std::string* error) {
    *this = ReplayFile();
    std::istringstream lines(text);
    std::string line;
    bool sawMagic = false, sawEnd = false;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        // Input lines are passed over here but still counted, so the number in an error message is
        // the line's place in the whole text.
        if (line.rfind("# ", 0) != 0) continue;
        std::istringstream words(line.substr(2));
        std::string key;
        words >> key;
        bool good = true;
        if (key == "zephyx") {
            std::string word;
            int version = 0;
            good = static_cast<bool>(words >> word >> version) && word == "replay";
            // Returns at once with its own message, before the general "bad header line" one can
            // hide the reason.
            if (good && version != kVersion) {
                *error = "replay version " + std::to_string(version) + " is not " + std::to_string(kVersion);
                return false;
            }
            sawMagic = good;
        } else if (key == "seed") {
            std::string v;
            good = static_cast<bool>(words >> v);
            if (good && v != "none") good = static_cast<bool>(std::istringstream(v) >> seed), hasSeed = true;
        } else if (key == "size") {
            char x = 0;
            // "480x800" reads as a number, one character and a number; each side must lie between
            // 16 and 8192.
            good = static_cast<bool>(words >> width >> x >> height) && x == 'x' && width >= 16 && height >= 16 &&
                   width <= 8192 && height <= 8192;
        } else if (key == "start-level") {
            good = static_cast<bool>(words >> startLevel) && startLevel >= 1 && startLevel <= 10;
        } else if (key == "file") {
            std::string name, hex, bytes;
            good = static_cast<bool>(words >> name >> hex) && isPlainName(name) && fromHex(hex, &bytes);
            if (good) startFiles[name] = bytes;
        } else if (key == "reseed") {
            // Read as a signed number so that "-1" is refused; read straight into an unsigned type
            // it would wrap to a huge frame.
            long long frame = -1;
            Reseed r{0, 0};
            good = static_cast<bool>(words >> frame >> r.seed) && frame >= 0;
            r.frame = static_cast<unsigned long>(frame);
            // Frames may repeat but not go back, so reseeds stays in playing order.
            if (good && !reseeds.empty() && r.frame < reseeds.back().frame) good = false;
            if (good) reseeds.push_back(r);
        } else if (key == "end") {
            long long frame = -1;
            good = static_cast<bool>(words >> frame) && frame >= 0;
            endFrame = static_cast<unsigned long>(frame);
            sawEnd = good;
        } else if (key == "hash") {
            std::string hex;
            // The length must match the zero-padded form that toText() writes, so a shortened hash
            // is refused.
            good = static_cast<bool>(words >> hex) && hex.size() == 16 && std::sscanf(hex.c_str(), "%" SCNx64, &hash) == 1;
            hasHash = good;
        }
        // A key that no branch knows leaves good true, so such header lines are ignored.
        if (!good) {
            *error = "bad header line " + std::to_string(number) + ": " + line.substr(0, 80);
            return false;
        }
    }
    // Only these two lines are required. Without a seed, size or hash line the defaults from the
    // reset stand.
    if (!sawMagic || !sawEnd) {
        *error = sawMagic ? "no '# end' line" : "not a zephyx replay (no '# zephyx replay' line)";
        return false;
    }
    InputPlayer player;
    if (!player.loadText(text)) {
        *error = "some input lines do not read (see the log)";
        return false;
    }
    // Copied into the recorder so that toText() can write the inputs out again.
    for (const RecordedInput& in : player.getInputs()) inputs.record(in);
    return true;
}

bool ReplayFile::save(const std::string& path) const {
    if (!FileUtils::getInstance()->writeFileAtomically(path, toText())) {
        logError("ReplayFile: cannot write %s", path.c_str());
        return false;
    }
    return true;
}

bool ReplayFile::load(const std::string& path, std::string* error) {
    std::string text;
    if (!FileUtils::getInstance()->getFileData(path, &text)) {
        *error = "cannot read " + path;
        return false;
    }
    return parse(text, error);
}

void ReplayFile::takeStartFiles(const std::string& dir) {
    startFiles.clear();
    std::error_code ec;
    // With ec, a folder that cannot be opened gives an empty loop instead of an exception, and
    // startFiles stays empty.
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file(ec) || name.find(".tmp-") != std::string::npos) continue;
        // When the size cannot be read, file_size returns the largest value of its type, so that
        // file is left out here too.
        if (entry.file_size(ec) > kMaxStartFile) {
            log("ReplayFile: %s is too large to keep in a replay; left out", name.c_str());
            continue;
        }
        std::string bytes;
        // A file that cannot be read is left out without a log line.
        if (FileUtils::getInstance()->getFileData(entry.path().string(), &bytes)) startFiles[name] = bytes;
    }
}

// Stops at the first failure, leaving the files already written in place. Other files in dir are
// not removed.
bool ReplayFile::writeStartFiles(const std::string& dir) const {
    for (const auto& f : startFiles) {
        const std::string path = (fs::path(dir) / f.first).string();
        if (!FileUtils::getInstance()->writeFileAtomically(path, f.second)) {
            logError("ReplayFile: cannot write %s", path.c_str());
            return false;
        }
    }
    return true;
}
