/*
 * Runs the whole app for the home tests and gives them short ways to its managers. The accessors
 * look their object up on each call, so they work again after a restart, but they dereference the
 * result unchecked and therefore need Start first and the home scene present.
 */
#pragma once

#include <gtest/gtest.h>
#include <algorithm>

#include "core/data/data_manager.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/scene_manager.h"
#include "home/interactors/home_interactors_manager.h"
#include "home/main_scene/main_scene_manager.h"
#include "home/screen/home_manager.h"
#include "tests/support/home_player.h"

namespace mm {

// The whole app, with short ways to the home's parts. Tests call `Start`.
class HomeFixture : public testing::Test {
 protected:
  void Start() { StartOnHome(game); }
  HomeManager& Home() { return *game.Find<HomeManager>(); }
  HomeInteractorsManager& Queue() { return *Home().homeInteractorsManager; }
  MainSceneManager& Hub() { return *game.Find<MainSceneManager>(); }
  DataManager& Data() { return game.Get<DataManager>(); }
  bool IsLoaded(const std::string& scene) { return game.Stage().Scenes().IsLoaded(scene); }
  // Counts exact matches among the sounds the mixer lists as recent.
  int TimesHeard(const Sound& sound) {
    return static_cast<int>(std::ranges::count(game.Stage().Audio().RecentSounds(), sound));
  }

  Harness game;
};

}  // namespace mm
