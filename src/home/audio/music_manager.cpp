/*
 * Runs two looping sources side by side, one for the home and one for the games, and keeps one of
 * them paused. `OnDataManagerReady` picks the pair of loops by mode and starts them;
 * `SwitchMusicTheme` then crosses between the two by fading and pausing. Muting is separate from
 * both: it follows the player's music setting, which is applied again at several points.
 */
#include "home/audio/music_manager.h"

#include "core/data/data_manager.h"
#include "core/data/data_mode_manager.h"
#include "core/data/platform_mode.h"
#include "engine/audio/audio_source.h"
#include "engine/core/waits.h"
#include "home/audio/button_press.h"
#include "home/audio/sfx_manager.h"
#include "platform/preferences.h"

namespace mm {
namespace {

constexpr const char* kPartiesBgMusic = "music/parties_home";
constexpr const char* kPartiesGameplayMusic = "music/parties_game";
constexpr const char* kVipBgMusic = "music/vip_home";
constexpr const char* kVipGameplayMusic = "music/vip_game";

struct SwitchPace {
  float fadeOut, fadeIn;
};
constexpr SwitchPace kUsualPace{1.5f, 2.75f};
constexpr SwitchPace kQuickerPace{0.75f, 1.7f};
constexpr float kUsualGapSeconds = 1.8f;

}  // namespace

std::vector<Sound> MusicManager::Loops() {
  return {kPartiesBgMusic, kPartiesGameplayMusic, kVipBgMusic, kVipGameplayMusic};
}

void MusicManager::Build() {
  PlayOptions options{.group = AudioGroup::Music, .loop = true};
  platfromAudioSource = Make<AudioSource>(kPartiesBgMusic, options);
  // The games' loop starts silent because the first switch to a game fades it in.
  options.volume = 0;
  gamesAudioSource = Make<AudioSource>(kPartiesGameplayMusic, options);
}

void MusicManager::OnDataManagerReady() {
  // The settings can be read from here on, so the rest of the app's feedback starts too.
  Get<SFXManager>();
  Get<ButtonPress>();

  ApplyMusicSetting();
  if (Get<DataModeManager>().GetCurrentMode() != PlatformMode::VIP) {
    return PlayPair(kPartiesBgMusic, kPartiesGameplayMusic);
  }
  // This has to follow `ApplyMusicSetting`, which sets the mute of both sources and would undo it.
  // A key that was never stored counts as 0.
  if (Prefs().GetInt(kVipOnboardingKey, 0) == 0) platfromAudioSource->SetMuted(true);
  PlayPair(kVipBgMusic, kVipGameplayMusic);
}

void MusicManager::ToggleBackgroundMusic(bool mute) {
  platfromAudioSource->SetMuted(mute);
  gamesAudioSource->SetMuted(mute);
}

void MusicManager::SwitchMusicTheme(bool toGame, float interpDelay, bool quickerSwitch,
                                    float quickerSwitchDelay) {
  ApplyMusicSetting();
  SwitchMusicThemeRutine(toGame, interpDelay, quickerSwitch, quickerSwitchDelay);
}

void MusicManager::TogglePauseModeOnAudioSources(bool toGame) {
  platfromAudioSource->SetPaused(toGame);
  gamesAudioSource->SetPaused(!toGame);
}

void MusicManager::TogglePartiesBgMusic(bool isVip) {
  if (isVip) return platfromAudioSource->SetMuted(true);
  PlayPair(kPartiesBgMusic, kPartiesGameplayMusic);
}

void MusicManager::PlayVIPBgMusic() {
  PlayPair(kVipBgMusic, kVipGameplayMusic);
  ApplyMusicSetting();
}

void MusicManager::InterpulateVolume(float requiredMusicVolume, float fadingLength, bool toGame) {
  (toGame ? gamesAudioSource : platfromAudioSource)->FadeTo(requiredMusicVolume, fadingLength);
}

void MusicManager::ApplyMusicSetting() {
  ToggleBackgroundMusic(!Get<DataManager>().UserData().IsSettingOn(USER_SETTINGS::MUSIC));
}

void MusicManager::PlayPair(const Sound& home, const Sound& games) {
  platfromAudioSource->SetClip(home);
  gamesAudioSource->SetClip(games);
  gamesAudioSource->Play();
  platfromAudioSource->Play();
  // Both loops are started and one is paused at once, so the switch later only has to resume it.
  TogglePauseModeOnAudioSources(!isPlatfromMusic);
}

Task<> MusicManager::SwitchMusicThemeRutine(bool toGame, float interpDelay, bool quickerSwitch,
                                            float quickerSwitchDelay) {
  // `isPlatfromMusic` is true at home, so equal values mean a real change of side. A request for
  // the side already chosen ends here.
  if (toGame != isPlatfromMusic) co_return;
  // Flipped before the first wait, so that a repeated call during the fades returns at once.
  isPlatfromMusic = !toGame;
  const SwitchPace pace = quickerSwitch ? kQuickerPace : kUsualPace;
  co_await WaitSeconds(interpDelay);
  InterpulateVolume(0, pace.fadeOut, !toGame);
  // The usual gap of 1.8 s outlasts the fade-out of 1.5 s, so the old loop is silent before it is
  // paused below. A quicker switch needs a delay of at least 0.75 s for the same.
  co_await WaitSeconds(quickerSwitch ? quickerSwitchDelay : kUsualGapSeconds);
  InterpulateVolume(1, pace.fadeIn, toGame);
  TogglePauseModeOnAudioSources(toGame);
}

}  // namespace mm
