#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>

#include "engine/core/object.h"

namespace mm {

namespace ScreensIds {
inline constexpr char SplashScreen[] = "SplashScreen";
inline constexpr char MainScreen[] = "MainScreen";
}  // namespace ScreensIds

// A top-level stage of the app. It has no interface of its own: it loads and unloads scenes.
class Screen : public Object {
 public:
  virtual bool IsDisposeOnSwitch() const = 0;

  virtual Task<> InitializeAsync() = 0;
  virtual Task<> ShowAsync() { co_return; }
  virtual Task<> HideAsync() { co_return; }
  Task<> DisposeAsync();

 protected:
  virtual Task<> DestroyAsync() = 0;

  Task<> LoadScene(std::string name);
  Task<> UnloadScene(std::string name);
};

// Switches between screens, one step at a time and in the order asked.
class ScreensService : public Object {
 public:
  using Factory = std::function<Screen&()>;

  void Register(std::string screenId, Factory factory);
  // Ends at once when another switch is under way, which then takes this one up.
  Task<> SwitchAsync(std::string screenId);
  const std::string& Current() const { return _current; }

 private:
  Task<> ChangeCurrent(std::string screenId);

  std::map<std::string, Factory> _screenFactories;
  std::map<std::string, Ref<Screen>> _aliveScreens;
  std::deque<std::string> _screenToOpenQueue;
  std::string _current;
  bool _isChanging = false;
};

}  // namespace mm
