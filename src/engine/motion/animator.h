#pragma once

#include <map>
#include <string>

#include "engine/core/object.h"
#include "engine/motion/clip.h"

namespace mm {

// Plays one named clip at a time: `_animator = Make<Animator>()`. Made by a node, it rests while
// that node is inactive. Playing a state that was never defined is reported as a fault.
class Animator : public Object {
 public:
  Animator& Define(const std::string& state, Clip clip);
  // For objects with many states: the clip is made when it is first needed.
  Animator& Define(const std::string& state, std::function<Clip()> makeClip);
  // Without such a rule a trigger plays the state of its own name.
  Animator& OnTrigger(const std::string& trigger, const std::string& state);
  // Plays `state` whenever the parameter changes to `value` (a bool is 0 or 1).
  Animator& When(const std::string& parameter, int value, const std::string& state);

  // Starts the state, at a fraction of its length, and poses its nodes at once.
  void Play(const std::string& state, float normalizedTime = 0);
  // Poses the nodes at a fraction of the state and rests there, firing no events.
  void Scrub(const std::string& state, float normalizedTime);
  void Stop();
  void SetTrigger(const std::string& trigger);
  void SetBool(const std::string& parameter, bool value) { SetInt(parameter, value); }
  void SetInt(const std::string& parameter, int value);
  void SetSpeed(float speed) { _speed = speed; }

  bool GetBool(const std::string& parameter) const { return GetInt(parameter) != 0; }
  int GetInt(const std::string& parameter) const;
  bool Has(const std::string& state) const { return _states.contains(state); }
  const std::string& CurrentState() const { return _current; }
  bool IsPlaying() const { return _playing; }
  bool IsPlaying(const std::string& state) const { return _playing && _current == state; }
  float NormalizedTime() const;
  float Length(const std::string& state);
  // Waits until the present pass has ended or been replaced.
  Wait Finished();

 private:
  struct State {
    std::shared_ptr<const Clip> clip;
    std::function<Clip()> makeClip;
  };

  void Update() override;
  std::shared_ptr<const Clip> ClipOf(const std::string& state);
  void Advance(float seconds);
  bool FireEvents(const Clip& clip, int pass);

  std::map<std::string, State> _states;
  std::map<std::string, std::string> _triggers;
  std::map<std::pair<std::string, int>, std::string> _rules;
  std::map<std::string, int> _parameters;
  std::shared_ptr<const Clip> _clip;
  std::string _current;
  float _time = 0;
  float _speed = 1;
  std::size_t _nextEvent = 0;
  int _pass = 0;
  bool _playing = false;
};

}  // namespace mm
