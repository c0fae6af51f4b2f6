// What libFuzzer calls, in every target.

#include <algorithm>
#include <cstdint>

#include "tools/fuzz/common/json_mutator.h"
#include "tools/fuzz/common/trial.h"

// libFuzzer's own mutator, linked in with its runtime; it changes the bytes in place and returns
// the new size, at most `room`.
extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t room);

namespace {

// How often a document is damaged as plain bytes, which mostly tries the parser.
constexpr float kByteMutationChance = 0.03f;

std::string_view AsText(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

std::string MutateBytes(std::string bytes) {
  constexpr size_t kGrowth = 64;
  const size_t size = bytes.size();
  bytes.resize(size + kGrowth);
  // The 64 spare bytes let the mutator insert: 10 bytes get a buffer of 74, which is then cut to
  // the size returned.
  bytes.resize(LLVMFuzzerMutate(reinterpret_cast<uint8_t*>(bytes.data()), size, bytes.size()));
  return bytes;
}

}  // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t room, unsigned seed) {
  mm::Random random(seed);
  const std::optional<mm::Json> document = mm::Json::Parse(AsText(data, size));
  if (!document || random.Chance(kByteMutationChance)) return LLVMFuzzerMutate(data, size, room);

  const std::string text = mm::fuzz::MutateJson(*document, random, MutateBytes).Dump();
  // `data` is still untouched here, so the old size hands back the input unchanged.
  if (text.size() > room) return size;
  std::ranges::copy(text, data);
  return text.size();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    mm::fuzz::TryInput(AsText(data, size));
  } catch (const std::exception& error) {
    // A standard exception that leaves TryInput() counts as a finding, so a target must catch
    // those it expects from bad input.
    mm::fuzz::ReportFinding(error.what());
  }
  return 0;
}
