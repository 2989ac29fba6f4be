// DesktopApp: the game in a window - a resizable portrait window showing the device screen
// letterboxed, the fixed 60 Hz step driven from the wall clock, mouse or touch input, sound,
// pause on focus loss, F11 for full screen, and screenshots. DesktopSession sets it up,
// FrameLoop runs it, BenchRun measures it.
#pragma once

#include <chrono>
#include <string>

#include "shell/GameOptions.h"

namespace velandra {

struct DesktopOptions {
    int windowWidth = 0, windowHeight = 0;  // 0: fit the device screen to the desktop
    bool deviceGiven = false;               // --device: the screen differs from the window
    bool networkGiven = false;              // --network: do not ask the system
    bool fullscreen = false;
    bool touch = false;       // touch mode: the fingers of a touch screen, not the mouse
    int benchFrames = 0;      // > 0: run that many frames as fast as possible, print figures, exit
    std::string shotFile;     // with benchFrames: the last frame as a PNG
    std::string benchScript;  // with benchFrames: a script whose taps and waits are played
    bool benchBot = false;    // with benchFrames: the bot plays
    std::string recordFile;   // the run written down as a headless script; empty for none
    int checkEvery = 0;       // with recordFile: frames between state checks, 0 for none
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
};

// Runs until the window closes; the process exit status. Without a display it says so and
// how to run the game headless (status 3).
int runDesktop(GameOptions options, const DesktopOptions& desk);

}  // namespace velandra
