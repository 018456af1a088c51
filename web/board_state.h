// The board as the page's accessible mirror reads it (web/page/game/mirror.js).
#pragma once

#include <string>

// The board, the entry line and the clues as one JSON record:
//   {"paused":0,"running":1,"solved":0,"selected":0,"cursor":2,"entry":"DU@@",
//    "rows":[{"letters":"DU@@","key":0,"bands":[1,2,0,0],"revealed":[0,0,0,0],
//             "clues":[10,2,1]},...]}
// letters '@' for a blank square; key the key column's square; bands as the picture
// draws them (picture.h); revealed 1 for a letter Solve put there; clues above, below and duplicates as the markers show them
// (1..9 for 0..8, 10 a dash, 0 blank). Rows are those of the puzzle on the board.
std::string BoardStateJson();

// Hands the page the record after a stretch of drawing on the window; the page
// brings its mirror up to date once the stretch's task is over.
void HandBoardState();
