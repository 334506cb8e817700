/*
 * Applies the keys of the hardware, not-downloadable, port and colour sections to the model and
 * the template control. Each section matches a key against its own rule table through FindKey,
 * which gives an enum to switch on or, for colours, a member of the model to set. The download
 * ranges, not-downloadable addresses and polling blocks are lists that grow by one element for
 * each line. Register ranges are checked before they are stored. Sizing the register store spends
 * from the budget shared with the block keys for the whole reading.
 */
#include "model/reading/HardwareKeys.h"
#include "model/reading/KeyTable.h"
#include "model/reading/ReadOutcomes.h"
#include "model/reading/ReaderLimits.h"
#include "model/scanning/Blanks.h"
#include "runtime/TextToNumber.h"
#include "runtime/WholeNumber.h"
#include <limits>

namespace
{

// A count held in 16 bits that one more line would take past its range.
void CountOneMore(std::int16_t &count, const char *what)
{
    // The refusal comes before the increment, so a count at 32767 is never taken past its range.
    if (count == std::numeric_limits<std::int16_t>::max())
        throw LineRefused(QStringLiteral("Too many %1").arg(QLatin1String(what)));
    ++count;
}

// A polling block the control could never read in one request: it would refuse to send it, and
// the tool would take that for lost communication for as long as it polls.
void RefuseUnreadable(const HoldingBlockRec &block)
{
    // With 1LL first the sum is done in long long, so extreme register numbers cannot overflow.
    // For example, 10 to 9 gives 0 registers and is refused, while 10 to 10 gives 1.
    const long long registers = 1LL + block.EndReg - block.StartReg;
    const QString range = QStringLiteral("%1-%2").arg(block.StartReg).arg(block.EndReg);
    if (registers < 1)
        throw LineRefused(QStringLiteral("The polling block %1 ends before it starts").arg(range));
    if (registers > MaxRegistersPolled)
        throw LineRefused(QStringLiteral("The polling block %1 spans more than the %2 registers the control "
                                         "reads at a time")
                              .arg(range)
                              .arg(MaxRegistersPolled));
}

// A download range the control could never write in one request.
void RefuseUnwritable(const QString &start, const QString &end)
{
    // Both ends are converted to doubles, so a range of 100 to 149 counts 50 registers against the
    // limit.
    const double first = TextToNumber(start);
    const double last = TextToNumber(end);
    if (last < first)
        throw LineRefused(QStringLiteral("The download range %1-%2 ends before it starts").arg(start, end));
    if (last - first + 1 > MaxRegistersDownloaded)
        throw LineRefused(QStringLiteral("The download range %1-%2 spans more than the %3 registers the "
                                         "control writes at a time")
                              .arg(start, end)
                              .arg(MaxRegistersDownloaded));
}

enum class HardwareKey { Controller, NumericRange, MessageListRange, TextRange };
constexpr std::array HardwareKeyRules{
    Rule("CONTROLLER", HardwareKey::Controller),
    Rule("DOWNLOAD_#_MULTIPLEREGISTERBLOCKNUMERIC", HardwareKey::NumericRange),
    Rule("DOWNLOAD_#_MULTIPLEREGISTERBLOCKMESSAGELIST", HardwareKey::MessageListRange),
    Rule("DOWNLOAD_#_MULTIPLEREGISTERBLOCKASCII", HardwareKey::TextRange),
};

enum class PortKey { RequestTime, TimeOut, Registers, HoldingBlock, HoldingRequest, WithoutEffect };
constexpr std::array PortKeyRules{
    Rule("COMMUNICATIONS_#_REQUEST", PortKey::RequestTime),
    Rule("COMMUNICATIONS_#_OUT", PortKey::TimeOut),
    Rule("HOLDINGREGISTERS", PortKey::Registers),
    Rule("HOLDINGREGISTERSBLOCK_#", PortKey::HoldingBlock),
    Rule("HOLDINGREQUESTBLOCK_#", PortKey::HoldingRequest),
    Rule("PORT", PortKey::WithoutEffect),
    Rule("SETTINGS", PortKey::WithoutEffect),
    Rule("RTU", PortKey::WithoutEffect),
    Rule("RETRIES", PortKey::WithoutEffect),
    Rule("COMMUNICATIONS_#_SIZE", PortKey::WithoutEffect),
};

constexpr KeyPattern NotDownloadableKey("ADDRESS_#");

// The colour names by their keys; the exception pair is accepted and has no effect.
constexpr std::array ColourKeyRules{
    Rule("TXT_#_MODIFIABLEVALUES", &Declara_Quorvex::TXT_MODIFIABLEVALUES),
    Rule("TXT_#_EXCEPTIONCOMM", static_cast<QString Declara_Quorvex::*>(nullptr)),
    Rule("TXT_#_WRITTINGCOMM", &Declara_Quorvex::TXT_WRITTINGCOMM),
    Rule("TXT_#_ERRORWRITTINGCOMM", &Declara_Quorvex::TXT_ERRORWRITTINGCOMM),
    Rule("TXT_#_NORMAL", &Declara_Quorvex::TXT_NORMAL),
    Rule("BCKGRND_#_MODIFIABLEVALUES", &Declara_Quorvex::BCKGRND_MODIFIABLEVALUES),
    Rule("BCKGRND_#_EXCEPTIONCOMM", static_cast<QString Declara_Quorvex::*>(nullptr)),
    Rule("BCKGRND_#_WRITTINGCOMM", &Declara_Quorvex::BCKGRND_WRITTINGCOMM),
    Rule("BCKGRND_#_ERRORWRITTINGCOMM", &Declara_Quorvex::BCKGRND_ERRORWRITTINGCOMM),
    Rule("BCKGRND_#_NORMAL", &Declara_Quorvex::BCKGRND_NORMAL),
};

} // namespace

HardwareKeys::HardwareKeys(Declara_Quorvex &model, TemplateControl &templateControl,
                           AllocationBudget &readingBudget)
    : quorvex(model), control(templateControl), budget(readingBudget)
{
}

KeyOutcome HardwareKeys::Hardware(const NumberedKey &key, const QString &v)
{
    const std::optional<HardwareKey> found = FindKey(key, HardwareKeyRules);
    if (!found)
        return KeyOutcome::Unknown;
    switch (*found) {
    case HardwareKey::Controller:
        // The controller name is stored trimmed and upper-cased.
        quorvex.Model.Controller = TrimBlanks(v).toUpper();
        break;
    case HardwareKey::NumericRange:
        AddDownloadRange(v, 0);
        break;
    case HardwareKey::MessageListRange:
        AddDownloadRange(v, 1);
        break;
    case HardwareKey::TextRange:
        AddDownloadRange(v, 2);
        break;
    }
    return KeyOutcome::Applied;
}

void HardwareKeys::AddDownloadRange(const QString &v, std::int16_t blockType)
{
    const qsizetype dash = v.indexOf(QLatin1Char('-'));
    // A value without "-" is dropped without an error, and the line still counts as applied.
    if (dash < 0)
        return;
    // Stored files rely on it: the end is cut to as many characters as the start has.
    const QString start = v.left(dash);
    // For example, "100-1999" gives the start "100" and the end "199".
    const QString end = v.mid(dash + 1, start.size());
    RefuseUnwritable(start, end);
    CheckedArray<DownloadBlockRec> &ranges = quorvex.DownloadBlocks;
    const long long last = ranges.UBound();
    // The element at UBound is filled and then one more is added, so after each call the last
    // element is an unused one.
    ranges(last) = DownloadBlockRec{start, end, blockType};
    ranges.RedimPreserve(last + 1);
}

KeyOutcome HardwareKeys::AddressNotDownloadable(const NumberedKey &key, const QString &v)
{
    if (!key.Is(NotDownloadableKey))
        return KeyOutcome::Unknown;
    // The count is raised before the array is resized and written, so the first address goes to
    // index 1 and element 0 is not used by this function.
    CountOneMore(quorvex.NotDownloadableCount, "addresses that are not downloaded");
    quorvex.NotDownloadable.RedimPreserve(quorvex.NotDownloadableCount);
    quorvex.NotDownloadable(quorvex.NotDownloadableCount) = v;
    return KeyOutcome::Applied;
}

KeyOutcome HardwareKeys::PortConfiguration(const NumberedKey &key, std::int32_t k, const QString &v)
{
    const std::optional<PortKey> found = FindKey(key, PortKeyRules);
    if (!found)
        return KeyOutcome::Unknown;
    switch (*found) {
    case PortKey::RequestTime:
        quorvex.RequestTime = ToInt32(TextToNumber(v));
        // Either timer key sets both timers again, using the other key's current value.
        control.FUN_Define_Timers(quorvex.RequestTime, quorvex.RequestTimeOut);
        break;
    case PortKey::TimeOut:
        quorvex.RequestTimeOut = ToInt32(TextToNumber(v));
        control.FUN_Define_Timers(quorvex.RequestTime, quorvex.RequestTimeOut);
        break;
    case PortKey::Registers:
        SizeRegisterStore(v);
        break;
    case PortKey::HoldingBlock:
        AddHoldingBlock(v);
        break;
    case PortKey::HoldingRequest:
        // Only blocks already counted exist: a request line before its block line ends the reading.
        if (k > quorvex.HoldingBlockCount)
            throw SubscriptOutOfRange(k, 0, quorvex.HoldingBlockCount);
        // Trimming and upper-casing the mode here is what lets CountAlwaysBlocks find "ALWAYS"
        // with an exact comparison.
        quorvex.HoldingBlocks(k).Mode = TrimBlanks(v).toUpper();
        break;
    case PortKey::WithoutEffect:
        break;
    }
    return KeyOutcome::Applied;
}

void HardwareKeys::SizeRegisterStore(const QString &v)
{
    const double registers = TextToNumber(v);
    // The range is checked on the double before the conversion to 32 bits.
    if (registers < 0 || registers > MaxHoldingRegisters)
        throw LineRefused(QStringLiteral("HOLDINGREGISTERS must lie in 0 to %1").arg(MaxHoldingRegisters));
    const std::int32_t count = ToInt32(registers);
    budget.Spend(count + 3LL); // the control keeps registers 0 to count + 2
    control.Define_DB_Analogas(1, count, true, 1);
}

void HardwareKeys::AddHoldingBlock(const QString &v)
{
    const qsizetype dash = v.indexOf(QLatin1Char('-'));
    // Without a range the block stays empty: registers 0 to 0 and no mode.
    HoldingBlockRec block;
    if (dash >= 0) {
        block.StartReg = ToInt32(TextToNumber(v.left(dash + 1)));
        block.EndReg = ToInt32(TextToNumber(v.mid(dash + 1)));
        // A block with a range starts with the mode NONE, so it counts as ALWAYS only after a
        // request line sets that mode.
        block.Mode = QStringLiteral("NONE");
        // A refused block throws before it is counted, so the count and the array stay as they
        // were.
        RefuseUnreadable(block);
    }
    // Indexing works as for not-downloadable addresses: the first block goes to index 1.
    CountOneMore(quorvex.HoldingBlockCount, "polling blocks");
    quorvex.HoldingBlocks.RedimPreserve(quorvex.HoldingBlockCount);
    quorvex.HoldingBlocks(quorvex.HoldingBlockCount) = block;
}

KeyOutcome HardwareKeys::Colors(const NumberedKey &key, const QString &v)
{
    const std::optional<QString Declara_Quorvex::*> found = FindKey(key, ColourKeyRules);
    if (!found)
        return KeyOutcome::Unknown;
    // The two exception-colour rules hold a null member, so their lines are accepted and nothing
    // is set.
    if (*found != nullptr)
        quorvex.**found = v;
    return KeyOutcome::Applied;
}
