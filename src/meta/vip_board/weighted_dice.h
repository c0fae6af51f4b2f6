#pragma once

#include <utility>
#include <vector>

namespace mm {

class Random;

// A die whose side i has the value i and comes up in proportion to its weight.
class WeightedDice {
 public:
  explicit WeightedDice(std::vector<float> weights) : _weights(std::move(weights)) {}

  int Roll(Random& random) const;

 private:
  std::vector<float> _weights;
};

}  // namespace mm
