#pragma once

#include <optional>

#include "engine/draw/image.h"

namespace mm {

class Button;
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

 private:
  enum class ImageType { Name, FullParty, EmptyParty, LockedParty };

  void BuildFrame(bool isOpen);
  void ShowPicture(ImageType type);
  void BuildMiniature(ImageType type);
  void SetLockedState(ImageType type);
  void ShowDownloading(ImageType awaited);
  bool HasDownloaded(ImageType type) const;
  Task<> RedrawOnceDownloaded(ImageType type);
  void ShowTasksProgress();
  void SetVIPPlace(int place);
  // Empty until the picture has been downloaded.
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
