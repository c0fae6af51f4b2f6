/*
 * Declares sheet-based versions of the review, share, link and gallery interfaces. Each holds a
 * reference to the host that presents its sheets, so the host must outlive it. Answers reach the
 * caller through callbacks, and opened links are also kept in a public list.
 */
#pragma once

#include <filesystem>

#include "platform/sdk/gallery_sdk.h"
#include "platform/sdk/review_sdk.h"
#include "platform/sdk/share_sdk.h"
#include "platform/sdk/stand_ins/stand_in_host.h"
#include "platform/sdk/url_opener.h"

namespace mm {

// The stand-ins for a phone's small system dialogs.

class StandInReview : public ReviewSdk {
 public:
  explicit StandInReview(StandInHost& host) : _host(host) {}

  // Keeps the format that ReviewSdk describes: the first hyphen stands directly before the API
  // level, here 34.
  std::string OperatingSystem() const override { return "Test OS / API-34 (desktop)"; }
  void RequestReviewFlow(Done done) override;
  void LaunchReviewFlow(Done done) override;

 private:
  StandInHost& _host;
};

class StandInShare : public ShareSdk {
 public:
  explicit StandInShare(StandInHost& host) : _host(host) {}

  void Share(const ShareContent& content, std::function<void(const ShareResult&)> done) override;

 private:
  StandInHost& _host;
};

class StandInUrlOpener : public UrlOpener {
 public:
  explicit StandInUrlOpener(StandInHost& host) : _host(host) {}

  void Open(const std::string& url) override;

  // Every address passed to Open, in call order, with its query and with duplicates.
  std::vector<std::string> opened;

 private:
  StandInHost& _host;
};

// Offers the first few files of one folder as the device's photos.
class StandInGallery : public GallerySdk {
 public:
  StandInGallery(StandInHost& host, std::filesystem::path folder)
      : _host(host), _folder(std::move(folder)) {}

  // Agrees with the answer of PickImage, so a caller that checks first and one that picks directly
  // see the same permission.
  GalleryPermission CheckReadPermission() const override { return GalleryPermission::Granted; }
  void OpenAppSettings() override {}
  GalleryPermission PickImage(const std::string& title, const std::string& mimeType,
                              Picked picked) override;

 private:
  // Returns at most three paths in sorted order, without .json files. The folder is read again on
  // each pick, so files added in between can appear.
  std::vector<std::filesystem::path> Photos() const;

  StandInHost& _host;
  std::filesystem::path _folder;
};

}  // namespace mm
