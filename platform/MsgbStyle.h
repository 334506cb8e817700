#pragma once
#include <QString>

#include <array>
#include <cstdint>

// The classic message-box coding: a style is a button group, an icon and a default-button value
// added together, and an answer code names the button pressed.
namespace MsgbCode
{
constexpr std::int16_t Ok = 1;
constexpr std::int16_t Cancel = 2; // also the close box
constexpr std::int16_t Abort = 3;
constexpr std::int16_t Retry = 4;
constexpr std::int16_t Ignore = 5;
constexpr std::int16_t Yes = 6;
constexpr std::int16_t No = 7;
} // namespace MsgbCode

// The styles the tool shows: an icon, with the question's button group added.
namespace MsgbStyle
{
constexpr std::int16_t Critical = 16;            // "Ok" under the critical icon
constexpr std::int16_t QuestionYesNoCancel = 35; // 32 + 3
constexpr std::int16_t QuestionYesNo = 36;       // 32 + 4
constexpr std::int16_t Exclamation = 48;         // "Ok" under the exclamation icon
constexpr std::int16_t Information = 64;         // "Ok" under the information icon
} // namespace MsgbStyle

struct MsgbButton {
    QString caption;         // empty for a hidden button
    std::int16_t answer = 0; // 0 for a hidden button

    bool IsShown() const { return answer != 0; }
    bool operator==(const MsgbButton &) const = default;
};

// What the box shows for a style. The icons are taken off by thresholds one after the other, so
// some styles (80 = 64 + 16) show two of them.
struct MsgbLook {
    bool critical = false;
    bool exclamation = false;
    bool question = false;
    bool information = false;
    std::array<MsgbButton, 3> buttons; // BOT_1, BOT_2, BOT_3

    bool operator==(const MsgbLook &) const = default;
};

// A remainder that is no button group (6 to 15, or a negative style) shows the single "Ok".
MsgbLook DecodeMsgbStyle(std::int16_t style);
