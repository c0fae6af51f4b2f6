/*
 * Plays a sound through FluidSynth and records it as interleaved stereo. Each voice gets a channel
 * of its own, and the notes of all voices become one list of messages sorted by time. Playing
 * alternates between rendering up to the frame of the next message and sending it, so timing is
 * exact to the frame. The synthesizer is shared by all sounds, so each Play starts with a reset.
 */
#include "tools/bake_sounds/synthesizer.h"

#include <algorithm>
#include <cmath>

namespace mm::baking {
namespace {

// Two and a half seconds, or 80000 frames. Master folds or trims this tail afterwards.
constexpr size_t kRingOutFrames = 5 * kSampleRate / 2;
constexpr size_t kGlideStepFrames = 64;
constexpr int kDrumBank = 128;
constexpr int kPanControl = 10;
constexpr int kReverbControl = 91;
constexpr int kBendCentre = 8192;

struct Message {
  // At one instant, a note ends before the bend changes and the next begins.
  enum class Kind { NoteOff, Bend, NoteOn };

  size_t frame;
  Kind kind;
  int channel;
  int key;
  int value;

  // Compares the members in the order they are declared: frame first, then kind in the order of
  // the enum. Moving a member or an enumerator changes the order of playing.
  auto operator<=>(const Message&) const = default;
};

// One beat at tempo 120 is half a second, or 16000 frames.
size_t FrameAt(double beats, double tempo) { return std::lround(beats * 60 / tempo * kSampleRate); }

int ControlValue(double share) { return static_cast<int>(std::lround(share * 127)); }

void AddNote(const Note& note, int channel, double tempo, std::vector<Message>& messages) {
  const size_t start = FrameAt(note.start, tempo);
  // At least one frame long. At equal frames NoteOff sorts before NoteOn, so a note of no length
  // would be ended before it began and then ring on.
  const size_t end = std::max(start + 1, FrameAt(note.start + note.length, tempo));
  // An earlier glide leaves the channel's wheel bent, so each note first asks for the centre.
  messages.push_back({start, Message::Kind::Bend, channel, 0, kBendCentre});
  messages.push_back({start, Message::Kind::NoteOn, channel, note.key, note.force});
  messages.push_back({end, Message::Kind::NoteOff, channel, note.key, 0});
  if (note.glideTo == note.key) return;
  // The wheel goes from 0 to 16383, so there are 8191 steps above the centre. A glide up of 12
  // semitones out of 24 ends at 8192 + 4095 = 12287. The range must match the one set in
  // SetUpChannel.
  const double fullBend = (kBendCentre - 1.0) * (note.glideTo - note.key) / kMaxGlideSemitones;
  for (size_t frame = start; frame < end; frame += kGlideStepFrames) {
    // Each step aims at where the glide will be when the step ends, and the last is capped at the
    // full bend.
    const double share = std::min(1.0, static_cast<double>(frame + kGlideStepFrames - start) /
                                           static_cast<double>(end - start));
    messages.push_back(
        {frame, Message::Kind::Bend, channel, 0, kBendCentre + static_cast<int>(fullBend * share)});
  }
}

std::vector<Message> Perform(const Sound& sound) {
  std::vector<Message> messages;
  for (int channel = 0; channel < std::ssize(sound.voices); ++channel) {
    for (const Note& note : sound.voices[channel].notes) {
      AddNote(note, channel, sound.tempo, messages);
    }
  }
  // Merges the voices into one timeline. RecordUntil can't go back, so messages must come in the
  // order of their frames.
  std::sort(messages.begin(), messages.end());
  return messages;
}

void Send(fluid_synth_t* synth, const Message& message) {
  switch (message.kind) {
    case Message::Kind::NoteOff:
      fluid_synth_noteoff(synth, message.channel, message.key);
      break;
    case Message::Kind::Bend:
      fluid_synth_pitch_bend(synth, message.channel, message.value);
      break;
    case Message::Kind::NoteOn:
      fluid_synth_noteon(synth, message.channel, message.key, message.value);
      break;
  }
}

}  // namespace

Synthesizer::Synthesizer(const std::string& soundFont)
    : _settings(new_fluid_settings(), delete_fluid_settings), _synth(nullptr, delete_fluid_synth) {
  // The settings have to be in place before the synthesizer is made from them.
  fluid_settings_setnum(_settings.get(), "synth.sample-rate", kSampleRate);
  fluid_settings_setnum(_settings.get(), "synth.reverb.room-size", 0.45);
  fluid_settings_setint(_settings.get(), "synth.chorus.active", 0);
  fluid_settings_setint(_settings.get(), "synth.lock-memory", 0);
  _synth.reset(new_fluid_synth(_settings.get()));
  _font = _synth ? fluid_synth_sfload(_synth.get(), soundFont.c_str(), 1) : FLUID_FAILED;
  if (_font == FLUID_FAILED) throw std::runtime_error("cannot load " + soundFont);
}

Recording Synthesizer::Play(const Sound& sound) {
  fluid_synth_system_reset(_synth.get());
  Recording recording;
  for (int channel = 0; channel < std::ssize(sound.voices); ++channel) {
    const Voice& voice = sound.voices[channel];
    SetUpChannel(channel, voice, sound.reverb);
    // The longest voice sets the written length, and so the length of a loop.
    recording.writtenFrames = std::max(recording.writtenFrames, FrameAt(voice.length, sound.tempo));
  }
  for (const Message& message : Perform(sound)) {
    // Renders first, so that the message takes effect from its own frame on and not earlier.
    RecordUntil(message.frame, recording);
    Send(_synth.get(), message);
  }
  RecordUntil(recording.writtenFrames + kRingOutFrames, recording);
  return recording;
}

void Synthesizer::SetUpChannel(int channel, const Voice& voice, double reverb) {
  fluid_synth_t* synth = _synth.get();
  fluid_synth_set_channel_type(synth, channel,
                               voice.program ? CHANNEL_TYPE_MELODIC : CHANNEL_TYPE_DRUM);
  // Drums have no program of their own: they use program 0 of the drum bank.
  fluid_synth_program_select(synth, channel, _font, voice.program ? 0 : kDrumBank,
                             voice.program.value_or(0));
  // Pan runs from -100 to 100 and becomes 0 to 127, with 0 in the middle at 64.
  fluid_synth_cc(synth, channel, kPanControl, ControlValue((voice.pan + 100) / 200.0));
  fluid_synth_cc(synth, channel, kReverbControl, ControlValue(reverb / 100));
  fluid_synth_pitch_wheel_sens(synth, channel, kMaxGlideSemitones);
}

void Synthesizer::RecordUntil(size_t frame, Recording& recording) {
  const size_t recorded = recording.samples.size() / 2;
  // Several messages can share a frame, and then there is nothing to render between them.
  if (frame <= recorded) return;
  recording.samples.resize(frame * 2);
  // Taken after the resize, which may move the samples. Left goes to the even places from here and
  // right to the odd ones.
  float* rest = &recording.samples[recorded * 2];
  fluid_synth_write_float(_synth.get(), static_cast<int>(frame - recorded), rest, 0, 2, rest, 1, 2);
}

}  // namespace mm::baking
