/*
 * Passes the game's milestones to handlers on the page's zephyxPage object, and exports C
 * functions through which the page reads statistics and sends test queries. The frame loop fills
 * the two FrameTimes collections; the statistics call reads them and can empty them.
 */
#include "engine/platform/web/WebPage.h"
#include <emscripten/emscripten.h>
#include <cstdio>
#include <string>
#include "engine/platform/FrameTimes.h"
#include "engine/platform/web/WebCanvas.h"
#include "engine/testing/TestQueries.h"

// A page that lacks the object or the named handler is passed over quietly, so the game also runs
// in a bare page.
EM_JS(void, zx_page_call, (const char* what, const char* text), {
    var page = Module['zephyxPage'];
    var name = UTF8ToString(what);
    if (page && typeof page[name] === 'function') page[name](UTF8ToString(text));
});

namespace engine {

void WebPage::gameStarted() { zx_page_call("started", ""); }
void WebPage::gameEnded() { zx_page_call("ended", ""); }
void WebPage::showFatal(const char* message) { zx_page_call("fatal", message); }

FrameTimes& WebPage::frameTimes() {
    static FrameTimes times;
    return times;
}

FrameTimes& WebPage::workTimes() {
    static FrameTimes times;
    return times;
}

}  // namespace engine

// Called by the page.
extern "C" {

EMSCRIPTEN_KEEPALIVE const char* zephyx_frame_stats(int clear) {
    using engine::WebPage;
    // Static because the page reads the text after this function has returned. The next call
    // overwrites it, so the page must copy it first.
    static std::string text;
    char buf[240];
    std::snprintf(buf, sizeof buf,
                  "{\"frames\":%zu,\"medianMs\":%.3f,\"p95Ms\":%.3f,\"workMedianMs\":%.3f,\"workP95Ms\":%.3f,"
                  "\"scale\":%.6f}",
                  WebPage::frameTimes().count(), WebPage::frameTimes().median(), WebPage::frameTimes().percentile(95),
                  WebPage::workTimes().median(), WebPage::workTimes().percentile(95), engine::WebCanvas::getScale());
    text = buf;
    // Cleared only after the text is built, so the caller still gets the figures of the period it
    // closes.
    if (clear) {
        WebPage::frameTimes().clear();
        WebPage::workTimes().clear();
    }
    return text.c_str();
}

// Tests: draws at a fixed share of the device's pixels (0: as the frame times decide).
EMSCRIPTEN_KEEPALIVE void zephyx_pin_render_scale(double scale) { engine::WebCanvas::pinScale(static_cast<float>(scale)); }

// "" when no such query is installed (a page not started for tests).
EMSCRIPTEN_KEEPALIVE const char* zephyx_test_query(const char* question) {
    // Kept between calls for the same reason as the statistics text. A null question becomes an
    // empty one, since a std::string cannot be built from null.
    static std::string text;
    text = engine::TestQueries::answer(question ? question : "");
    return text.c_str();
}

}  // extern "C"
