#pragma once
// The one object the platform makes at start: sets up the surface and the resource paths,
// loads the settings and shows the welcome screen; handles background and foreground.
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/platform/Application.h"

class AppShell : public engine::Application {
public:
    AppShell();   // installs the shell's screen factory
    ~AppShell() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void applicationWillTerminate() override;   // writes a pending save

    static constexpr float kDesignWidth = 480;
    static constexpr float kDesignHeight = 800;

    // "ipadhd" for frames taller than 800 pixels, else "iphone".
    static std::string resolutionFolderFor(float frameHeightPixels);
    // The pixels the 800-unit design height is drawn with at the largest the picture gets:
    // on this frame, or on the whole usable display the window may grow to.
    static float artPixelHeight(const engine::Size& framePixels, const engine::Size& displayPixels);
    // The seven folders searched for resources, the resolution folder first.
    static std::vector<std::string> searchPathsFor(const std::string& resolutionFolder);

private:
    // The art set for the pixels really drawn. Screens loaded after a change use the new
    // set; the screen on show keeps its pictures, so a switch never flickers.
    void chooseArtSet();
    void onFrameSizeChanged();
    std::string artFolder_;
};
