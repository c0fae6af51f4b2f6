#pragma once

#include <string>

#include "engine/scene/scene.h"

namespace mm {

// A page of the style book, in which the app's look is reviewed: a titled column on the night.
class StylebookSubPageManager : public Scene {
 public:
  void CloseScene();

 protected:
  // Returns the column.
  Node& BuildPage(std::string title);
};

// "WexaStyleBook": the way to the other pages.
class WexaStylebookManager : public StylebookSubPageManager {
 public:
  void OpenComponents();
  void OpenFonts();
  void CloseStylebook() { CloseScene(); }

 private:
  void Build() override;
};

// "WexaCrossComponents"
class StylebookComponentsPage : public StylebookSubPageManager {
 private:
  void Build() override;
};

// "WexaFonts"
class StylebookFontsPage : public StylebookSubPageManager {
 private:
  void Build() override;
};

}  // namespace mm
