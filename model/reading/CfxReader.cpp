/*
 * Reads template and document files line by line into the model through a new key interpreter for
 * each reading. A path is resolved without regard to case and the file is read whole. Read then
 * sorts each line into comment, header or key line. Headers set the current section and, when
 * numbered, the section number that later key lines use. Key lines that cannot be split or are not
 * known are listed as passed over. Refused rows end a document reading but are only passed over in
 * a template. Any exception ends the reading with its message and line. A template reading resets
 * AlwaysBlockCount first and recounts it at the end.
 */
#include "model/reading/CfxReader.h"
#include "model/files/CaseInsensitivePath.h"
#include "model/files/FileLines.h"
#include "model/files/ReadWholeFile.h"
#include "model/reading/CfxKeyInterpreter.h"
#include "model/reading/CfxSyntax.h"
#include "model/scanning/Blanks.h"
#include "platform/MsgbStyle.h"
#include <QCoreApplication>
#include <QDir>
#include <utility>

namespace
{

QString ProgramFolder()
{
    // Native separators, so the folder in a user message appears in the platform's own form.
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
}

bool IsBlank(QStringView line)
{
    // Used only to keep blank lines out of the passed-over list; a blank line is neither
    // recognised nor passed over.
    return TrimBlanks(line).isEmpty();
}

// Why a document's row of values does not fit block n.
QString RefusalReason(KeyOutcome refused, std::int32_t n, const ModelRec &model)
{
    // Only the two refusal outcomes reach this function, so anything that is not RowBeyondBlock is
    // worded as too many values. The row count shown is read from the model's block n.
    if (refused == KeyOutcome::RowBeyondBlock)
        return QStringLiteral("A row of block %1 lies beyond the block's last row, %2")
            .arg(n)
            .arg(model.Fields(n).Rows);
    return QStringLiteral("A row of block %1 has more values than the block has columns").arg(n);
}

} // namespace

CfxReader::CfxReader(Declara_Quorvex &model, TemplateControl &templateControl)
    : quorvex(model), control(templateControl)
{
}

ReadResult CfxReader::PRO_Leer_INIFIle(const QString &Path)
{
    // Reset before the file is looked for, so a missing template leaves the count at 0: the
    // recount is skipped in that case.
    quorvex.AlwaysBlockCount = 0;
    // Template readings pass refused rows over rather than stopping at them.
    ReadResult result = ReadFile(Path, false);
    if (result.outcome == ReadResult::Outcome::FileMissing) {
        result.reason = QStringLiteral("The CFX file (") + Path + QStringLiteral(") was not found in: \r\n") +
                        ProgramFolder();
        result.messageStyle = MsgbStyle::Critical;
    } else {
        // The count also runs after a reading that ended early or recognised nothing, so polling
        // blocks read before a failing line are still counted.
        CountAlwaysBlocks();
    }
    return result;
}

ReadResult CfxReader::PRO_Leer_DefaultFIle(const QString &Path)
{
    // A document stops at its first refused row, and this reading does not change
    // AlwaysBlockCount.
    ReadResult result = ReadFile(Path, true);
    if (result.outcome == ReadResult::Outcome::FileMissing) {
        // The message names the program folder, not the document, as users know it.
        result.reason = QStringLiteral("The default file was not found in: \r\n") + ProgramFolder();
        result.messageStyle = MsgbStyle::Information;
    }
    return result;
}

ReadResult CfxReader::ReadTemplateText(const QByteArray &bytes, const QString &file)
{
    // Unlike the file reading, there is no missing-file case here, so the recount always runs.
    quorvex.AlwaysBlockCount = 0;
    ReadResult result = Read(bytes, file, false);
    CountAlwaysBlocks();
    return result;
}

ReadResult CfxReader::ReadDocumentText(const QByteArray &bytes, const QString &file)
{
    return Read(bytes, file, true);
}

// When no match is found, the result keeps the path as given. A read error gives EndedEarly with
// the path that was found and the read error as reason, and its line is left at the default.
ReadResult CfxReader::ReadFile(const QString &path, bool stopAtRefusal)
{
    const QString found = FindFileIgnoringCase(path);
    if (found.isEmpty()) {
        ReadResult missing;
        missing.outcome = ReadResult::Outcome::FileMissing;
        missing.file = path;
        return missing;
    }
    QByteArray bytes;
    const QString error = ReadWholeFile(found, bytes);
    if (!error.isEmpty()) {
        ReadResult unreadable;
        unreadable.outcome = ReadResult::Outcome::EndedEarly;
        unreadable.file = found;
        unreadable.reason = error;
        return unreadable;
    }
    return Read(std::move(bytes), found, stopAtRefusal);
}

ReadResult CfxReader::Read(QByteArray bytes, const QString &file, bool stopAtRefusal)
{
    ReadResult result;
    result.file = file;
    FileLines lines(std::move(bytes));
    // A new interpreter for each reading means each file starts with a fresh cell budget and
    // search index. With the section starting as Unknown, key lines before the first header are
    // passed over.
    CfxKeyInterpreter interpreter(quorvex, control, cellLimit);
    CfxSection section = CfxSection::Unknown;
    // The number carries over headers that have none: a [HARDWARE] section after [FIELD_3_COLUMNS]
    // still has 3.
    std::int32_t sectionNumber = 0;
    KeyLine keyLine;
    QStringView line;
    int lineNumber = 0;
    // Headers of known sections and key lines of known keys, also those refused.
    int recognised = 0;
    // lineNumber is raised before a line is handled, so the line recorded here is the 1-based
    // number of the line that ended the reading.
    const auto endAt = [&](const QString &reason) {
        result.outcome = ReadResult::Outcome::EndedEarly;
        result.line = lineNumber;
        result.reason = reason;
    };
    while (lines.Next(line)) {
        ++lineNumber;
        try {
            switch (KindOfLine(line)) {
            case CfxLineKind::Comment:
                break;
            case CfxLineKind::Header: {
                const SectionHeader header = ParseSectionHeader(line);
                // An unknown header sets the section to Unknown, so its key lines are passed over
                // until the next known header appears.
                section = SectionFromName(header.name);
                if (section != CfxSection::Unknown)
                    ++recognised;
                if (header.numbered)
                    sectionNumber = header.number;
                break;
            }
            case CfxLineKind::Key: {
                // Split fails for a line without "=" or one that starts with "=".
                if (!SplitKeyLine(line, keyLine)) {
                    if (!IsBlank(line))
                        result.passedOver.append(lineNumber);
                    break;
                }
                const KeyOutcome outcome =
                    interpreter.Apply(section, keyLine.key, keyLine.value, sectionNumber);
                // Refused rows are counted as recognised, so a file made only of refused rows is
                // not reported as NothingRecognised.
                if (outcome != KeyOutcome::Unknown)
                    ++recognised;
                switch (outcome) {
                case KeyOutcome::Applied:
                    break;
                case KeyOutcome::Unknown:
                    result.passedOver.append(lineNumber);
                    break;
                case KeyOutcome::TooManyValues:
                case KeyOutcome::RowBeyondBlock:
                    if (stopAtRefusal) {
                        // The reading ends at the first refused row; the rows applied before it
                        // stay in the model.
                        endAt(RefusalReason(outcome, sectionNumber, quorvex.Model));
                        return result;
                    }
                    result.passedOver.append(lineNumber);
                    break;
                }
                break;
            }
            }
        } catch (const std::exception &error) {
            // An exception from any line ends the reading; what earlier lines applied to the model
            // is kept.
            endAt(QString::fromStdString(error.what()));
            return result;
        } catch (...) {
            endAt(QStringLiteral("Unknown error"));
            return result;
        }
    }
    // Only reached when no line ended the reading, so a file of nothing but comments, blanks and
    // unknown lines is reported here.
    if (recognised == 0) {
        result.outcome = ReadResult::Outcome::NothingRecognised;
        result.reason =
            QStringLiteral("Quorvex recognises no line of this file (is it empty, saved as UTF-16, "
                           "or no text file at all?)");
    }
    return result;
}

void CfxReader::CountAlwaysBlocks()
{
    // The blocks grow with their count, so the array holds elements 0 to HoldingBlockCount.
    std::int32_t count = 0;
    // An array that was never allocated gives -1, so the loop is skipped and the count becomes 0.
    const long long last = quorvex.HoldingBlocks.IsAllocated() ? quorvex.HoldingBlocks.UBound() : -1;
    for (long long i = 0; i <= last; ++i) {
        // The comparison is exact, but HardwareKeys stores modes trimmed and upper-cased, so
        // "always" in the file is counted.
        if (quorvex.HoldingBlocks(i).Mode == QLatin1String("ALWAYS"))
            ++count;
    }
    quorvex.AlwaysBlockCount = count;
}
