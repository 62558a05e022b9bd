/*
 * Mounts the writable folder on IDBFS and copies it in from IndexedDB once, then back out after
 * durable changes inside it. Both copies finish asynchronously, so their progress lives in
 * Module.zephyxStorage. Its loaded flag holds back the game's launch and any write back, which
 * could otherwise replace the stored save with a folder not yet filled.
 */
#include "engine/platform/web/WebStorage.h"
#include <emscripten/emscripten.h>
#include <string>
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

// Module.zephyxStorage holds the state the page reads: loaded, failure text, writes done.
EM_JS(void, zx_storage_mount, (const char* path), {
    var dir = UTF8ToString(path);
    while (dir.length > 1 && dir.charAt(dir.length - 1) === '/') dir = dir.substring(0, dir.length - 1);
    var s = Module['zephyxStorage'] = {'dir': dir, 'loaded': false, 'failed': '', 'busy': false, 'again': false,
                                       'writes': 0, 'written': 0};
    var report = Module['zephyxReportStorage'] || function () {};
    try {
        FS.mkdirTree(dir);
        FS.mount(IDBFS, {}, dir);
    } catch (e) {
        s['failed'] = 'mount: ' + e;
        // A failed mount counts as loaded too, or the launch would wait for ever; the failure text
        // tells the two apart.
        s['loaded'] = true;
        report(s);
        return;
    }
    FS.syncfs(true, function (err) {
        if (err) s['failed'] = 'load: ' + (err.message || err);
        s['loaded'] = true;
        report(s);
    });
});

EM_JS(int, zx_storage_loaded, (), { return Module['zephyxStorage'] && Module['zephyxStorage']['loaded'] ? 1 : 0; });

// One write back at a time; a change during one asks for another after it.
EM_JS(void, zx_storage_persist, (), {
    var s = Module['zephyxStorage'];
    if (!s || !s['loaded']) return;
    s['writes']++;
    if (s['busy']) {
        // Requests made during a write share one follow-up. With three in a row, the first write
        // covers request 1, and the second starts with wanted at 3 and covers the other two.
        s['again'] = true;
        return;
    }
    var report = Module['zephyxReportStorage'] || function () {};
    var wanted = s['writes'];
    var done = function (err) {
        if (err) {
            s['failed'] = 'save: ' + (err.message || err);
            report(s);
        } else {
            s['written'] = wanted;
            // A good save withdraws only an earlier save failure; a mount or load failure stays on
            // record.
            if (s['failed'].indexOf('save:') === 0) {
                s['failed'] = '';
                report(s);
            }
        }
        if (s['again']) {
            s['again'] = false;
            wanted = s['writes'];
            FS.syncfs(false, done);
        } else {
            s['busy'] = false;
        }
    };
    s['busy'] = true;
    FS.syncfs(false, done);
});

namespace engine {
namespace {
std::string g_folder;

void onDurableChange(const std::string& path) {
    // Compares the start of the path with the folder, so changes elsewhere cause no write back.
    if (path.compare(0, g_folder.size(), g_folder) == 0) WebStorage::persist();
}
}  // namespace

void WebStorage::load() {
    FileUtils* files = FileUtils::getInstance();
    // Set before the hook is installed, because the hook compares paths against it.
    g_folder = files->getWritablePath();
    log("WebStorage: the save folder %s is kept in IndexedDB", g_folder.c_str());
    zx_storage_mount(g_folder.c_str());
    files->setDurableChangeHook(onDurableChange);
}

bool WebStorage::isLoaded() { return zx_storage_loaded() != 0; }

void WebStorage::persist() { zx_storage_persist(); }

}  // namespace engine
