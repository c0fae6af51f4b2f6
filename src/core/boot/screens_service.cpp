/*
 * Runs screen changes from a queue that one caller works through while the others only add to it.
 * A change builds the screen from its factory if it is not alive, initializes and shows it, and
 * only then hides the old one. The old screen is disposed of or kept alive for its next show, as
 * it chooses.
 */
#include "core/boot/screens_service.h"

#include <stdexcept>
#include <utility>

#include "engine/scene/scene_manager.h"

namespace mm {

Task<> Screen::DisposeAsync() {
  co_await DestroyAsync();
  Destroy();
}

Task<> Screen::LoadScene(std::string name) {
  const Pending<bool> loaded;
  Scenes().Load(name, {this, [loaded] { loaded.Resolve(true); }});
  co_await loaded;
}

Task<> Screen::UnloadScene(std::string name) {
  const Pending<bool> unloaded;
  Scenes().Unload(name, {this, [unloaded] { unloaded.Resolve(true); }});
  co_await unloaded;
}

void ScreensService::Register(std::string screenId, Factory factory) {
  if (!_screenFactories.emplace(screenId, std::move(factory)).second) {
    throw std::logic_error("two screens have the id " + screenId);
  }
}

Task<> ScreensService::SwitchAsync(std::string screenId) {
  _screenToOpenQueue.push_back(std::move(screenId));
  // The flag is set and tested in one step: a switch asked for from within a screen's own show is
  // queued here and runs after the current change, not inside it.
  if (std::exchange(_isChanging, true)) co_return;
  try {
    while (!_screenToOpenQueue.empty()) {
      std::string next = std::move(_screenToOpenQueue.front());
      _screenToOpenQueue.pop_front();
      co_await ChangeCurrent(std::move(next));
    }
  } catch (...) {
    // What is still queued goes with the next switch.
    _isChanging = false;
    throw;
  }
  _isChanging = false;
}

Task<> ScreensService::ChangeCurrent(std::string screenId) {
  const auto factory = _screenFactories.find(screenId);
  if (factory == _screenFactories.end()) throw std::logic_error("no screen has the id " + screenId);

  // The current id changes before the new screen has loaded, so it names the screen being opened.
  const std::string oldId = std::exchange(_current, screenId);
  if (!_aliveScreens.contains(screenId)) {
    _aliveScreens[screenId] = factory->second();
    co_await _aliveScreens[screenId]->InitializeAsync();
  }
  co_await _aliveScreens[screenId]->ShowAsync();
  // On the very first switch the old id is empty and matches no screen, so there is nothing to
  // hide.
  if (!_aliveScreens.contains(oldId)) co_return;

  const Ref<Screen> old = _aliveScreens[oldId];
  co_await old->HideAsync();
  if (old->IsDisposeOnSwitch()) {
    // Dropped from the map first, so that a later switch to this id builds a new screen; `old`
    // still refers to it for the disposal.
    _aliveScreens.erase(oldId);
    co_await old->DisposeAsync();
  }
}

}  // namespace mm
