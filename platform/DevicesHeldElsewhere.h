#pragma once
#include <QSet>
#include <QString>

// The character devices that other processes hold open, as far as /proc shows them to this user.
// A serial port held by a program that neither locks it nor asks for exclusive use still opens
// here, yet it is not free; this is how the port probe tells. A pseudo-terminal never counts as
// held: its maker always holds it.
class DevicesHeldElsewhere
{
public:
    // Looks at every open file of every other process once.
    DevicesHeldElsewhere();

    // Whether devicePath (a link is followed) is one of those devices and no pseudo-terminal.
    bool Holds(const QString &devicePath) const;

private:
    QSet<quint64> devices_;
};
