#pragma once
// The engine's log: debug, warning and error lines, printf-style. Debug lines go to stdout
// as "zephyx D: ...", warnings and errors to stderr as "zephyx W: ..." and "zephyx E: ...",
// one line each. The library starts at Debug (tests read every line through a sink); the
// game's executable lowers it to Warning unless asked for more (--verbose, ZEPHYX_LOG).
// ENGINE_ASSERT logs a failed check (the message, then an error line naming file,
// function and line) and lets execution go on: nothing in the game aborts on a check.
namespace engine {

enum class LogLevel { Debug = 0, Warning = 1, Error = 2, Silent = 3 };

void log(const char* fmt, ...) __attribute__((format(printf, 1, 2)));         // debug level
void logWarning(const char* fmt, ...) __attribute__((format(printf, 1, 2)));  // warning level
void logError(const char* fmt, ...) __attribute__((format(printf, 1, 2)));    // error level
void setLogLevel(LogLevel minimum);   // lines below it are dropped
LogLevel getLogLevel();
// Whether a line of this level would be written: guards output that is costly to build.
bool isLogged(LogLevel level);
// "debug", "warning", "error" or "silent" (any case); false leaves *level alone.
bool parseLogLevel(const char* name, LogLevel* level);
void assertFailed(const char* message, const char* file, const char* function, int line);

// Optional sink for tests: every line that passes the level filter is handed over too.
using LogSink = void (*)(LogLevel, const char* line);
void setLogSink(LogSink sink);

}  // namespace engine

#define ENGINE_ASSERT(cond, msg)                                             \
    do {                                                                     \
        if (!(cond)) engine::assertFailed((msg), __FILE__, __func__, __LINE__); \
    } while (0)
