#pragma once

#include <string>

#include "engine/scene/node.h"

namespace mm {

class Animator;
class Text;

enum class MovesChange { Refused = -1, DownOrSame = 0, Up = 1, EnteredAlert = 2 };

// A moves counter, which turns red when few are left.
class GameMovesContainerManager : public Node {
 public:
  static constexpr int kAlertMoves = 5;
  static constexpr const char* kPlusOne = "vozozIdur_caunter_plusOne";
  static constexpr const char* kMinusOne = "vozozIdur_caunter_minusOne";
  static constexpr const char* kLastFive = "vozozIdur_caunter_lustFive";
  static constexpr const char* kGetBonusMoves = "GetBonusMoves";

  explicit GameMovesContainerManager(float fontSize) : _fontSize(fontSize) {}

  // Leaves the alert look as it is.
  void SetMovesData(int movesSet);
  // Sets the count to `reduceValue` when `useValue`, else adds `reduceValue` to it.
  MovesChange UpdateMoves(int reduceValue, bool useValue);
  int GetMovesData() const { return moves; }
  void PlayAnimation(const std::string& animationName, float speed = 1);
  // Where bonus moves fly to.
  Node& AnimatorTransform() const;

  Event<> OnMovesCompleted;

 private:
  void Build() override;
  static const char* ClipFor(MovesChange change);
  void SetAlert(bool alert);

  float _fontSize;
  Ref<Text> _movesText;
  Ref<Animator> animator;
  int moves = 0;
  bool alertActive = false;
};

}  // namespace mm
