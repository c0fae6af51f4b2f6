#pragma once

#include <vector>

#include "tools/fuzz/common/json_mutator.h"

namespace mm::fuzz {

// Makes the values that careless code trips over.
class HostileValues {
 public:
  // `neighbours` are the document's other values: a source of ids and names that are real, but
  // wrong where they are put.
  HostileValues(uint64_t seed, const std::vector<Json>& neighbours, const ByteMutator& mutateBytes)
      : _random(seed), _neighbours(neighbours), _mutateBytes(mutateBytes) {}

  Json InPlaceOf(const Json& value);

 private:
  Json Integer(int value);
  Json Real();
  Json Text(std::string text);
  Json List(std::vector<Json> items);
  Json Record(Json record);
  Json Neighbour(bool (Json::*isOfKind)() const);
  std::string WithHostileNumber(std::string text);
  int IndexIn(size_t size) { return _random.Range(0, static_cast<int>(size)); }

  Random _random;
  const std::vector<Json>& _neighbours;
  const ByteMutator& _mutateBytes;
};

}  // namespace mm::fuzz
