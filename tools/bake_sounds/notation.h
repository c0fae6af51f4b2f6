#pragma once

#include <optional>
#include <string_view>

namespace mm::baking {

std::optional<int> FindProgram(std::string_view instrument);
std::optional<int> FindDrumKey(std::string_view drum);
// The MIDI key of "C4", "F#4" or "Bb3".
std::optional<int> ParsePitch(std::string_view name);
// Moves a key along the C major scale. A black key stays a semitone above its white neighbour.
int Transpose(int key, int scaleSteps);

}  // namespace mm::baking
