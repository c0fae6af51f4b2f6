#pragma once

#include <string>

#include "engine/core/geometry.h"
#include "engine/core/object.h"

namespace mm {

// Saves one picture of the screen among the downloaded resources and removes itself:
// `Make<Screenshooter>().TakeCroppedScreenshot(name, offset)`.
class Screenshooter : public Object {
 public:
  // The wide band that a cropped picture shows, measured from the screen's bottom left corner.
  static Rect CroppedBand(Vec2 screenSize, float offset);

  // Writes `fileName` + ".png". A larger `offset` takes the band from lower down.
  Task<> TakeCroppedScreenshot(std::string fileName, float offset);
  Task<> TakeScreenshot(std::string fileName);

 private:
  // Encodes and writes the file off the main thread.
  Task<> Save(std::string fileName, Rect area);
};

}  // namespace mm
