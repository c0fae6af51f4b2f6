/*
 * Resolves a picture's path to a source that can draw it. Absolute paths are read as encoded image
 * files; others are first turned into text by `Describe`, which follows index entries from variant
 * to base, and that text decides between SVG and emoji. Parsed indexes are shared by all lookups
 * and dropped when the assets' revision changes.
 */
#include "engine/pictures/picture_finder.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/asset_store.h"
#include "platform/files.h"

namespace mm {
namespace {

// Ends a ring of variants that name one another.
constexpr int kDeepestVariant = 8;

// In one pass, so that two colours can swap. Only where a replacement's first character stands is
// each of them tried: trying them at every character of a document took most of looking up a
// variant on the main thread.
std::string Substitute(std::string_view text, const std::vector<JsonMember>& replacements) {
  // Marks the first bytes at which a replacement could begin. The casts matter because `char` may
  // be negative. Empty names are left out, as they would match everywhere without consuming text.
  std::array<bool, 256> startsOne{};
  for (const JsonMember& replacement : replacements) {
    if (!replacement.name.empty())
      startsOne[static_cast<unsigned char>(replacement.name[0])] = true;
  }
  std::string result;
  result.reserve(text.size());
  while (!text.empty()) {
    const auto candidate = std::ranges::find_if(
        text, [&](char c) { return startsOne[static_cast<unsigned char>(c)]; });
    const size_t skipped = candidate - text.begin();
    result.append(text.substr(0, skipped));
    text.remove_prefix(skipped);
    if (text.empty()) break;
    // The first match in list order wins, and its value is not scanned again: with a to b and b to
    // a, "ab" becomes "ba".
    const auto match = std::ranges::find_if(replacements, [&](const JsonMember& replacement) {
      return !replacement.name.empty() && text.starts_with(replacement.name);
    });
    const bool found = match != replacements.end();
    found ? result.append(match->value.AsString()) : result.append(1, text.front());
    text.remove_prefix(found ? match->name.size() : 1);
  }
  return result;
}

}  // namespace

std::shared_ptr<PictureSource> PictureFinder::Find(const std::string& path,
                                                   const std::string& root) {
  // An unreadable file becomes empty bytes, which end as null.
  if (path.starts_with('/')) return EncodedPicture(ReadFile(path).value_or(""));
  std::string description = Describe(path, root);
  if (description.find("<svg") != std::string::npos)
    return SvgPicture(std::move(description), _fonts);
  return EmojiPicture(std::move(description), _lookup, _fonts);
}

std::string PictureFinder::Describe(const std::string& path, const std::string& root, int depth) {
  if (path.starts_with(kEmojiPrefix)) return path.substr(kEmojiPrefix.size());
  // Variants that name each other would otherwise recurse without end.
  if (depth > kDeepestVariant) return {};
  // A document file takes precedence over an index entry of the same name.
  if (auto document = _assets.Read(root + path + ".svg")) return std::move(*document);

  // Without a slash, `rfind` gives npos and adding 1 wraps to 0, so the whole path is the name.
  const size_t nameStart = path.rfind('/') + 1;
  // Held by value, because the nested calls below may clear `_indexes`.
  const Json entry = IndexOf(root + path.substr(0, nameStart))[path.substr(nameStart)];
  if (!entry.IsObject()) return entry.AsString();
  const std::string from = entry["from"].AsString();
  std::string base = Describe(from, root, depth + 1);
  // Lets a variant under another root start from a picture in "pictures/".
  if (base.empty()) base = Describe(from, "pictures/", depth + 1);
  return entry.Has("replace") ? Substitute(base, entry["replace"].Members()) : base;
}

std::map<std::string, std::shared_ptr<PictureSource>> PictureFinder::FindDocumentsIn(
    const std::string& folder) {
  constexpr std::string_view kSvg = ".svg";
  const std::string root = "pictures/", prefix = folder + "/";
  std::vector<std::string> names;
  for (const std::string& file : _assets.List(root + folder)) {
    if (file.ends_with(kSvg)) names.push_back(file.substr(0, file.size() - kSvg.size()));
  }
  for (const JsonMember& entry : IndexOf(root + prefix).Members())
    names.push_back(entry.name);
  std::map<std::string, std::shared_ptr<PictureSource>> found;
  for (const std::string& name : names) {
    std::string document = Describe(prefix + name, root);
    if (document.find("<svg") == std::string::npos) continue;
    // A name found both as a file and in the index is described twice, with the file winning both
    // times, and fills one place in the map.
    if (auto source = SvgPicture(std::move(document), _fonts)) found[prefix + name] = source;
  }
  return found;
}

// The reference lasts until a call that sees a new revision clears the map; adding other folders
// does not move it.
const Json& PictureFinder::IndexOf(const std::string& folder) {
  if (std::exchange(_assetRevision, _assets.Revision()) != _assets.Revision()) _indexes.clear();
  const auto [index, isNew] = _indexes.try_emplace(folder);
  if (isNew) {
    // A missing or malformed index is remembered as a default value, so it is not read again for
    // each lookup.
    index->second =
        Json::Parse(_assets.Read(folder + std::string(kIndexName)).value_or("")).value_or(Json());
  }
  return index->second;
}

}  // namespace mm
