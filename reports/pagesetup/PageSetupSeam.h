#pragma once

class QPrinter;

// The page-setup dialog over a printer: its paper, orientation and margins. PageSetupOnScreen shows
// Qt's own; tests answer in its place.
class PageSetupSeam
{
public:
    virtual ~PageSetupSeam() = default;
    // Modal; true when the user confirmed, and the printer then holds the choice. A dialog that is
    // cancelled leaves the printer as it was.
    virtual bool ShowPageSetup(QPrinter &printer) = 0;
};
