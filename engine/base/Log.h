#pragma once
// The engine's log: debug lines and error lines, printf-style.
// ENGINE_ASSERT logs a failed check (the message, then an error line naming file,
// function and line) and lets execution go on: nothing in the game aborts on a check.
namespace engine {

enum class LogLevel { Debug = 0, Error = 1, Silent = 2 };

void log(const char* fmt, ...) __attribute__((format(printf, 1, 2)));       // debug level
void logError(const char* fmt, ...) __attribute__((format(printf, 1, 2)));  // error level
void setLogLevel(LogLevel minimum);   // lines below it are dropped (tests and benchmarks)
LogLevel getLogLevel();
void assertFailed(const char* message, const char* file, const char* function, int line);

// Optional sink for tests: every line that passes the level filter is handed over too.
using LogSink = void (*)(LogLevel, const char* line);
void setLogSink(LogSink sink);

}  // namespace engine

#define ENGINE_ASSERT(cond, msg)                                             \
    do {                                                                     \
        if (!(cond)) engine::assertFailed((msg), __FILE__, __func__, __LINE__); \
    } while (0)
