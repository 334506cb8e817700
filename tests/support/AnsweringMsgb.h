#pragma once
#include "platform/MsgbSeam.h"
#include "platform/MsgbStyle.h"

#include <QString>
#include <deque>
#include <vector>

// Answers the tool's message boxes in a test and remembers what they said. Without an answer
// queued, it answers as Enter does at once: with the second button.
class AnsweringMsgb : public MsgbSeam
{
public:
    struct Shown {
        QString text;
        std::int16_t style;
        QString caption;
    };

    std::int16_t FUN_Show_Msgb(const QString &Text, std::int16_t Style, const QString &Caption) override
    {
        shown.push_back({Text, Style, Caption});
        if (answers.empty())
            return DecodeMsgbStyle(Style).buttons[1].answer;
        const std::int16_t answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::deque<std::int16_t> answers;
    std::vector<Shown> shown;
};
