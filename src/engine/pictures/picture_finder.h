#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/pictures/picture_source.h"
#include "platform/json.h"

namespace mm {

class AssetStore;

// Tells what a picture's path stands for. "a/b" is the file a/b.svg, or the entry "b" of
// a/pictures.json: an emoji, or {"from": another picture, "replace": {text: text}}.
class PictureFinder {
 public:
  static constexpr std::string_view kIndexName = "pictures.json";
  // Begins the path of an emoji, which is read from no file.
  static constexpr std::string_view kEmojiPrefix = "emoji:";

  // `lookup` tells on this thread which emoji exist; the pictures found draw with `fonts`.
  PictureFinder(const AssetStore& assets, Fonts& lookup, Fonts& fonts)
      : _assets(assets), _lookup(lookup), _fonts(fonts) {}
  // For pictures drawn on the thread that finds them.
  PictureFinder(const AssetStore& assets, Fonts& fonts) : PictureFinder(assets, fonts, fonts) {}

  // Null when there is no such picture.
  std::shared_ptr<PictureSource> Find(const std::string& path,
                                      const std::string& root = "pictures/");
  // The picture's SVG document or emoji; empty when there is neither.
  std::string Describe(const std::string& path, const std::string& root, int depth = 0);
  // Every SVG picture directly in `folder` of "pictures/", its files' and its index's, by path.
  // Emoji are left out: which of them exist is told on the thread of `Find`.
  std::map<std::string, std::shared_ptr<PictureSource>> FindDocumentsIn(const std::string& folder);

 private:
  const Json& IndexOf(const std::string& folder);

  const AssetStore& _assets;
  Fonts &_lookup, &_fonts;
  std::map<std::string, Json> _indexes;
  int _assetRevision = 0;
};

}  // namespace mm
