#pragma once

#include <optional>
#include <string>

#include "engine/core/geometry.h"
#include "engine/pictures/bitmap.h"

namespace mm {

class App;

// Draws the screen and returns the pixels of a part of the canvas (all of it by default); nothing
// when the app has no window to draw in.
std::optional<Bitmap> CaptureFrame(App& app, std::optional<Rect> area = {});
// The same as a PNG file's bytes. Drawing a frame more and encoding it take tens of milliseconds:
// what runs while the app is played reads a drawn frame back (`Renderer::ReadBack`) and encodes it
// off the main thread.
std::optional<std::string> CapturePng(App& app, std::optional<Rect> area = {});

}  // namespace mm
