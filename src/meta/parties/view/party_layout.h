#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/json.h"

// What a party looks like. The format is described in docs/PARTIES.md.
namespace mm {

inline constexpr float kBackdropWidth = 1440;
inline constexpr float kBackdropHeight = 2400;
// The part of the backdrop that the fans screen shows: the guests of a built party, and
// higher up the scenery of an empty one.
inline constexpr float kBuiltPartyBandTop = 850;
inline constexpr float kEmptyPartyBandTop = 520;
inline constexpr float kPartyBandHeight = 866;

// One picture on the scene. Its place is that of its foot, in the backdrop's units (y down).
struct PartyProp {
  std::string picture;
  float x = 0;
  float y = 0;
  float height = 0;
  std::optional<float> depth;
  float rotation = 0;
  bool flip = false;
  bool shadow = false;
  std::string enter;
  std::string motion;

  // Greater is nearer.
  float Depth() const { return depth.value_or(y); }

  void Fields(JsonFields& f) {
    f("picture", picture);
    f("x", x);
    f("y", y);
    f("height", height);
    f("depth", depth);
    f("rotation", rotation);
    f("flip", flip);
    f("shadow", shadow);
    f("enter", enter);
    f("motion", motion);
  }
};

struct TaskLook {
  std::string icon;
  std::vector<PartyProp> props;

  void Fields(JsonFields& f) {
    f("icon", icon);
    f("props", props);
  }
};

struct TaskLayout {
  std::string sound;
  // One for a plain task; the default and two variants for a customizable one.
  std::vector<TaskLook> looks;

  void Fields(JsonFields& f) {
    f("sound", sound);
    f("looks", looks);
  }
};

struct PartyLayout {
  std::string headline;
  std::string title;
  std::string backdrop;
  std::vector<PartyProp> scenery;
  std::vector<TaskLayout> tasks;

  void Fields(JsonFields& f) {
    f("headline", headline);
    f("title", title);
    f("backdrop", backdrop);
    f("scenery", scenery);
    f("tasks", tasks);
  }
};

}  // namespace mm
