#include "mainwindow/MsgbOnScreen.h"

#include "mainwindow/Msgb.h"

std::int16_t MsgbOnScreen::FUN_Show_Msgb(const QString &Text, std::int16_t Style, const QString &Caption)
{
    MsgbAnswer = 0;
    Msgb box(Style, Text, Caption);
    box.exec();
    // Each box keeps its own answer: a box opened and answered while this one waited must not
    // answer for it.
    MsgbAnswer = box.Answer();
    return MsgbAnswer;
}
