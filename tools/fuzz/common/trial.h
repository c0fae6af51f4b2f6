#pragma once

#include <filesystem>
#include <string_view>

#include "platform/json.h"
#include "tools/drive/harness.h"

namespace mm::fuzz {

// What each target defines: gives the input to the app, and uses what the app made of it.
void TryInput(std::string_view input);

// Ends the process in the way that makes libFuzzer keep the input.
[[noreturn]] void ReportFinding(std::string_view what);

// The data folder of an advanced player, which fuzz_seeds leaves beside the programs.
std::filesystem::path AdvancedSave();
// The party that this player is building: the first one that comes in a bundle.
inline constexpr int kAdvancedParty = 3;

// One run of the app on a copy of the advanced save. A fault is a finding, unless it is a missing
// picture or sound: hostile data may name any.
class Trial {
 public:
  enum class Player { Returning, Reinstalled };
  // May change the stand-in's reply to a request.
  using ReplyEditor = std::function<void(const HttpRequest&, HttpResponse&)>;

  explicit Trial(Player player = Player::Returning, ReplyEditor editReply = {});
  ~Trial();

  Harness& Game() { return *_game; }
  const std::filesystem::path& Folder() const { return _folder; }
  // Starts the app, pokes at the home, and throws unless a level can then be won.
  void PlayOn();

 private:
  void CheckFaults() const;

  std::filesystem::path _folder;
  std::unique_ptr<Harness> _game;
};

}  // namespace mm::fuzz
