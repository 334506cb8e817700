#pragma once
#include <QString>

#include <cstdint>

// Every question and notice of the tool goes through here. MsgbOnScreen shows the tool's own box;
// tests answer in its place, so that no caller needs a modal window to be tested.
class MsgbSeam
{
public:
    virtual ~MsgbSeam() = default;
    // Shows Text under Caption with the buttons and icon of Style (platform/MsgbStyle.h) and waits for the
    // user; the answer code of the button pressed, 2 for the close box.
    virtual std::int16_t FUN_Show_Msgb(const QString &Text, std::int16_t Style, const QString &Caption) = 0;
};
