#pragma once

#include <optional>
#include <vector>

#include "engine/draw/image.h"

namespace mm {

class AssetDownloader;
class Button;
struct BadgeGroup;
struct UserScene;

// One row of the fans screen: a party's name and picture, and below them its progress or the
// panel of its fan party.
class FansPartyRow : public Node {
 public:
  // The rows of a rank that the player has not reached lie on a darker ground.
  explicit FansPartyRow(bool showBg) : _showBg(showBg) {}

  void SetPartyFansData(const UserScene& party);
  void SetVipLounge();
  void SetPictureTappable(bool tappable);
  // A party that ships with the app is drawn as a miniature of itself, which takes frames of its
  // own after the row's: one to read the party's layout, one to build from it. Nothing for the
  // other rows.
  Task<> ShowMiniature();
  // The downloaded pictures that the rows of these parties and the VIP lounge's row show, by their
  // paths.
  static std::vector<Sprite> DownloadedPictures(const Object& context,
                                                const std::vector<BadgeGroup>& groups);

 private:
  enum class ImageType { Name, FullParty, EmptyParty, LockedParty };

  static ImageType PictureTypeOf(const UserScene& party);
  static bool IsVipLoungeOpen(const Object& context);
  // Empty until the picture has been downloaded.
  static Sprite FansImageOf(const AssetDownloader& downloads, int partyIndex, ImageType type);

  void BuildFrame(bool isOpen);
  void ShowPicture(ImageType type);
  void BuildMiniature(ImageType type);
  void SetLockedState(ImageType type);
  void ShowDownloading(ImageType awaited);
  bool HasDownloaded(ImageType type) const;
  Task<> RedrawOnceDownloaded(ImageType type);
  void ShowTasksProgress();
  void SetVIPPlace(int place);
  Sprite GetFansImage(ImageType type) const;
  void OpenFinishedParty();
  void SceneLoaded();

  bool _showBg;
  int _partyIndex = 0;
  std::optional<ImageType> _miniature;
  Ref<Button> _openPartyButton;
  Ref<Image> _partyImage, _nameImage;
  Ref<Node> _controls, _lockImage, _downloading;
};

}  // namespace mm
