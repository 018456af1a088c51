// The six sound cues, synthesised into complete RIFF WAVE images.
#ifndef TARNWICK_ART_SOUNDS_H
#define TARNWICK_ART_SOUNDS_H

#include <cstdint>
#include <string>
#include <vector>

struct SoundFile {
    std::string idMacro;  // its resource id's macro in resources/resource_ids.h
    std::string name;     // file name without ".wav"
    std::vector<uint8_t> wave;
};

std::vector<SoundFile> MakeSounds();

#endif
