// The six sound cues, synthesised into complete RIFF WAVE images.
#ifndef TARNWICK_ART_SOUNDS_H
#define TARNWICK_ART_SOUNDS_H

#include <cstdint>
#include <string>
#include <vector>

struct SoundFile {
    int id;            // resource id, 701..706
    std::string name;  // file name without ".wav"
    std::vector<uint8_t> wave;
};

std::vector<SoundFile> MakeSounds();

#endif
