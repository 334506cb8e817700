#pragma once

class QPageLayout;

// The four print margins in twips, single precision as the page setup keeps them: an inch each
// until the user chooses others.
struct PrintMargins {
    float Left = 1440;
    float Right = 1440;
    float Top = 1440;
    float Bottom = 1440;

    bool operator==(const PrintMargins &) const = default;
};

// Margins that the paper of `layout` takes: each within the least and the most the printer allows
// (0 and the paper's size for a PDF); the side margins together leave at least an inch to print
// across and the top and bottom margins `leastHeight` twips down, giving way in proportion, so that a
// preview's blocks always have a width and a height to take.
PrintMargins UsableMargins(const PrintMargins &margins, const QPageLayout &layout, double leastHeight);
