// Fuzzes the reading of a template and a document, the writing of the model read and the update
// of the document. An input is a template, then optionally a form feed and a document.
#include "model/CfxReader.h"
#include "model/DocumentWriter.h"
#include "model/OldDocumentUpdater.h"
#include <cstddef>
#include <cstdint>

namespace
{

class SilentControl : public TemplateControl
{
public:
    void FUN_Define_Timers(std::int32_t &, std::int32_t &) override {}
    void Define_DB_Analogas(std::int32_t &, std::int32_t &, bool &, std::int32_t &) override {}
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const qsizetype split = input.indexOf('\f');
    const QByteArray templateBytes = split < 0 ? input : input.left(split);
    const QByteArray documentBytes = split < 0 ? QByteArray() : input.mid(split + 1);

    SilentControl control;
    Declara_Quorvex quorvex;
    quorvex.PrepareForTemplate();
    CfxReader reader(quorvex, control);
    // Large tables are fine but slow; the limit itself is what is exercised.
    reader.SetCellLimit(20000);
    reader.ReadTemplateText(templateBytes, QStringLiteral("T.CFX"));
    reader.ReadDocumentText(documentBytes, QStringLiteral("D.QELT103"));
    try {
        reader.ReadDocumentText(DocumentText(quorvex.Model), QStringLiteral("W.QELT103"));
    } catch (const std::exception &) {
        // A list value that is no 32-bit number: the writer reports it as an error.
    }
    reader.ReadDocumentText(UpdatedDocumentText(documentBytes, QStringLiteral("QELT103")),
                            QStringLiteral("D_Updated.QELT103"));
    return 0;
}
