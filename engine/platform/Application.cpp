/*
 * Remembers the application constructed last and, in run(), opens the platform if needed before
 * handing control to its main loop.
 */
#include "engine/platform/Application.h"

#include "engine/platform/Platform.h"

namespace engine {
namespace {
Application* g_app = nullptr;
}  // namespace

Application::Application() { g_app = this; }

Application::~Application() {
    // A newer application may have taken the slot, and its pointer must survive this destructor.
    if (g_app == this) g_app = nullptr;
}

Application* Application::getInstance() { return g_app; }

int Application::run() {
    Platform* platform = Platform::getInstance();
    if (!platform->isOpen() && !platform->open(PlatformConfig())) return 1;
    return platform->runApplication(*this);
}

}  // namespace engine
