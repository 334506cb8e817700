/*
 * Turns a classic message-box style number into the icons and three button slots a box shows. It
 * subtracts fixed part values from largest to smallest and reads whatever remains as the button
 * group.
 */
#include "platform/MsgbStyle.h"

namespace
{

// Takes `part` off the style when the style reaches it.
bool TakeOff(int &style, int part)
{
    // A part counts only when the style is at least that large, and each part is taken at most
    // once.
    if (style < part)
        return false;
    style -= part;
    return true;
}

MsgbButton Button(const char *caption, std::int16_t answer)
{
    return {QString::fromLatin1(caption), answer};
}

} // namespace

MsgbLook DecodeMsgbStyle(std::int16_t style)
{
    using namespace MsgbCode;
    int rest = style;
    // The default button has no effect: the second button always has the focus.
    TakeOff(rest, 768);
    TakeOff(rest, 512);
    TakeOff(rest, 256);

    MsgbLook look;
    // The order matters: 36 passes the 64 and 48 tests, loses 32 at the question test and leaves
    // 4, which picks Yes, No and a hidden third slot.
    look.information = TakeOff(rest, 64);
    look.exclamation = TakeOff(rest, 48);
    look.question = TakeOff(rest, 32);
    look.critical = TakeOff(rest, 16);

    // A default button, with an empty caption and answer 0, fills each slot a group leaves unused,
    // so that a lone Ok sits in the middle slot.
    const MsgbButton hidden;
    switch (rest) {
    case 1:
        look.buttons = {hidden, Button("Ok", Ok), Button("Cancel", Cancel)};
        break;
    case 2:
        look.buttons = {Button("Abort", Abort), Button("Retry", Retry), Button("Ignore", Ignore)};
        break;
    case 3:
        look.buttons = {Button("Yes", Yes), Button("No", No), Button("Cancel", Cancel)};
        break;
    case 4:
        look.buttons = {Button("Yes", Yes), Button("No", No), hidden};
        break;
    case 5:
        look.buttons = {hidden, Button("Retry", Retry), Button("Cancel", Cancel)};
        break;
    default:
        look.buttons = {hidden, Button("Ok", Ok), hidden};
        break;
    }
    return look;
}
