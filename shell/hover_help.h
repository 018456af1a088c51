// The status bar's help for whatever the mouse pointer is over; the areas and their
// texts are the picture's hover table (picture/picture.h).
#pragma once

// WM_MOUSEMOVE: sets the status text for where the pointer is now.
void ShowHoverHelp();
