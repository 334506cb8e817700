#pragma once
#include "platform/MsgbSeam.h"

// Shows a new modal Msgb for each call; the tool's timers and windows go on being served while it
// waits.
class MsgbOnScreen : public MsgbSeam
{
public:
    std::int16_t FUN_Show_Msgb(const QString &Text, std::int16_t Style, const QString &Caption) override;

    // The answer of the box that was shown last; 0 while a box is open.
    std::int16_t MsgbAnswer = 0;
};
