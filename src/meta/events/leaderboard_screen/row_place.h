#pragma once

#include "engine/core/ref.h"

namespace mm {

class Image;
class Node;
class Text;

// The place at the left of a leaderboard row: a trophy on its neon for the first three, else the
// number; the player's own row keeps a neon of its own.
class RowPlace {
 public:
  // Adds the neon, the trophy and the number to the row's face, in that order.
  void Build(Node& face);
  void Show(int rank);
  void MarkAsMine();

 private:
  Ref<Image> neon, trophy;
  Ref<Text> number;
  float authoredSize = 0;
};

}  // namespace mm
