/*
 * Feeds short score texts to ParseScore and small sample lists to Master, then compares notes as
 * printed text and audio as exact samples and bytes. Both stages report failure as ScoreError.
 */
#include "tools/bake_sounds/score.h"

#include <gtest/gtest.h>
#include "tools/bake_sounds/recording.h"

namespace mm::baking {
namespace {

// Each note as key@start+length.
std::string Describe(const Voice& voice) {
  std::string text;
  for (const Note& note : voice.notes) {
    text += fmt::format("{}@{:g}+{:g} ", note.key, note.start, note.length);
  }
  return text;
}

TEST(Score, ReadsNotesPatternsAndSeries) {
  const std::vector<Sound> bank = ParseScore(
      "pattern run E4/8 F#4  # up\n"
      "sound rise steps=2\n"
      "  piano: C4+G4/4. ~/8 -/2 |\n"
      "  piano: ( $run+1 )*2\n");
  ASSERT_EQ(bank.size(), 2u);
  // The dotted quarter (1.5) tied to an eighth (0.5) lasts 2, and the half rest moves the pattern
  // to 4. The +1 takes E4 from 64 to 65 but F#4 from 66 to 68, so it steps by letter, not by
  // semitone.
  EXPECT_EQ(Describe(bank[0].voices[0]), "60@0+2 67@0+2 65@4+0.5 68@4.5+0.5 65@5+0.5 68@5.5+0.5 ");
  EXPECT_EQ(bank[1].name, "rise_2");
  EXPECT_EQ(bank[1].voices[0].notes[0].key, 62);
}

TEST(Score, NamesTheLineOfAMistake) {
  for (const char* second :
       {"  kazoo: C4", "  piano: H4", "  piano: C4 |", "  piano: ( C4", "  piano: $none",
        "  drums: C4", "  piano: C2>C6", "sound b level=0", "sound b speed=1", "sound a"}) {
    try {
      ParseScore(std::string("sound a\n") + second);
      ADD_FAILURE() << second;
    } catch (const ScoreError& error) {
      EXPECT_EQ(error.Line(), 2) << second;
    }
  }
}

TEST(Recording, ALoopCarriesItsTailOverItsStartAndSilenceIsRefused) {
  const Sound loop{.loops = true, .levelDb = 0};
  const Recording mastered = Master({.samples = {1, 1, 2, 2, 3, 3}, .writtenFrames = 2}, loop);
  // Of three stereo frames two are written, so the third folds onto the first: 1+3 and 2 scale to
  // 1 and 0.5.
  EXPECT_EQ(mastered.samples, (std::vector{1.0f, 0.5f}));
  // The length 4 is needed because the zero byte would otherwise end the string early.
  EXPECT_EQ(EncodeWav(mastered).substr(44), std::string("\xff\x7f\x00\x40", 4));
  EXPECT_THROW(Master({.samples = {0, 0}, .writtenFrames = 1}, loop), ScoreError);
}

}  // namespace
}  // namespace mm::baking
