/*
 * Finds the manager of the running game from whatever object asks and walks from it to the level,
 * its board, its taps or the sounds.
 */
#include "games/flood/scene/dozod_izodar.h"

#include "games/flood/scene/dozod_izodar_manager.h"
#include "games/flood/scene/level_view_controller.h"

namespace mm::flood {

DozodIzodarManager* DozodIzodar::Manager(const Object& context) {
  return context.Find<DozodIzodarManager>().Get();
}

LevelViewController* DozodIzodar::Level(const Object& context) {
  const DozodIzodarManager* manager = Manager(context);
  return manager ? manager->Level() : nullptr;
}

BoardViewController* DozodIzodar::Board(const Object& context) {
  LevelViewController* level = Level(context);
  return level ? &level->Board() : nullptr;
}

// Goes by way of the level, so it is null until there is one, unlike the sounds, which need the
// manager alone.
InputController* DozodIzodar::Input(const Object& context) {
  LevelViewController* level = Level(context);
  return level ? &level->Input() : nullptr;
}

SoundController* DozodIzodar::Sounds(const Object& context) {
  const DozodIzodarManager* manager = Manager(context);
  return manager ? &manager->Sounds() : nullptr;
}

}  // namespace mm::flood
