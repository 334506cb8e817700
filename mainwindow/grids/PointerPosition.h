#pragma once
#include "mainwindow/grids/GridPointer.h"

// Keeps the pointer's position over a grid (twips) in the 16-bit LastMouseX and LastMouseY
//, rounded half to even. A grid wider or taller than the 16-bit range of twips (over
// 2184 pixels) gives the nearest end of the range rather than an overflow out of a mouse event.
void RecordPointerPosition(GridPointer &pointer, double X, double Y);
