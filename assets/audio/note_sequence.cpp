/*
 * Turns written notes into tones placed in time. ScheduleSong runs each track's passes one after
 * another; in each pass ScheduleNotes reads the tokens, finds the pitch through NoteNumber and
 * NoteHz, and appends to one list shared by the tracks. That list holds track after track, so it
 * is in order of time only once ToneSchedule has sorted it.
 */
#include "assets/audio/note_sequence.h"

#include <cassert>
#include <cmath>
#include <optional>

#include "platform/core/parse_number.h"

namespace {

// Appends the tones of one pass through the notes, starting at `beat`; returns the beat after it.
// `length` is the current note length, carried from one pass to the next.
float ScheduleNotes(const Track& track, float secondsPerBeat, float beat, float& length,
                    std::vector<PlacedTone>& out) {
    std::string_view rest = track.notes;
    while (!rest.empty()) {
        const size_t begin = rest.find_first_not_of(" \t\n|");
        if (begin == std::string_view::npos) break;
        rest.remove_prefix(begin);
        const std::string_view token = rest.substr(0, rest.find_first_of(" \t\n|"));
        rest.remove_prefix(token.size());

        const size_t colon = token.find(':');
        const std::string_view pitch = token.substr(0, colon);
        if (colon != std::string_view::npos) {
            const std::optional<float> beats = engine::ParseNumber<float>(token.substr(colon + 1));
            assert(beats && *beats > 0 && "not a note length");
            if (beats) length = *beats;
        }
        if (pitch != "-") {
            const int note = NoteNumber(pitch);
            assert(note >= 0 && "not a note name");
            if (note >= 0) {
                Tone tone = track.voice;
                tone.hz = NoteHz(note);
                // At 120 bpm a half-beat note with hold 0.9 gets a gate of 0.5 * 0.9 * 0.5 = 0.225
                // s. The beat still moves on by the full length, so the release sounds in the gap
                // and may run into the next note.
                tone.gate = length * track.hold * secondsPerBeat;
                out.push_back({beat * secondsPerBeat, tone});
            }
        }
        beat += length;
    }
    return beat;
}

}  // namespace

int NoteNumber(std::string_view name) {
    if (name.size() < 2 || name.size() > 3) return -1;
    static constexpr int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name[0] < 'A' || name[0] > 'G') return -1;
    int note = kSteps[name[0] - 'A'];
    if (name.size() == 3) {
        if (name[1] == '#')
            ++note;
        else if (name[1] == 'b')
            --note;
        else
            return -1;
    }
    const char octave = name.back();
    if (octave < '0' || octave > '9') return -1;
    // "A4" gives 9 + 5 * 12 = 69 and "Bb4" gives 11 - 1 + 60 = 70.
    return note + (octave - '0' + 1) * 12;
}

float NoteHz(int note) {
    return 440.0f * std::exp2((note - 69) / 12.0f);
}

ToneSchedule ScheduleSong(const Song& song) {
    const float secondsPerBeat = 60.0f / song.bpm;
    std::vector<PlacedTone> tones;
    for (const Track& track : song.tracks) {
        float beat = track.delay;
        // Kept outside the passes: a later pass whose first token has no length starts with the
        // last length of the pass before, not with one beat.
        float length = 1;
        for (int i = 0; i < track.repeat; ++i)
            beat = ScheduleNotes(track, secondsPerBeat, beat, length, tones);
    }
    return ToneSchedule(tones, song.loopBeats * secondsPerBeat);
}
