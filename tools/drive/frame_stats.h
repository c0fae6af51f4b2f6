#pragma once

#include <functional>
#include <iosfwd>
#include <string>

namespace mm {

class Harness;

// Measures every frame that `run` steps, drawn whole and presented where the harness draws whole
// (else rehearsed, as the printed `frames=` says), and prints what they cost: the processor's time
// for update and batching (without the rasteriser), the clock's for the whole frame, the most draw
// calls, and the app's size afterwards. A frame long enough to be felt gets a line of its own.
void MeasureFrames(Harness& harness, std::ostream& out, const std::function<void()>& run);

// Batches in full every frame that `run` steps and draws it into one pixel, even with `--draw`, and
// prints nothing: so a long run makes every picture that it shows, as the game would, without the
// rasteriser's hours of filling them.
void RehearseFrames(Harness& harness, const std::function<void()>& run);

// Runs `open`, which should open a screen, then three seconds more, and prints one line for it:
// the longest frame of its opening (the command and half a second) by the processor and by the
// clock, and the 99th percentile of what follows and of the whole.
void MeasureScreen(Harness& harness, std::ostream& out, const std::string& name,
                   const std::function<void()>& open);

// Where a launch is taken to end: the first frame in which a press would reach the home's PLAY, or
// the first in which the home shows without the splash, for a player whose lesson holds PLAY, or
// the first in which the onboarding chat shows without the splash, for a player's first launch.
enum class LaunchEnd { Playable, HomeShown, ChatShown };

// Quits if running, boots again measuring every frame as `MeasureFrames` does, and prints how long
// it took by the clock from the boot to the frame that ends it, and the longest frame by the clock
// in the second after it. `stats` repeats how long it took.
void MeasureLaunch(Harness& harness, std::ostream& out, LaunchEnd end = LaunchEnd::Playable);

}  // namespace mm
