#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "games/flood/model/modifiers.h"

namespace mm::flood {

// One tile of a level in play: its colour, its cell and what it carries. The features change it
// in place; its cell never changes.
class TilePlayerData {
 public:
  std::string Name;
  Cell Position;
  // The tile library's index of the colour the tile was loaded with.
  int TileIndex = -1;

  const std::vector<ModifierPlayerData>& ModifierList() const { return _modifiers; }

  // Appends one with default fields, even beside one of its kind. The reference holds until the
  // list next changes.
  template <class T>
  T& AddModifier() {
    return std::get<T>(_modifiers.emplace_back(T{}));
  }
  void AddModifier(ModifierPlayerData modifier) { _modifiers.push_back(std::move(modifier)); }

  template <class T>
  void RemoveAllModifier() {
    std::erase_if(_modifiers, [](const ModifierPlayerData& m) { return Holds<T>(m); });
  }

  // The first of its kind, or null.
  template <class T>
  T* GetFirstModifierOfType() {
    for (ModifierPlayerData& modifier : _modifiers) {
      if (T* kind = std::get_if<T>(&modifier)) return kind;
    }
    return nullptr;
  }
  template <class T>
  const T* GetFirstModifierOfType() const {
    return const_cast<TilePlayerData*>(this)->GetFirstModifierOfType<T>();
  }

  template <class T>
  bool HasModifier() const {
    return GetFirstModifierOfType<T>() != nullptr;
  }
  bool HasAnyModifier() const { return !_modifiers.empty(); }
  bool HasAnyModifierFromSet(const std::set<std::string_view>& types) const;

  // Takes the list of a snapshot in place of its own.
  void ReplaceModifierList(std::vector<ModifierPlayerData> modifiers) {
    _modifiers = std::move(modifiers);
  }

  bool HasKeyModifier() const { return HasModifier<KeyModifierPlayerData>(); }
  bool HasLockModifier() const { return HasModifier<LockModifierPlayerData>(); }
  bool HasBonusMovesModifier() const { return HasModifier<BonusMovesModifierPlayerData>(); }
  bool HasMarkedModifier() const { return HasModifier<MarkedModifierPlayerData>(); }
  bool HasPaintDropModifier() const { return HasModifier<PaintDropModifierPlayerData>(); }
  bool HasPainterModifier() const { return HasModifier<PainterModifierPlayerData>(); }
  bool HasPortalModifier() const { return HasModifier<PortalModifierPlayerData>(); }
  bool HasTutorialModifier() const { return HasModifier<TutorialModifierPlayerData>(); }

 private:
  template <class T>
  static bool Holds(const ModifierPlayerData& modifier) {
    return std::holds_alternative<T>(modifier);
  }

  std::vector<ModifierPlayerData> _modifiers;
};

}  // namespace mm::flood
