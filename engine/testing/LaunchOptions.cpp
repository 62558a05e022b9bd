/*
 * Turns the command-line words into option fields in two stages. One left-to-right pass matches
 * each word against the known flags, takes in the next word where a flag needs a value, and checks
 * numbers against their ranges. After the pass, the finished fields are tested for combinations
 * that do not go together, so the order of the flags does not matter there. The first problem ends
 * parsing with a message, and fields set before it keep their new values.
 */
#include "engine/testing/LaunchOptions.h"
#include <cerrno>
#include <cstdlib>

namespace engine {
namespace {

// Accepts a base-10 number that fills the string to its end and leaves *out alone on failure. "12"
// gives 12, while "12x" stops at the x and fails.
bool toLong(const std::string& s, long* out) {
    if (s.empty()) return false;
    // strtol does not reset errno on success, so an old error left in it would make a good number
    // fail.
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(s.c_str(), &end, 10);
    // strtol clamps a number that is too big for long and reports it through errno alone; the end
    // pointer catches text after the digits, or no digits at all.
    if (errno != 0 || *end != '\0') return false;
    *out = v;
    return true;
}

// Splits at the first x of either case, so "480x800" gives 480 and 800. "480x" fails on its empty
// second half and "480x800x2" because "800x2" is not a number. *w and *h are written after both
// halves have passed.
bool toSize(const std::string& s, int* w, int* h) {
    size_t x = s.find_first_of("xX");
    long a = 0, b = 0;
    // The npos test has to come first: npos + 1 wraps to 0, so a plain "480" would otherwise be
    // read twice and pass as 480x480.
    if (x == std::string::npos || !toLong(s.substr(0, x), &a) || !toLong(s.substr(x + 1), &b))
        return false;
    // Bounds keep a typo from asking SDL for a gigantic surface.
    if (a < 16 || b < 16 || a > 8192 || b > 8192) return false;
    *w = static_cast<int>(a);
    *h = static_cast<int>(b);
    return true;
}

}  // namespace

bool LaunchOptions::parse(const std::vector<std::string>& args, std::string* error) {
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next word as the flag's value and moves i past it, so the loop does not read
        // it as a flag. The word is taken whatever it looks like: "--out --demo" sets outDir to
        // "--demo" and leaves demo off.
        auto value = [&](std::string* out) {
            if (i + 1 >= args.size()) {
                *error = a + " needs a value";
                return false;
            }
            *out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            headless = true;
        } else if (a == "--help" || a == "-h") {
            help = true;
        } else if (a == "--demo") {
            demo = true;
        } else if (a == "--fresh-data") {
            freshData = true;
        } else if (a == "--draw-on-demand") {
            drawOnDemand = true;
        } else if (a == "--verbose" || a == "-v") {
            verbose = true;
        } else if (a == "--check-window") {
            checkWindow = true;
        } else if (a == "--test-hook") {
            testHook = true;
        } else if (a == "--report-first-frame") {
            reportFirstFrame = true;
        } else if (a == "--script") {
            if (!value(&script)) return false;
        } else if (a == "--out") {
            if (!value(&outDir)) return false;
        } else if (a == "--data-dir") {
            if (!value(&dataDir)) return false;
        } else if (a == "--resources") {
            if (!value(&resources)) return false;
        } else if (a == "--frames") {
            if (!value(&v)) return false;
            // The number goes straight into the field, so a refused negative count is already
            // stored when parsing fails. 0 is accepted, but the default of -1 cannot be typed.
            if (!toLong(v, &frames) || frames < 0) {
                *error = "--frames wants a whole number of frames, got '" + v + "'";
                return false;
            }
        } else if (a == "--size") {
            if (!value(&v)) return false;
            if (!toSize(v, &width, &height)) {
                *error = "--size wants WIDTHxHEIGHT in pixels (16..8192), got '" + v + "'";
                return false;
            }
            // A typed 480x800 equals the default fields, so this flag is what tells the two cases
            // apart.
            sizeGiven = true;
        } else if (a == "--record") {
            if (!value(&record)) return false;
        } else if (a == "--replay") {
            if (!value(&replay)) return false;
            // Implied here so that the --draw-on-demand test after the loop also passes without
            // --headless on the command line; --autoplay does the same.
            headless = true;
        } else if (a == "--csv") {
            if (!value(&csv)) return false;
        } else if (a == "--autoplay-skill") {
            if (!value(&autoplaySkill)) return false;
        } else if (a == "--autoplay-levels") {
            long levels = 0;
            if (!value(&v)) return false;
            if (!toLong(v, &levels) || levels < 1 || levels > 10) {
                *error = "--autoplay-levels wants a number of levels from 1 to 10, got '" + v + "'";
                return false;
            }
            // The range test has already held the value to 1..10, so narrowing it from long to int
            // cannot change it.
            autoplayLevels = static_cast<int>(levels);
        } else if (a == "--start-level") {
            long level = 0;
            if (!value(&v)) return false;
            if (!toLong(v, &level) || level < 1 || level > 10) {
                *error = "--start-level wants a level from 1 to 10, got '" + v + "'";
                return false;
            }
            startLevel = static_cast<int>(level);
        } else if (a == "--autoplay") {
            if (!value(&v)) return false;
            // 0 is refused because the tests after the loop read an autoplay below 1 as the bot
            // being off.
            if (!toLong(v, &autoplay) || autoplay < 1) {
                *error = "--autoplay wants a number of runs (1 or more), got '" + v + "'";
                return false;
            }
            headless = true;
        } else if (a == "--seed") {
            if (!value(&v)) return false;
            if (!toLong(v, &seed)) {
                *error = "--seed wants a whole number, got '" + v + "'";
                return false;
            }
            // Any long is a valid seed, 0 and negative numbers included, so no seed value could
            // stand for "not given".
            hasSeed = true;
        } else {
            *error = "unknown argument '" + a + "'";
            return false;
        }
    }
    // These tests look at the fields and not at the words typed, so a flag given an empty value
    // counts as absent.
    if (!replay.empty() && (!script.empty() || autoplay > 0 || !record.empty())) {
        *error = "--replay plays alone: no --script, --autoplay or --record with it";
        return false;
    }
    if (!script.empty() && autoplay > 0) {
        *error = "--autoplay and --script both drive the game; pick one";
        return false;
    }
    if (!csv.empty() && autoplay < 1) {
        *error = "--csv goes with --autoplay";
        return false;
    }
    // --start-level is left out of this rule and is accepted without --autoplay. When both flags
    // named here were given, the message speaks of --autoplay-levels.
    if ((!autoplaySkill.empty() || autoplayLevels > 0) && autoplay < 1) {
        *error = autoplayLevels > 0 ? "--autoplay-levels goes with --autoplay" : "--autoplay-skill goes with --autoplay";
        return false;
    }
    if (freshData && dataDir.empty()) {
        // Emptying the player's own save folder by accident must not be possible.
        *error = "--fresh-data needs --data-dir";
        return false;
    }
    if (drawOnDemand && !headless) {
        *error = "--draw-on-demand goes with --headless (a window shows every frame)";
        return false;
    }
    return true;
}

const char* LaunchOptions::usage() {
    return "usage: zephyx [options]\n"
           "  --headless        no window: dummy video and audio, fixed 1/60 s frames\n"
           "  --script FILE     run a test script; exit code 1 if an expectation fails\n"
           "  --out DIR         where screenshots and dumps go (default out/demo)\n"
           "  --frames N        stop after N frames\n"
           "  --size WxH        window or surface size in pixels (default: headless 480x800; a\n"
           "                    window opens as it was last closed, or fits the display)\n"
           "  --data-dir DIR    save folder (also ZEPHYX_DATA_DIR); default: per-user folder\n"
           "  --fresh-data      empty the --data-dir folder first\n"
           "  --resources DIR   resource folder (default: Resources beside the executable)\n"
           "  --seed S          seed the random generator (unseeded otherwise)\n"
           "  --record FILE     write every input, frame by frame, to a replay file\n"
           "  --replay FILE     play a replay headless, print the final state's hash\n"
           "  --autoplay N      the bot plays N whole runs headless, one line per run\n"
           "  --csv FILE        with --autoplay: the runs as CSV too\n"
           "  --autoplay-skill S  with --autoplay: novice, average, expert or perfect (default)\n"
           "  --autoplay-levels N  with --autoplay: end each run N levels above where it started\n"
           "  --start-level N   runs start at level N (1..10) under that level's scenery\n"
           "  --draw-on-demand  headless: draw only the frames a screenshot takes (faster)\n"
           "  --verbose         debug lines too (ZEPHYX_LOG=debug|warning|error|silent sets\n"
           "                    the level; the default shows warnings and errors)\n"
           "  --check-window    exit 0 when a window can open here, 2 when it cannot\n"
           "  --test-hook       answer a test harness's state queries (browser tests)\n"
           "  --report-first-frame  print the monotonic clock (seconds) once the first frame is drawn\n"
           "  --demo            show the engine demo instead of the game\n"
           "  --help            this text\n";
}

}  // namespace engine
