#pragma once
// The game's shell derives from this; the platform calls it at launch, when the app goes
// to the background or comes back, and once when the main loop has ended for good.
namespace engine {

class Application {
public:
    Application();            // becomes the instance
    virtual ~Application();

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    // The loop is over (window closed, quit chosen): last chance to write what is pending.
    virtual void applicationWillTerminate() {}

    static Application* getInstance();   // nullptr before one is made

    // Opens the platform (if not yet open), launches and runs the main loop; returns the
    // process exit code.
    int run();
};

}  // namespace engine
