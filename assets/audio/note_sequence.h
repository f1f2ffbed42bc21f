#pragma once
#include <string_view>
#include <vector>

#include "assets/audio/tone_schedule.h"

/// MIDI note number of a name such as "C4" (60), "F#3" or "Bb5"; -1 when it is not a note name.
int NoteNumber(std::string_view name);
/// Equal-tempered frequency of a MIDI note number, A4 (69) being 440 Hz.
float NoteHz(int note);

/// One line of a tune: an instrument and its notes, written as space-separated tokens
/// `<note>[:<beats>]` ("D5:0.5", "F#4", "Bb3:2") or a rest `-[:<beats>]`. A length carries on to the
/// following tokens until another is given; the first defaults to one beat. `|` marks bars.
struct Track {
    Tone voice;  // the instrument: everything but pitch and gate
    std::string_view notes;
    float hold = 0.9f;  // part of each note's length held before its release
    int repeat = 1;
    float delay = 0;  // beats before the first note, e.g. for an echo
};

/// A few tracks at one tempo.
struct Song {
    float bpm = 120;
    std::vector<Track> tracks = {};
    /// Above 0 the rendering is exactly this many beats long and loops seamlessly (notes sounding past
    /// the end finish at the start); otherwise it lasts until the last note has faded.
    float loopBeats = 0;
};

ToneSchedule ScheduleSong(const Song& song);
