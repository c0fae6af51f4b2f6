#pragma once

namespace mm {

class App;
class Window;

// Feeds the window's events to the app, steps it and draws it until it quits; returns its exit
// code. While the window is minimised the app is in the background, and nothing runs.
int RunMainLoop(App& app, Window& window);

}  // namespace mm
