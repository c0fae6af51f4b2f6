// bake_content ART_DIR OUT_DIR [GALLERY_DIR]: makes the stand-in content server's files from
// ART_DIR/content. Pictures become PNG files, each folder "x.bundle" becomes x.zip, and the rest is
// copied. A party's bundle also yields the pictures of that party for the fans screen. With
// GALLERY_DIR, the drawings of ART_DIR/photos also become the stand-in gallery's JPEG photos.

#include <fmt/format.h>

#include <cstring>
#include <filesystem>
#include <set>
#include <stdexcept>

#include "engine/pictures/picture_finder.h"
#include "engine/text/fonts.h"
#include "platform/asset_store.h"
#include "platform/digest.h"
#include "platform/files.h"
#include "platform/zip_archive.h"
#include "tools/bake_content/gallery_photos.h"
#include "tools/bake_content/party_picture.h"

namespace mm {
namespace {

namespace fs = std::filesystem;

constexpr char kContentRoot[] = "content/";
constexpr char kPartyBundlePrefix[] = "party_";

// Keeps a ledger from output name to the MD5 of the recipe it was made from, in a file beside the
// output folder: for "build/served" that is "build/served.json". The old ledger tells what can be
// left alone, and the difference from the new one what to delete.
class ContentBaker {
 public:
  ContentBaker(const fs::path& art, const fs::path& out)
      : _content(art / kContentRoot),
        _out(out),
        _ledgerFile(out.string() + ".json"),
        _assets(art),
        _finder(_assets, _fonts) {}

  // Photos are not in the ledger; their file times decide what is redrawn.
  void BakePhotos(const fs::path& art, const fs::path& gallery) {
    BakeGalleryPhotos(_finder, art / "photos", gallery);
  }

  void Run() {
    // A missing or unreadable ledger counts as empty, so everything is made again.
    _oldLedger = Json::Parse(ReadFile(_ledgerFile).value_or("")).value_or(Json());
    BakeFolder({});
    for (const JsonMember& old : _oldLedger.Members()) {
      if (!_ledger.Has(old.name)) RemoveFile(_out / old.name);
    }
    // Written last: if a step throws, the old ledger stays, and outputs whose recipes had changed
    // are made again on the next run.
    WriteFileAtomically(_ledgerFile, _ledger.Dump());
  }

 private:
  void BakeFolder(const fs::path& folder) {
    for (const fs::directory_entry& entry : fs::directory_iterator(_content / folder)) {
      fs::path path = folder / entry.path().filename();
      // A bundle is itself a folder, so this check must come before the one for directories, or
      // its files would be baked one by one.
      if (path.extension() == ".bundle") {
        BakeBundle(entry.path(), path.replace_extension(".zip"));
      } else if (entry.is_directory()) {
        BakeFolder(path);
      } else if (path.extension() == ".svg") {
        // The extension is dropped because BakePicture adds its own: "shop/sale.svg" becomes
        // "shop/sale" and then "shop/sale.png".
        BakePicture(path.replace_extension());
      } else if (path.filename() == PictureFinder::kIndexName) {
        BakeIndex(entry.path(), folder);
      } else {
        const std::string bytes = ReadFile(entry.path()).value();
        Produce(path, bytes, [&] { return bytes; });
      }
    }
  }

  // An index names pictures by its members, relative to its own folder. Those pictures are baked,
  // while the index itself is not copied.
  void BakeIndex(const fs::path& file, const fs::path& folder) {
    const std::optional<Json> index = Json::Parse(ReadFile(file).value());
    if (!index) throw std::runtime_error(file.string() + " is not JSON");
    for (const JsonMember& picture : index->Members())
      BakePicture(folder / picture.name);
  }

  // The finder's description serves as the recipe, so an unchanged picture is not rasterized.
  void BakePicture(const std::string& path) {
    Produce(path + ".png", _finder.Describe(path, kContentRoot), [&] {
      const auto picture = _finder.Find(path, kContentRoot);
      if (!picture) throw std::runtime_error(path + " is no picture");
      return picture->Rasterize(1).EncodePng();
    });
  }

  void BakeBundle(const fs::path& folder, const fs::path& name) {
    FileMap files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
      if (entry.is_regular_file())
        files[entry.path().lexically_relative(folder)] = ReadFile(entry.path()).value();
    }
    // Paths are part of the recipe, so renaming a file inside the bundle rebuilds the zip just as
    // editing it does.
    std::string recipe;
    for (const auto& [path, bytes] : files)
      recipe += path + bytes;
    Produce(name, recipe, [&] { return WriteZip(files); });
    // For "party_7.zip" the stem is "party_7" and the id "7". The files are moved into the asset
    // store after the zip is done with them, and unmounted before the next bundle, so that one
    // party's files do not serve another.
    if (const std::string stem = name.stem(); stem.starts_with(kPartyBundlePrefix)) {
      _assets.Mount(kPartyBundlePrefix, std::move(files));
      BakeFanPictures(stem.substr(std::strlen(kPartyBundlePrefix)));
      _assets.Unmount(kPartyBundlePrefix);
    }
  }

  void BakeFanPictures(const std::string& partyId) {
    const std::string file = fmt::format("data/PartiesPrefabs/Party_{}.json", partyId);
    const auto layout = FromJson<PartyLayout>(_assets.Read(file).value_or(""));
    if (!layout) throw std::runtime_error(file + " is no party layout");
    const auto served = [&](std::string_view picture) {
      return fmt::format("quarbles/assets/fans/party_{0}/{1}_{0}.png", partyId, picture);
    };
    // The three states share one recipe, so a change to the party redraws them together.
    const std::string recipe = PartyRecipe(_finder, *layout);
    for (const auto& [picture, state] :
         {std::pair("locked_party", PartyState::Locked),
          std::pair("empty_party", PartyState::Empty), std::pair("full_party", PartyState::Full)}) {
      Produce(served(picture), recipe,
              [&] { return PaintParty(_finder, *layout, state).EncodePng(); });
    }
    const auto title = _finder.Find(layout->title);
    if (!title) throw std::runtime_error(layout->title + " is no picture");
    Produce(served("party_name"), _finder.Describe(layout->title, "pictures/"),
            [&] { return title->Rasterize(1).EncodePng(); });
  }

  // Makes a file, unless it was last made from the same recipe.
  void Produce(const std::string& name, const std::string& recipe,
               const std::function<std::string()>& make) {
    // The name is entered before the early return, or Run would delete an unchanged file as one
    // without a source. A file that has vanished from the output folder is made again even if its
    // digest matches.
    const std::string digest = Md5(recipe);
    _ledger.Set(name, digest);
    if (_oldLedger[name].AsString() == digest && FileExists(_out / name)) return;
    if (!WriteFileAtomically(_out / name, make())) throw std::runtime_error("cannot write " + name);
  }

  // Members are initialized in the order of declaration, and the finder is built on the asset
  // store and the fonts, so it must come after both.
  fs::path _content, _out, _ledgerFile;
  AssetStore _assets;
  Fonts _fonts;
  PictureFinder _finder;
  Json _oldLedger, _ledger;
};

}  // namespace
}  // namespace mm

int main(int argc, char** argv) {
  try {
    // argc counts the program's own name, so 3 means two arguments and 4 adds the gallery folder.
    if (argc != 3 && argc != 4) {
      throw std::runtime_error("usage: bake_content ART_DIR OUT_DIR [GALLERY_DIR]");
    }
    mm::ContentBaker baker(argv[1], argv[2]);
    baker.Run();
    if (argc == 4) baker.BakePhotos(argv[1], argv[3]);
  } catch (const std::exception& error) {
    fmt::print(stderr, "bake_content: error: {}\n", error.what());
    return 1;
  }
}
