/*
 * Synthesises each sound cue as a mono floating-point Track and encodes it as a PCM RIFF WAVE
 * file; MakeSounds returns the files with their resource-id macros. A cue function adds voices
 * (brass, drum, struck partials, soft tone) at note times in seconds, may low-pass it and add
 * reverb, and calls Finish last to level, limit and fade the mix. Wave then quantises to 8 or 16
 * bits with dither. Noise generators are seeded with fixed values, drum indices and resource ids,
 * so the generated bytes repeat from run to run.
 */
#include "sounds.h"

#include <algorithm>
#include <cmath>

#include "raster.h"
#include "resources/resource_ids.h"

namespace {

const double kTau = 6.283185307179586;

// Equal-tempered frequency with note 69 at 440 Hz; 60 gives about 261.63 Hz, and each 12 steps
// doubles the frequency.
double Midi(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

double Smooth(double e0, double e1, double v) {
    double t = std::min(1.0, std::max(0.0, (v - e0) / (e1 - e0)));
    return t * t * (3 - 2 * t);
}

// Small deterministic generator for noise and dither.
struct Noise {
    uint32_t state;
    // Linear congruential step modulo 2^32 through unsigned wrap-around; the top 24 bits
    // (0..16777215) are divided by half their range, so the result spans −1..1.
    double Next() {  // -1..1
        state = state * 1664525U + 1013904223U;
        return (state >> 8) / 8388607.5 - 1.0;
    }
};

// Voices add into samples, so cues mix by summation; samples are unbounded until Finish scales
// them. Index rounds a time in seconds to the nearest sample.
struct Track {
    int rate;
    std::vector<double> samples;
    Track(int r, size_t count) : rate(r), samples(count, 0.0) {}
    size_t Index(double seconds) const { return static_cast<size_t>(std::lround(seconds * rate)); }
};

// A brass voice: harmonics that grow brighter as the note swells, a small
// scoop up to pitch at the attack and a vibrato that comes in late.
void AddBrass(Track& track, double start, double length, int note, double amp,
              double release = 0.09) {
    const double freq = Midi(note);
    const size_t first = track.Index(start);
    // A note runs for length plus release and is cut at the track's end rather than growing it.
    const size_t last = std::min(track.samples.size(), track.Index(start + length + release));
    double phase = 0;
    for (size_t n = first; n < last; ++n) {
        double t = static_cast<double>(n - first) / track.rate;
        // Rises along a power curve to 1.08 over 40 ms, then decays towards 0.86 with a 60 ms time
        // constant; both branches give 1.08 at t = 0.04, so the envelope is continuous.
        double swell = t < 0.04 ? std::pow(t / 0.04, 1.4) * 1.08
                                : 0.86 + 0.22 * std::exp(-(t - 0.04) / 0.06);
        if (length > 1.0) swell *= 0.92 + 0.12 * Smooth(0.2, 1.4, t);  // long notes bloom
        // Release fade from length to length + release: a 0.12 s note with the default 0.09 s
        // release falls silent at 0.21 s.
        swell *= 1 - Smooth(length, length + release, t);
        double vibrato = 0.004 * std::sin(kTau * 5.3 * t) * Smooth(0.25, 0.6, t);
        // Pitch starts 1.5% flat and rises with a 25 ms time constant; frequency is accumulated
        // into phase, so the slide and vibrato stay continuous.
        double f = freq * (1 - 0.015 * std::exp(-t / 0.025)) * (1 + vibrato);
        phase += kTau * f / track.rate;
        double s = 0;
        // Harmonics stop at 14 or at 0.42 of the sample rate, below Nyquist: at 22050 Hz the limit
        // is 9261 Hz, so note 84 (about 1046.5 Hz) gets 8. Each weight k^−1.15 is scaled by
        // swell^(0.75(k − 1)), so quieter moments lose their upper harmonics; the min stops the
        // attack overshoot from brightening further.
        for (int k = 1; k <= 14 && k * freq < 0.42 * track.rate; ++k)
            s += std::pow(k, -1.15) * std::pow(std::min(1.0, swell), 0.75 * (k - 1)) * std::sin(k * phase);
        track.samples[n] += amp * swell * s;
    }
}

// A kettle drum: a low tone that settles in pitch, an overtone and a soft thud.
void AddDrum(Track& track, double start, int note, double amp, uint32_t seed) {
    const double freq = Midi(note);
    const size_t first = track.Index(start);
    // A fixed 1.6 s voice; its noise is seeded per stroke, so repeated strokes differ yet
    // reproduce exactly.
    const size_t last = std::min(track.samples.size(), track.Index(start + 1.6));
    Noise noise{seed};
    double phase = 0, thud = 0;
    for (size_t n = first; n < last; ++n) {
        double t = static_cast<double>(n - first) / track.rate;
        double attack = Smooth(0, 0.004, t);
        // Pitch starts 6% sharp and settles with a 50 ms time constant.
        phase += kTau * freq * (1 + 0.06 * std::exp(-t / 0.05)) / track.rate;
        thud += (noise.Next() - thud) * 0.08;  // a dull, low-passed tap
        // Fundamental decaying over 0.45 s, a partial at 1.5 times it decaying over 0.18 s, and
        // the thud gone within about 30 ms.
        double s = std::sin(phase) * std::exp(-t / 0.45) + 0.35 * std::sin(1.5 * phase) * std::exp(-t / 0.18) +
                   1.6 * thud * std::exp(-t / 0.03);
        track.samples[n] += amp * attack * s;
    }
}

// A struck tone (mallet, bell): each partial (ratio, level) dies away, the
// higher ones faster.
struct Partial {
    double ratio, level;
};

void AddStruck(Track& track, double start, double freq, double amp, double decay,
               const std::vector<Partial>& partials, double tremolo = 0) {
    const size_t first = track.Index(start);
    // Lasts decay × 7 seconds; a partial of ratio r decays with time constant decay / r, so the
    // fundamental ends near e^−7 and higher partials sooner.
    const size_t last = std::min(track.samples.size(), track.Index(start + decay * 7));
    for (size_t n = first; n < last; ++n) {
        double t = static_cast<double>(n - first) / track.rate;
        double attack = Smooth(0, 0.003, t);
        double s = 0;
        for (const Partial& p : partials) {
            // Partials at or above 0.45 of the rate are skipped; at 11025 Hz the limit is about
            // 4961 Hz, so note 95 (about 1975.5 Hz) keeps ratio 2 but drops ratio 3.
            if (p.ratio * freq >= 0.45 * track.rate) continue;
            s += p.level * std::sin(kTau * p.ratio * freq * t) * std::exp(-t * p.ratio / decay);
        }
        // Gain dips by up to tremolo at 5.5 Hz; a tremolo of 0 leaves it at 1.
        double wobble = 1 - tremolo * (0.5 - 0.5 * std::cos(kTau * 5.5 * t));
        track.samples[n] += amp * attack * wobble * s;
    }
}

// A soft held tone that slides down a little: sine with two gentle overtones.
void AddSoftTone(Track& track, double start, double length, double freq, double fall, double amp) {
    const size_t first = track.Index(start);
    const size_t last = std::min(track.samples.size(), track.Index(start + length));
    double phase = 0;
    for (size_t n = first; n < last; ++n) {
        double t = static_cast<double>(n - first) / track.rate;
        // Fades in over 20 ms and out over the last 90 ms, and sags linearly by a quarter across
        // the length.
        double env = Smooth(0, 0.02, t) * (1 - Smooth(length - 0.09, length, t)) * (1 - 0.25 * t / length);
        // Frequency falls linearly by the fraction fall over the note: 0.05 ends 5% lower.
        phase += kTau * freq * (1 - fall * t / length) / track.rate;
        double s = std::sin(phase) + 0.3 * std::sin(2 * phase) + 0.1 * std::sin(3 * phase);
        track.samples[n] += amp * env * s;
    }
}

// A small hall: four damped combs in parallel, then two all-passes.
void AddReverb(Track& track, double wet) {
    // Delays are samples at 44.1 kHz, scaled to the track's rate so the timing is the same at any
    // rate; at 11025 Hz the first comb is 279 samples.
    const int combDelays[4] = {1116, 1188, 1277, 1356};
    const int allpassDelays[2] = {556, 225};
    const double scale = track.rate / 44100.0;
    std::vector<double> out(track.samples.size(), 0.0);
    for (int delayAt44k : combDelays) {
        size_t d = static_cast<size_t>(delayAt44k * scale);
        std::vector<double> line(d, 0.0);
        double damp = 0;
        // Each comb feeds its output back through a one-pole low-pass, so highs die out faster;
        // the 0.80 feedback below 1 keeps the loop decaying, and the four outputs are summed at a
        // quarter each.
        for (size_t n = 0; n < track.samples.size(); ++n) {
            double y = line[n % d];
            damp = y * 0.65 + damp * 0.35;
            line[n % d] = track.samples[n] + damp * 0.80;
            out[n] += y * 0.25;
        }
    }
    // The two all-passes run in series on the summed comb output to diffuse the echoes.
    for (int delayAt44k : allpassDelays) {
        size_t d = static_cast<size_t>(delayAt44k * scale);
        std::vector<double> line(d, 0.0);
        for (size_t n = 0; n < out.size(); ++n) {
            double buffered = line[n % d];
            double input = out[n];
            line[n % d] = input + buffered * 0.5;
            out[n] = buffered - input;
        }
    }
    // The wet signal is added to the dry track; out has the track's length, so any tail past the
    // end is lost.
    for (size_t n = 0; n < out.size(); ++n) track.samples[n] += wet * out[n];
}

void LowPass(Track& track, double cutoff) {
    // One-pole low-pass: each sample moves fraction k towards the input. A 6000 Hz cutoff at 22050
    // Hz gives k ≈ 0.82.
    double k = 1 - std::exp(-kTau * cutoff / track.rate), y = 0;
    for (double& s : track.samples) s = y += (s - y) * k;
}

// Levels the track to `peak` through a gentle soft limiter (no clipping), and
// fades its ends so that it starts and stops at silence.
void Finish(Track& track, double peak, double fadeIn, double fadeOut) {
    double loudest = 0;
    for (double s : track.samples) loudest = std::max(loudest, std::fabs(s));
    // A silent track is left as it is, which also keeps the division by loudest away from zero.
    if (loudest <= 0) return;
    // Below the knee the sound is untouched; above it peaks are rounded off.
    const double knee = 0.7, top = knee + (1 - knee) * std::tanh(1.0);
    for (double& s : track.samples) {
        double x = std::fabs(s) / loudest;
        if (x > knee) x = knee + (1 - knee) * std::tanh((x - knee) / (1 - knee));
        s = (s < 0 ? -x : x) / top * peak;
    }
    const size_t count = track.samples.size();
    // Fades come after levelling, so they only lower samples; both the first and last samples
    // become exactly 0.
    for (size_t n = 0; n < count; ++n) {
        double t = static_cast<double>(n) / track.rate;
        double end = static_cast<double>(count - 1 - n) / track.rate;
        track.samples[n] *= Smooth(0, fadeIn, t) * Smooth(0, fadeOut, end);
    }
}

// 8-bit samples are unsigned with 128 as silence, 16-bit ones signed little-endian; values are
// clamped after dither, so overshoot cannot wrap.
std::vector<uint8_t> Quantise(const Track& track, int bits, uint32_t seed) {
    std::vector<uint8_t> data;
    Noise dither{seed};
    const size_t count = track.samples.size();
    for (size_t n = 0; n < count; ++n) {
        double s = track.samples[n];
        // Triangular dither, only where there is sound: silence stays exact.
        double d = s == 0 ? 0 : (dither.Next() + dither.Next()) * 0.5;
        if (bits == 8) {
            long v = std::lround(128 + s * 127 + d);
            data.push_back(static_cast<uint8_t>(std::min(255L, std::max(0L, v))));
        } else {
            long v = std::lround(s * 32767 + d);
            v = std::min(32767L, std::max(-32768L, v));
            // The casts keep the two's-complement bit pattern: −1 is written as 0xFFFF.
            PutU16(data, static_cast<uint32_t>(static_cast<uint16_t>(static_cast<int16_t>(v))));
        }
    }
    return data;
}

// The size counts the text and its terminating zero; an odd count gets a pad byte outside the
// size, so "Start-up" takes 9 bytes plus one pad.
void PutChunkText(std::vector<uint8_t>& out, const char* tag, const std::string& text) {
    PutTag(out, tag);
    PutU32(out, static_cast<uint32_t>(text.size() + 1));
    out.insert(out.end(), text.begin(), text.end());
    out.push_back(0);
    if ((text.size() + 1) % 2) out.push_back(0);
}

// RIFF WAVE: 16-byte PCM "fmt ", "data" (padded to even length), then a
// LIST/INFO chunk naming the cue and the tool that made it.
std::vector<uint8_t> Wave(const Track& track, int bits, const std::string& title, uint32_t seed) {
    std::vector<uint8_t> data = Quantise(track, bits, seed);
    std::vector<uint8_t> info;
    PutTag(info, "INFO");
    PutChunkText(info, "INAM", title);
    PutChunkText(info, "ISFT", "Tarnwick make_art");

    std::vector<uint8_t> body;
    PutTag(body, "WAVE");
    PutTag(body, "fmt ");
    PutU32(body, 16);
    // PCM format 1 and one channel; byte rate is rate × bits / 8 and block alignment bits / 8,
    // which holds only for mono.
    PutU16(body, 1);
    PutU16(body, 1);
    PutU32(body, static_cast<uint32_t>(track.rate));
    PutU32(body, static_cast<uint32_t>(track.rate * bits / 8));
    PutU16(body, static_cast<uint32_t>(bits / 8));
    PutU16(body, static_cast<uint32_t>(bits));
    PutTag(body, "data");
    PutU32(body, static_cast<uint32_t>(data.size()));
    body.insert(body.end(), data.begin(), data.end());
    // The data size stays unpadded; the pad byte uses the silent value for the sample width.
    if (data.size() % 2) body.push_back(bits == 8 ? 128 : 0);
    PutTag(body, "LIST");
    PutU32(body, static_cast<uint32_t>(info.size()));
    body.insert(body.end(), info.begin(), info.end());

    std::vector<uint8_t> wave;
    PutTag(wave, "RIFF");
    // The RIFF size counts everything after its own field, starting with the WAVE tag.
    PutU32(wave, static_cast<uint32_t>(body.size()));
    wave.insert(wave.end(), body.begin(), body.end());
    return wave;
}

// ---- the cues ------------------------------------------------------------------

struct Note {
    double start, length;
    int note;
};

// Puzzle solved: a brass fanfare in C, three rising calls and a held chord.
Track PuzzleSolved() {
    // The second voice doubles the lead a third or so lower, while horn and bass enter on the long
    // notes; the final chord starts at 5.0 s and its release ends at 10.0 s.
    Track track(22050, 456064 / 2);
    const std::vector<Note> lead = {
        {0.00, 0.12, 67}, {0.16, 0.12, 67}, {0.32, 0.12, 67}, {0.48, 0.56, 72},
        {1.20, 0.12, 76}, {1.36, 0.12, 76}, {1.52, 0.12, 76}, {1.68, 0.56, 79},
        {2.40, 0.20, 81}, {2.64, 0.20, 79}, {2.88, 0.20, 77}, {3.12, 0.20, 76}, {3.36, 0.60, 74},
        {4.08, 0.17, 67}, {4.28, 0.17, 72}, {4.48, 0.17, 76}, {4.68, 0.26, 79}};
    const std::vector<Note> second = {
        {0.00, 0.12, 64}, {0.16, 0.12, 64}, {0.32, 0.12, 64}, {0.48, 0.56, 67},
        {1.20, 0.12, 72}, {1.36, 0.12, 72}, {1.52, 0.12, 72}, {1.68, 0.56, 76},
        {2.40, 0.20, 77}, {2.64, 0.20, 76}, {2.88, 0.20, 74}, {3.12, 0.20, 72}, {3.36, 0.60, 71},
        {4.08, 0.17, 64}, {4.28, 0.17, 67}, {4.48, 0.17, 72}, {4.68, 0.26, 76}};
    const std::vector<Note> horn = {{0.48, 0.56, 64}, {1.68, 0.56, 72}, {2.40, 0.44, 72},
                                    {2.88, 0.44, 67}, {3.36, 0.60, 67}, {4.08, 0.56, 60},
                                    {4.68, 0.26, 67}};
    const std::vector<Note> bass = {{0.48, 0.56, 48}, {1.68, 0.56, 48}, {2.40, 0.44, 53},
                                    {2.88, 0.44, 48}, {3.36, 0.60, 43}, {4.08, 0.56, 48},
                                    {4.68, 0.26, 43}};
    for (const Note& n : lead) AddBrass(track, n.start, n.length, n.note, 0.30);
    for (const Note& n : second) AddBrass(track, n.start, n.length, n.note, 0.20);
    for (const Note& n : horn) AddBrass(track, n.start, n.length, n.note, 0.18);
    for (const Note& n : bass) AddBrass(track, n.start, n.length, n.note, 0.26);
    // The final chord: C major from the bass to the top C, held, then let go.
    const double chord = 5.0, hold = 3.3, letGo = 1.7;
    AddBrass(track, chord, hold, 84, 0.28, letGo);
    AddBrass(track, chord, hold, 76, 0.20, letGo);
    AddBrass(track, chord, hold, 72, 0.16, letGo);
    AddBrass(track, chord, hold, 67, 0.17, letGo);
    AddBrass(track, chord, hold, 60, 0.17, letGo);
    AddBrass(track, chord, hold, 48, 0.26, letGo);
    const double drums[][3] = {{0.48, 48, 0.5}, {1.68, 43, 0.45}, {3.36, 43, 0.5},
                               {4.80, 43, 0.22}, {4.87, 43, 0.26}, {4.94, 43, 0.3},
                               {5.00, 48, 0.6}};
    uint32_t seed = 1;
    // Seeds 1 to 7 give each drum stroke its own noise.
    for (const auto& d : drums) AddDrum(track, d[0], static_cast<int>(d[1]), d[2], seed++);
    // Filtering and reverb come before Finish, so Finish levels the final mix.
    LowPass(track, 6000);
    AddReverb(track, 0.22);
    Finish(track, 0.86, 0.004, 0.35);
    return track;
}

// Ratios are multiples of the fundamental; levels are relative amplitudes.
const std::vector<Partial> kVibes = {{1, 1.0}, {4.0, 0.10}, {2.0, 0.06}};
const std::vector<Partial> kMallet = {{1, 1.0}, {2.0, 0.28}, {3.0, 0.10}, {4.0, 0.05}};
const std::vector<Partial> kBell = {{1, 1.0}, {2.0, 0.35}, {3.0, 0.12}};

// Solve requested: a soft vibraphone sighing down an A minor chord.
Track SolveRequested() {
    Track track(11025, 16344);
    const double notes[][2] = {{0.00, 76}, {0.20, 72}, {0.40, 69}, {0.62, 64}};
    for (const auto& n : notes)
        AddStruck(track, n[0], Midi(static_cast<int>(n[1])), n[0] < 0.6 ? 0.8 : 1.0, 0.40, kVibes, 0.18);
    AddReverb(track, 0.12);
    Finish(track, 0.80, 0.003, 0.25);
    return track;
}

// Key word complete: two quick bright bell strokes, a fifth apart.
Track KeyWordComplete() {
    Track track(11025, 4046 / 2);
    // Notes 88 and 95 are seven semitones apart, a fifth, struck 45 ms apart.
    AddStruck(track, 0.000, Midi(88), 0.8, 0.07, kBell);
    AddStruck(track, 0.045, Midi(95), 1.0, 0.07, kBell);
    Finish(track, 0.80, 0.002, 0.03);
    return track;
}

// Start-up: a friendly rising arpeggio that rings on as a chord.
Track StartUp() {
    Track track(11025, 12608);
    const int notes[] = {72, 76, 79, 84};
    // Notes start 90 ms apart with amplitudes 0.8, 0.87, 0.94 and 1.01.
    for (int i = 0; i < 4; ++i) AddStruck(track, 0.09 * i, Midi(notes[i]), 0.8 + 0.07 * i, 0.32, kMallet);
    AddReverb(track, 0.12);
    Finish(track, 0.80, 0.003, 0.25);
    return track;
}

// Options accepted: a tiny tick.
Track OptionsAccepted() {
    // 220 samples at 22050 Hz, about 10 ms, written directly as two fast-decaying sines instead of
    // through a voice.
    Track track(22050, 220);
    for (size_t n = 0; n < track.samples.size(); ++n) {
        double t = static_cast<double>(n) / track.rate;
        track.samples[n] = std::sin(kTau * 2800 * t) * std::exp(-t / 0.0016) +
                           0.35 * std::sin(kTau * 5200 * t) * std::exp(-t / 0.0008);
    }
    Finish(track, 0.60, 0.0003, 0.002);
    return track;
}

// Not in the dictionary: a soft, low "uh-uh", two tones falling a fourth.
Track NotInDictionary() {
    Track track(8000, 7203);
    AddSoftTone(track, 0.03, 0.30, Midi(64), 0.03, 1.0);
    // Note 64 falls to 59, five semitones, a fourth; the low-pass at 1800 Hz softens the
    // overtones.
    AddSoftTone(track, 0.42, 0.42, Midi(59), 0.05, 1.0);
    LowPass(track, 1800);
    Finish(track, 0.45, 0.005, 0.03);
    return track;
}

// A cue's file; its dither is seeded with its resource id.
SoundFile Cue(const char* idMacro, int id, const char* name, const Track& track, int bits,
              const char* title) {
    // Passes the resource id as the dither seed, so each cue has its own dither.
    return SoundFile{idMacro, name, Wave(track, bits, title, static_cast<uint32_t>(id))};
}

}  // namespace

// A resource id's macro and its value.
#define ID(macro) #macro, macro

// Each ID expands to the macro's name as text and its value; the order here is the order of the
// sound lines in the resource script.
std::vector<SoundFile> MakeSounds() {
    std::vector<SoundFile> files;
    files.push_back(Cue(ID(IDS_SOUND_PUZZLE_SOLVED), "PuzzleSolved", PuzzleSolved(), 16, "Puzzle solved"));
    files.push_back(Cue(ID(IDS_SOUND_SOLVE_REQUESTED), "SolveRequested", SolveRequested(), 8, "Solve requested"));
    files.push_back(Cue(ID(IDS_SOUND_KEY_WORD_COMPLETE), "KeyWordComplete", KeyWordComplete(), 16, "Key word complete"));
    files.push_back(Cue(ID(IDS_SOUND_START_UP), "StartUp", StartUp(), 8, "Start-up"));
    files.push_back(Cue(ID(IDS_SOUND_OPTIONS_ACCEPTED), "OptionsAccepted", OptionsAccepted(), 8, "Options accepted"));
    files.push_back(Cue(ID(IDS_SOUND_NOT_IN_DICTIONARY), "NotInDictionary", NotInDictionary(), 8, "Not in dictionary"));
    return files;
}
