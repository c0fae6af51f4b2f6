/*
 * Plays named clips on a node, one at a time, switched by triggers, integer parameters or the end
 * of a clip. Every switch goes through `Play`, which poses the clip at once, while updates advance
 * the time and fire the events reached. The pass number changes with each start and stop, which is
 * how waits and event loops notice that their pass is over.
 */
#include "engine/motion/animator.h"

#include <algorithm>

#include "engine/core/app.h"

namespace mm {
namespace {

// Sums of frame times fall a hair short of the moments that they are meant to reach.
constexpr float kTolerance = 1e-4f;

}  // namespace

Animator& Animator::Define(const std::string& state, Clip clip) {
  _states[state] = {.clip = std::make_shared<const Clip>(std::move(clip))};
  return *this;
}

// The clip is made when the state is first needed, then kept.
Animator& Animator::Define(const std::string& state, std::function<Clip()> makeClip) {
  _states[state] = {.makeClip = std::move(makeClip)};
  return *this;
}

Animator& Animator::OnTrigger(const std::string& trigger, const std::string& state) {
  _triggers[trigger] = state;
  return *this;
}

Animator& Animator::When(const std::string& parameter, int value, const std::string& state) {
  _rules[{parameter, value}] = state;
  return *this;
}

std::shared_ptr<const Clip> Animator::ClipOf(const std::string& state) {
  const auto entry = _states.find(state);
  if (entry == _states.end()) {
    Application().ReportFault("Missing animation state: " + state);
    // An empty clip lets callers go on without a null check.
    return std::make_shared<const Clip>();
  }
  State& found = entry->second;
  if (!found.clip) found.clip = std::make_shared<const Clip>(found.makeClip());
  return found.clip;
}

void Animator::Play(const std::string& state, float normalizedTime) {
  const auto clip = _clip = ClipOf(state);
  _current = state;
  _time = normalizedTime * clip->_length;
  // Starts from the first event at or after the start time: starting at 1 s with events at 0.5, 1
  // and 1.5 skips only the first.
  _nextEvent = std::ranges::lower_bound(clip->_events, _time, {}, &Clip::TimedEvent::time) -
               clip->_events.begin();
  _playing = true;
  ++_pass;
  clip->Pose(_time);
}

void Animator::Scrub(const std::string& state, float normalizedTime) {
  Play(state, normalizedTime);
  _playing = false;
}

void Animator::Stop() {
  _playing = false;
  ++_pass;
}

void Animator::SetTrigger(const std::string& trigger) {
  const auto rule = _triggers.find(trigger);
  // A trigger without a rule is itself taken as the name of a state.
  Play(rule == _triggers.end() ? trigger : rule->second);
}

void Animator::SetInt(const std::string& parameter, int value) {
  // Setting the same value again does not restart the state. An unset parameter reads as 0, so
  // setting it to 0 first plays nothing.
  if (GetInt(parameter) == value) return;
  _parameters[parameter] = value;
  if (const auto rule = _rules.find({parameter, value}); rule != _rules.end()) Play(rule->second);
}

int Animator::GetInt(const std::string& parameter) const {
  const auto entry = _parameters.find(parameter);
  return entry == _parameters.end() ? 0 : entry->second;
}

float Animator::NormalizedTime() const {
  return _clip && _clip->_length > 0 ? _time / _clip->_length : 1;
}

float Animator::Length(const std::string& state) { return ClipOf(state)->_length; }

Wait Animator::Finished() {
  // A looping clip starts a new pass at each end, so this wait finishes after the current round.
  return WaitUntil([self = Ref(this), pass = _pass] {
    return !self.IsAlive() || !self->_playing || self->_pass != pass;
  });
}

void Animator::Update() {
  if (_playing) Advance(Time().delta * _speed);
}

// Whatever is left of a long frame goes on into the next pass or the following state.
void Animator::Advance(float seconds) {
  do {
    // Held locally, since an event may play another state and replace the member.
    const auto clip = _clip;
    const int pass = _pass;
    const float reached = std::max(_time + seconds, 0.f);
    const bool ends = reached + kTolerance >= clip->_length;
    _time = ends ? clip->_length : reached;
    clip->Pose(_time);
    // If an event switched or stopped the pass, the rest of the frame's time is dropped.
    if (!FireEvents(*clip, pass) || !ends) return;
    if (!clip->_loops && clip->_next.empty()) return Stop();
    // For a clip of 0.5 s that reached 0.6, 0.1 s carries over. A clip without length carries
    // nothing, or looping it would never end.
    seconds = clip->_length > 0 ? reached - clip->_length : 0;
    Play(clip->_loops ? std::string(_current) : clip->_next);
  } while (seconds > 0);
}

// Returns whether the pass is still the one playing.
bool Animator::FireEvents(const Clip& clip, int pass) {
  const auto goesOn = [&] { return IsAlive() && _pass == pass; };
  while (goesOn() && _nextEvent < clip._events.size() &&
         clip._events[_nextEvent].time <= _time + kTolerance) {
    // The index moves on before the action runs; if the action calls `Play`, the new index stays
    // untouched.
    clip._events[_nextEvent++].action();
  }
  return goesOn();
}

}  // namespace mm
