// The desktop's way to run an application: launch at once, then the blocking frame loop,
// then the application's last word before the process ends.
#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"

namespace engine {

int Platform::runApplication(Application& app) {
    if (!app.applicationDidFinishLaunching()) {
        logError("Application: launching failed");
        return 1;
    }
    const int code = runLoop();
    app.applicationWillTerminate();
    return code;
}

}  // namespace engine
