// The picture on the page's canvas: the fixed parts once into the back buffer, the
// parts that change straight onto the picture. The operations the game core calls
// are declared in core/shell_ops.h.
#pragma once

// Fills the back buffer with navy, the background texture and the fixed picture.
// Again whenever the page changes the canvas's resolution.
void BuildBackBuffer();
// The whole picture from the back buffer and GameState (a repaint).
void PaintPicture();
