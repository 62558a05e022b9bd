#pragma once
// The one object the platform makes at start: sets up the surface and the resource paths,
// loads the settings and shows the welcome screen; handles background and foreground.
#include <string>
#include <vector>

#include "engine/platform/Application.h"

class AppShell : public engine::Application {
public:
    AppShell();   // installs the shell's screen factory
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    static constexpr float kDesignWidth = 480;
    static constexpr float kDesignHeight = 800;

    // "ipadhd" for frames taller than 800 pixels, else "iphone".
    static std::string resolutionFolderFor(float frameHeightPixels);
    // The seven folders searched for resources, the resolution folder first.
    static std::vector<std::string> searchPathsFor(const std::string& resolutionFolder);
};
