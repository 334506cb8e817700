#include "values/editing/CellEditorSetup.h"
#include "runtime/NumberReading.h"
#include <algorithm>
#include <cmath>

QString ListEditString(const MessageList &Items)
{
    QString list;
    if (!Items.IsAllocated())
        return list;
    for (long long i = 1; i <= Items.UBound(); ++i)
        list += QStringLiteral("|#%1;").arg(i - 1) + Items(i).Text;
    return list;
}

int TextEditLength(const QString &Address, const QString &EndAddress)
{
    // The default rounding mode sends an exact half to the even neighbour.
    const double registers = std::nearbyint(LeadingNumber(EndAddress) - LeadingNumber(Address) + 1);
    if (!(registers > 0))
        return 0;
    // The most characters a line edit takes.
    constexpr double longest = 32767;
    return static_cast<int>(std::min(2 * registers, longest));
}
