/*
 * Turns review, share, link and gallery requests into test sheets with one button for each
 * outcome. Except for links, which have no callback, a button passes a prepared answer to the
 * caller's callback. Those callbacks are copied into the button actions, because the sheet is
 * answered after the opening call has returned.
 */
#include "platform/sdk/stand_ins/stand_in_dialogs.h"

#include <algorithm>

namespace mm {
namespace {

constexpr size_t kMaxPhotos = 3;

}  // namespace

void StandInReview::RequestReviewFlow(Done done) {
  // Deferred, so the callback does not run inside the caller's own request.
  _host.Defer([done] { done(std::nullopt); });
}

void StandInReview::LaunchReviewFlow(Done done) {
  // A store does not tell the app whether the player rated it or dismissed the prompt.
  auto finish = [done] { done(std::nullopt); };
  auto fail = [done] { done("ErrorLaunchingFlow"); };
  _host.Present({
      .title = "Test review",
      .picture = "test_sheet/review",
      .detail = "Nothing is published.",
      .choices = {{"TestRate", "Rate", SheetOutcome::Success, finish},
                  {"TestCancel", "Not now", SheetOutcome::Cancel, finish},
                  {"TestFail", "Fail", SheetOutcome::Failure, fail}},
  });
}

void StandInShare::Share(const ShareContent& content,
                         std::function<void(const ShareResult&)> done) {
  // Makes a button action for one result. The inner lambda holds its own copies of the callback
  // and the result, as both outer ones are gone by the time a button is tapped.
  auto endWith = [done](ShareResult result) { return [done, result] { done(result); }; };
  _host.Present({
      .title = "Test share",
      .picture = "test_sheet/share",
      .detail = "Nothing is sent.\n" + content.text + "\n" + content.url,
      .choices = {{"TestShare", "Share", SheetOutcome::Success, endWith({"Shared", "test"})},
                  {"TestCancel", "Cancel", SheetOutcome::Cancel, endWith({"NotShared", ""})},
                  {"TestFail", "Fail", SheetOutcome::Failure, endWith({"Unknown", ""})}},
  });
}

void StandInUrlOpener::Open(const std::string& url) {
  // The list keeps the whole address, but the sheet cuts it at the first '?': "page?id=7" shows as
  // "page". Without a '?', find returns npos and substr keeps everything.
  opened.push_back(url);
  _host.Present({
      .title = "Test link",
      .picture = "test_sheet/link",
      .detail = "Nothing is opened.\n" + url.substr(0, url.find('?')),
      .choices = {{"TestClose", "Close", SheetOutcome::Success, [] {}}},
  });
}

GalleryPermission StandInGallery::PickImage(const std::string& title, const std::string&,
                                            Picked picked) {
  // The path is copied into the action, since the list from Photos() lasts only as long as the
  // loop below.
  auto pick = [picked](const std::filesystem::path& file) {
    return [picked, file] { picked(file.string()); };
  };
  TestSheet sheet{.title = "Test gallery",
                  .picture = "test_sheet/gallery",
                  .detail = title + "\nYour own photos are not read.",
                  .choices = {}};
  for (const auto& photo : Photos()) {
    // Counted before the push, so the first photo sees an empty list and becomes "TestPhoto1".
    const std::string number = std::to_string(sheet.choices.size() + 1);
    sheet.choices.push_back(
        {"TestPhoto" + number, "Photo " + number, SheetOutcome::Success, pick(photo)});
  }
  sheet.choices.push_back(
      {"TestCancel", "Cancel", SheetOutcome::Cancel, [picked] { picked(std::nullopt); }});
  // Hands over a path rather than nothing, so the caller goes through its handling of a file that
  // cannot be read and not through its handling of a cancel.
  sheet.choices.push_back(
      {"TestFail", "Unreadable photo", SheetOutcome::Failure, pick(_folder / "missing.jpg")});
  _host.Present(std::move(sheet));
  // Reports the permission only; the picked path arrives later through the callback.
  return GalleryPermission::Granted;
}

std::vector<std::filesystem::path> StandInGallery::Photos() const {
  std::vector<std::filesystem::path> photos;
  // With an error code, a folder that cannot be opened gives an empty range instead of an
  // exception. The sheet then offers just its cancel and failure buttons.
  std::error_code noFolder;
  for (const auto& entry : std::filesystem::directory_iterator(_folder, noFolder)) {
    if (entry.path().extension() != ".json") photos.push_back(entry.path());
  }
  // Directory order is unspecified, so sorting has to come before the cut for the same files to be
  // offered each time.
  std::ranges::sort(photos);
  // The minimum keeps resize from padding the list with empty paths: five files become three, but
  // two stay two.
  photos.resize(std::min(photos.size(), kMaxPhotos));
  return photos;
}

}  // namespace mm
