/*
 * Formats printf-style messages and writes those that pass the level filter to a standard stream,
 * then to the sink if one is set. The three logging functions test the minimum level first, so a
 * dropped line costs no formatting, then go through formatV() and emit(). The minimum level and
 * the sink are process-wide state shared by all callers.
 */
#include "engine/base/Log.h"
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <strings.h>

namespace engine {

namespace {
LogLevel gMinimum = LogLevel::Debug;
LogSink gSink = nullptr;

std::string formatV(const char* fmt, va_list args) {
    va_list copy;
    // vsnprintf uses up the va_list it gets, so the measuring pass works on a copy and args stays
    // fresh for the second pass.
    va_copy(copy, args);
    char small[512];
    int n = std::vsnprintf(small, sizeof small, fmt, copy);
    va_end(copy);
    if (n < 0) return fmt;
    // n excludes the terminator: 511 characters still fit here, while 512 need the second pass
    // with a 513-byte buffer, cut back to 512 afterwards.
    if (static_cast<size_t>(n) < sizeof small) return std::string(small, n);
    std::string big(static_cast<size_t>(n) + 1, '\0');
    std::vsnprintf(&big[0], big.size(), fmt, args);
    big.resize(n);
    return big;
}

void emit(LogLevel level, const std::string& line) {
    // assertFailed() comes here without a level test of its own, so this check is what silences
    // it.
    if (level < gMinimum) return;
    if (level != LogLevel::Debug) {
        std::fprintf(stderr, "zephyx %c: %s\n", level == LogLevel::Error ? 'E' : 'W', line.c_str());
    } else {
        std::fprintf(stdout, "zephyx D: %s\n", line.c_str());
        std::fflush(stdout);   // keep debug and error lines in order when both go to a file
    }
    // The pointer is good only during the call; a sink that keeps the line must copy it.
    if (gSink) gSink(level, line.c_str());
}

const char* baseName(const char* path) {
    const char* slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}
}  // namespace

void log(const char* fmt, ...) {
    if (LogLevel::Debug < gMinimum) return;
    va_list args;
    va_start(args, fmt);
    std::string line = formatV(fmt, args);
    va_end(args);
    emit(LogLevel::Debug, line);
}

void logWarning(const char* fmt, ...) {
    if (LogLevel::Warning < gMinimum) return;
    va_list args;
    va_start(args, fmt);
    std::string line = formatV(fmt, args);
    va_end(args);
    emit(LogLevel::Warning, line);
}

void logError(const char* fmt, ...) {
    if (LogLevel::Error < gMinimum) return;   // silenced: skip the formatting too
    va_list args;
    va_start(args, fmt);
    std::string line = formatV(fmt, args);
    va_end(args);
    emit(LogLevel::Error, line);
}

void setLogLevel(LogLevel minimum) { gMinimum = minimum; }
LogLevel getLogLevel() { return gMinimum; }
// Silent is the highest value and would pass the comparison at every minimum, so it is ruled out
// by name.
bool isLogged(LogLevel level) { return level != LogLevel::Silent && level >= gMinimum; }

bool parseLogLevel(const char* name, LogLevel* level) {
    if (!name) return false;
    static const struct {
        const char* name;
        LogLevel level;
    } kNames[] = {{"debug", LogLevel::Debug}, {"warning", LogLevel::Warning}, {"error", LogLevel::Error},
                  {"silent", LogLevel::Silent}};
    for (const auto& n : kNames) {
        if (strcasecmp(name, n.name) == 0) {
            *level = n.level;
            return true;
        }
    }
    return false;
}
void setLogSink(LogSink sink) { gSink = sink; }

void assertFailed(const char* message, const char* file, const char* function, int line) {
    emit(LogLevel::Error, std::string("Assert failed: ") + (message ? message : ""));
    emit(LogLevel::Error, std::string(baseName(file ? file : "?")) + ", " + (function ? function : "?") +
                              ", " + std::to_string(line));
}

}  // namespace engine
