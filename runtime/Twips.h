#pragma once

// Window sizes and positions are kept in twips; the screen is taken as 15 twips per pixel on
// both axes.
constexpr int TwipsPerPixel = 15;
