// The game's pictures: board balls, entry line, clue markers, frame, clocks,
// background, logo and icon.
#ifndef TARNWICK_ART_ARTWORK_H
#define TARNWICK_ART_ARTWORK_H

#include <string>
#include <vector>

#include "raster.h"

struct Picture {
    std::string nameMacro;  // its name's macro in resources/resource_ids.h
    std::string name;       // resource name, also the file name without ".bmp"
    Canvas canvas;
    bool paletted = false;  // 256 colours instead of 24 bits
};

// The fifteen bitmaps the board is drawn from, then "Logo". Needs the font open.
std::vector<Picture> DrawPictures();

// The fifteen board bitmaps drawn for a display scale in percent (100 gives the
// 1x ones); their sizes are ArtSizesAt(percent)'s. Needs the font open.
std::vector<Picture> DrawBoardPictures(int percent);

// The program icon at 16, 32 and 48 pixels, with alpha.
std::vector<Canvas> DrawIconImages();

#endif
