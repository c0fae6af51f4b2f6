/*
 * Turns the words of a score into MIDI numbers: instruments into programs, drums into keys and
 * note names into keys. Unknown words give an empty optional, which leaves the error message to
 * the caller. Moving a key works on steps of the white keys rather than on semitones, with the
 * same scale table that note names are read with.
 */
#include "tools/bake_sounds/notation.h"

#include <algorithm>
#include <array>
#include <span>
#include "platform/strings.h"

namespace mm::baking {
namespace {

struct Named {
  std::string_view name;
  int number;
};

constexpr Named kPrograms[] = {
    {"piano", 0},         {"bright_piano", 1},  {"honky_tonk", 3},     {"electric_piano", 4},
    {"harpsichord", 6},   {"clavinet", 7},      {"celesta", 8},        {"glockenspiel", 9},
    {"music_box", 10},    {"vibraphone", 11},   {"marimba", 12},       {"xylophone", 13},
    {"bells", 14},        {"dulcimer", 15},     {"organ", 16},         {"accordion", 21},
    {"guitar", 24},       {"steel_guitar", 25}, {"jazz_guitar", 26},   {"electric_guitar", 27},
    {"muted_guitar", 28}, {"upright_bass", 32}, {"bass", 33},          {"slap_bass", 36},
    {"synth_bass", 38},   {"violin", 40},       {"cello", 42},         {"tremolo_strings", 44},
    {"pizzicato", 45},    {"harp", 46},         {"timpani", 47},       {"strings", 48},
    {"choir", 52},        {"oohs", 53},         {"orchestra_hit", 55}, {"trumpet", 56},
    {"trombone", 57},     {"tuba", 58},         {"muted_trumpet", 59}, {"horn", 60},
    {"brass", 61},        {"synth_brass", 62},  {"sax", 65},           {"oboe", 68},
    {"bassoon", 70},      {"clarinet", 71},     {"piccolo", 72},       {"flute", 73},
    {"pan_flute", 75},    {"bottle", 76},       {"whistle", 78},       {"ocarina", 79},
    {"square", 80},       {"saw", 81},          {"pad", 89},           {"sweep", 95},
    {"crystal", 98},      {"banjo", 105},       {"koto", 107},         {"kalimba", 108},
    {"tinkle", 112},      {"agogo", 113},       {"steel_drum", 114},   {"woodblock", 115},
    {"taiko", 116},       {"tom", 117},         {"synth_drum", 118},   {"reverse_cymbal", 119},
    {"fret_noise", 120},  {"breath", 121},      {"seashore", 122},     {"bird", 123},
    {"telephone", 124},   {"helicopter", 125},  {"applause", 126},     {"gunshot", 127}};

// A separate table from the instruments, because a word may stand in both: "whistle" is program 78
// but drum key 71.
constexpr Named kDrumKeys[] = {
    {"slap", 28},       {"scratch", 29},   {"click", 33},      {"kick", 36},
    {"stick", 37},      {"snare", 38},     {"clap", 39},       {"hat", 42},
    {"pedal_hat", 44},  {"low_tom", 45},   {"open_hat", 46},   {"mid_tom", 47},
    {"crash", 49},      {"high_tom", 50},  {"ride", 51},       {"ride_bell", 53},
    {"tambourine", 54}, {"splash", 55},    {"cowbell", 56},    {"vibraslap", 58},
    {"high_bongo", 60}, {"low_bongo", 61}, {"high_conga", 63}, {"low_conga", 64},
    {"timbale", 65},    {"cabasa", 69},    {"shaker", 70},     {"whistle", 71},
    {"guiro", 74},      {"claves", 75},    {"high_block", 76}, {"low_block", 77},
    {"cuica", 79},      {"triangle", 81},  {"jingle", 83},     {"chimes", 84},
    {"castanets", 85}};

constexpr int kProgramCount = 128;
constexpr int kOctave = 12;
constexpr std::string_view kLetters = "CDEFGAB";
// Semitones above C of the letters in kLetters, index by index. The two must stay in step, and the
// values must rise for the search in Transpose.
constexpr std::array kScale = {0, 2, 4, 5, 7, 9, 11};
// An int, so that the sums in Transpose stay signed and can fall below zero.
constexpr int kScaleSteps = kScale.size();

std::optional<int> Find(std::span<const Named> table, std::string_view name) {
  const auto entry = std::ranges::find(table, name, &Named::name);
  return entry == table.end() ? std::nullopt : std::optional(entry->number);
}

}  // namespace

std::optional<int> FindProgram(std::string_view instrument) {
  // "gm40" names program 40 directly, which reaches programs that have no word in the table. A
  // table name that began with "gm" would not be found.
  if (!instrument.starts_with("gm")) return Find(kPrograms, instrument);
  const std::optional<int> number = ParseInt(instrument.substr(2));
  // An empty optional compares less than any number, so text that is no number fails the first
  // test.
  return number >= 0 && number < kProgramCount ? number : std::nullopt;
}

std::optional<int> FindDrumKey(std::string_view drum) { return Find(kDrumKeys, drum); }

std::optional<int> ParsePitch(std::string_view name) {
  if (name.size() < 2 || name.size() > 3) return std::nullopt;
  const size_t letter = kLetters.find(name.front());
  // The octave is the last character alone, so it is a single digit.
  const std::optional<int> octave = ParseInt(name.substr(name.size() - 1));
  if (letter == std::string_view::npos || !octave) return std::nullopt;
  // C4 gives (4 + 1) * 12 + 0 = 60, and Bb3 gives 4 * 12 + 11 - 1 = 58. The letter must be checked
  // before this, as it indexes the scale.
  const int white = (*octave + 1) * kOctave + kScale[letter];
  if (name.size() == 2) return white;
  if (name[1] == '#') return white + 1;
  if (name[1] == 'b') return white - 1;
  return std::nullopt;
}

int Transpose(int key, int scaleSteps) {
  // Finds the white key at or below the key. The scale starts at 0, so there is one for any key
  // from 0 up; negative keys must not come in.
  const auto white = std::ranges::upper_bound(kScale, key % kOctave) - 1;
  const int sharp = key % kOctave - *white;
  // F#4 is 66: octave 5, white index 3, sharp 1. One step up is 5 * 7 + 3 + 1 = 39, which gives 5
  // * 12 + 7 + 1 = 68, or G#4.
  const int step =
      key / kOctave * kScaleSteps + static_cast<int>(white - kScale.begin()) + scaleSteps;
  // Division and remainder round towards zero, so a negative step would index before the scale.
  // KeyOf in the voice reader refuses the -1 as out of range.
  if (step < 0) return -1;
  return step / kScaleSteps * kOctave + kScale[step % kScaleSteps] + sharp;
}

}  // namespace mm::baking
