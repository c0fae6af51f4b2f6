#pragma once

#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/pictures/bitmap.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace mm {

// Pictures are stored with their colours already multiplied by their alpha.
void BlendPremultiplied(SDL_Texture* texture);

// One texture, shared out in shelves.
class AtlasPage {
 public:
  AtlasPage(SDL_Renderer* renderer, Vec2i size);
  AtlasPage(const AtlasPage&) = delete;
  ~AtlasPage();

  std::optional<Vec2i> Allocate(Vec2i size);
  void Free(Vec2i corner, int width);
  void Write(Vec2i corner, const Bitmap& bitmap);
  // Only the bitmap's rows from `first` up to `last`.
  void WriteRows(Vec2i corner, const Bitmap& bitmap, int first, int last);
  SDL_Texture* Texture() const { return _texture; }
  Vec2i Size() const { return _size; }

 private:
  struct Gap {
    int x, width;
  };
  struct Shelf {
    int y, height;
    // From left to right.
    std::vector<Gap> gaps;
  };

  std::optional<Vec2i> AllocateOnShelves(Vec2i size, int tallestShelf);
  void MergeEmptyShelves();
  bool IsEmpty(const Shelf& shelf) const;

  SDL_Texture* _texture;
  Vec2i _size;
  // From the top, with no room between them.
  std::vector<Shelf> _shelves;
};

// A picture with the repeated edge that keeps its neighbours in the atlas out of the filter.
// Copying it out took most of the main thread's time for a new picture, so workers frame what they
// make.
struct FramedBitmap {
  explicit FramedBitmap(const Bitmap& picture);
  // A transparent picture of that size, to be filled by `CopyRows`.
  explicit FramedBitmap(Vec2i pictureSize);
  FramedBitmap() = default;

  // The picture's own size, without the edge.
  Vec2i PictureSize() const;
  bool IsEmpty() const { return bitmap.IsEmpty(); }
  // Puts whole rows of premultiplied pixels into the picture from its row `first` (the top is 0),
  // with their edge, and gives the rows of the framed bitmap that changed: [from, to).
  std::pair<int, int> CopyRows(int first, std::span<const Bitmap::Pixel> rows);

  Bitmap bitmap;
  // Whether every pixel of the picture covers what lies under it, so that a renderer need not draw
  // what it hides. Rows copied in make it false, as they may hold any alpha.
  bool isOpaque = false;

 private:
  // Copies a row of the framed bitmap over the rows of the edge that begin at `firstEdgeRow`.
  void RepeatRow(int row, int firstEdgeRow);
};

// A picture's place in a texture, which is free again when the last holder lets go.
class Region {
 public:
  Region(std::shared_ptr<AtlasPage> page, Vec2i corner, const FramedBitmap& framed);
  Region(const Region&) = delete;
  ~Region();

  // The new picture must have the region's size.
  void Write(const Bitmap& bitmap) { Write(FramedBitmap(bitmap)); }
  void Write(const FramedBitmap& framed);
  // The framed rows from `first` up to `last` of a picture of the region's size.
  void WriteRows(const FramedBitmap& framed, int first, int last);
  const std::shared_ptr<AtlasPage>& Page() const { return _page; }
  Vec2i Size() const { return _size; }
  // Whether every pixel written last is opaque.
  bool IsOpaque() const { return _isOpaque; }
  // The texture coordinates of the picture's bottom left and top right corners.
  const Rect& Coordinates() const { return _coordinates; }

 private:
  std::shared_ptr<AtlasPage> _page;
  Vec2i _corner, _size;
  Rect _coordinates;
  bool _isOpaque = false;
};

// Packs small pictures into few textures, so that a screen takes few draw calls.
class Atlas {
 public:
  Atlas(SDL_Renderer* renderer, int pageSide) : _renderer(renderer), _pageSize(pageSide) {}

  std::shared_ptr<Region> Add(const Bitmap& bitmap) { return Add(FramedBitmap(bitmap)); }
  std::shared_ptr<Region> Add(const FramedBitmap& framed);
  // Makes ahead the texture of its own that a picture of about that size will need, when it is
  // too large to share one. A large picture is asked for in the frame that opens its screen, and
  // arrives from the workers some frames later, in the middle of the screen's motion: making its
  // texture there took 3 to 6 ms of one frame, several times as long as filling it. The texture
  // is made by `MakeReserved`, between frames, as the frame that opens a screen has plenty to do:
  // a software renderer fills a new texture with zeros, 0.8 ms for a screen's rays. A picture
  // that arrives before takes the texture's place, and makes its own. Tells whether the picture
  // needs a texture of its own.
  bool Reserve(Vec2 pictureSize);
  // Makes ahead, by `MakeReserved`, the texture of its own that a picture of about that size on a
  // screen still to come will most likely need, as it did the last time. The first reservation
  // that it fits takes it; until then it is kept as long as one reserved.
  void ReserveAhead(Vec2 pictureSize);
  // Makes the textures reserved since the last call.
  void MakeReserved();
  // Keeps a texture of its own for a picture of about that size for as long as the atlas lives,
  // spare or in use. Each level's backdrop covers the screen, and the one that the level before
  // left has gone by the time the player opens the next: making its texture afresh took 2 to 3 ms
  // of the frame that builds the level on the software renderer. The texture is made by
  // `MakeKept`, or by the first picture that it fits if that comes first.
  void KeepPageFor(Vec2 pictureSize);
  // Makes the textures to keep that no picture has made yet.
  void MakeKept();
  // Lets go of the textures of their own that no picture has used for `kSweepsToKeepPages` calls,
  // or `kSweepsToKeepReserved` for one made ahead that no picture has taken yet. They are freed by
  // `FreeLetGo`, or by the next call if none did.
  void ReleaseIdle();
  // Frees one of the textures let go. Handing a backdrop's pixels back to the system took 0.5 to
  // 0.8 ms on a software renderer, as long as the rest of a frame's batching: so this is done
  // between frames, one texture at a time.
  void FreeLetGo();
  // The pixels of every texture alive, shared or not, with those let go and not yet freed.
  std::size_t TextureBytes();

  static constexpr int kSweepsToKeepPages = 2;
  // Under load, a large picture may take seconds to make.
  static constexpr int kSweepsToKeepReserved = 8;

 private:
  struct OwnPage {
    std::shared_ptr<AtlasPage> page;
    int idleSweeps = 0;
    // Made ahead for a picture on its way, and not yet taken.
    bool isReserved = false;
    // Made ahead for a screen still to come, and not yet reserved by any of its pictures.
    bool isAhead = false;
    // Never freed.
    bool isKept = false;

    bool IsSpare() const { return page.use_count() == 1; }
    bool Fits(Vec2i room) const;
  };

  static Vec2i RoomFor(Vec2 pictureSize);
  bool SharesPage(Vec2i room) const;
  void ForgetToMake(Vec2i room);
  // A texture of its own for a picture that needs that room and found none spare: the one to keep
  // that it fits, if not made yet, or one of the picture's size.
  std::shared_ptr<AtlasPage> MakeOwnPage(Vec2i room);
  std::shared_ptr<AtlasPage> SpareOwnPage(Vec2i room);

  SDL_Renderer* _renderer;
  Vec2i _pageSize;
  std::vector<std::weak_ptr<AtlasPage>> _pages;
  // The textures of pictures too large to share one. Each is kept for a while after its picture
  // has gone, for the next picture that fits: the rays behind a reward, or the backdrop of the
  // next popup. On a software renderer, making such a texture cost several times filling it.
  std::vector<OwnPage> _ownPages;
  // Out of use, and not yet freed.
  std::vector<std::shared_ptr<AtlasPage>> _letGo;
  struct ToMake {
    Vec2i room;
    bool isAhead = false;
  };

  // The textures reserved and not yet made.
  std::vector<ToMake> _toMake;
  // The rooms of the textures to keep that are not made yet.
  std::vector<Vec2i> _keptToMake;
};

}  // namespace mm
