#pragma once

namespace mm {
class Object;
}

namespace mm::flood {

class BoardViewController;
class DozodIzodarManager;
class InputController;
class LevelViewController;
class SoundController;

// The services of the running flood-colour scene, for what lives outside it, such as the debug
// options. Each is null while no level of the game is open.
struct DozodIzodar {
  static DozodIzodarManager* Manager(const Object& context);
  static LevelViewController* Level(const Object& context);
  static BoardViewController* Board(const Object& context);
  static InputController* Input(const Object& context);
  static SoundController* Sounds(const Object& context);
};

}  // namespace mm::flood
