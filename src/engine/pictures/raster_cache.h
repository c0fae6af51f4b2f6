#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/pictures/picture_source.h"

namespace mm {

// A raster as the picture library asks for it: the picture's path and its size step.
struct RasterRequest {
  std::string path;
  int level = 0;

  bool operator==(const RasterRequest&) const = default;
};

// A list of rasters as the cache keeps it, and as one is shipped: a line for each, its size step,
// a space and the picture's path. Lines of another form are left out.
std::vector<RasterRequest> ParseRasterList(std::string_view list);

// Where a game that keeps its data in `dataDir` keeps its rasters; empty, for none, when it is.
std::filesystem::path RasterFolderIn(const std::filesystem::path& dataDir);

// Rasters kept on disk from one run to the next, in the renderer's own form, so that a screen seen
// before opens without rasterising its pictures again. A file is named for the picture's bytes and
// its scale, so a changed picture is never mistaken for the old one.
class RasterCache {
 public:
  // Keeps nothing when `folder` is empty.
  explicit RasterCache(std::filesystem::path folder);

  // A job that reads what `job` made before at this scale, or runs it and keeps what it makes.
  // Pictures that the cache cannot name, such as those with words, go straight to `job`.
  RasterJob Through(std::shared_ptr<const PictureSource> source, float pixelsPerUnit,
                    RasterJob job) const;
  // What the first frame of the last run asked for, in its order; empty when none was kept.
  std::vector<RasterRequest> FirstFrameAsked() const;
  // Keeps what this run's first frame asked for, for the next run to make while its window opens.
  // Writes a file: meant for a worker thread.
  void KeepFirstFrameAsked(const std::vector<RasterRequest>& asked) const;
  // The same for the characters that the first frame asked for, in the form that the glyph
  // library gives them; empty when none was kept.
  std::string FirstFrameGlyphsAsked() const;
  // Writes a file: meant for a worker thread.
  void KeepFirstFrameGlyphsAsked(const std::string& list) const;
  // What the first frame of the screen named asked for in the last run that needs a texture of
  // its own, in its order; empty when none was kept.
  std::vector<RasterRequest> TexturesAsked(std::string_view screen) const;
  // Keeps what this run's first frame of the screen asked for that needs a texture of its own.
  // Writes a file: meant for a worker thread.
  void KeepTexturesAsked(std::string_view screen, const std::vector<RasterRequest>& asked) const;
  // Removes the files least recently used until the rest fit. Takes a few milliseconds.
  void Trim() const;

 private:
  std::vector<RasterRequest> ReadList(const std::filesystem::path& name) const;
  void WriteList(const std::filesystem::path& name, const std::vector<RasterRequest>& asked) const;
  std::string ReadText(const std::filesystem::path& name) const;
  void WriteText(const std::filesystem::path& name, const std::string& text) const;

  std::filesystem::path _folder;
};

}  // namespace mm
