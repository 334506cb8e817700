#pragma once

class QWidget;

// The width a window needs for a title bar to show its caption whole: the caption at the window's
// font in bold, as window managers draw it, beside room for the title bar's icon, buttons and
// their paddings.
int CaptionWidth(const QWidget &window);
