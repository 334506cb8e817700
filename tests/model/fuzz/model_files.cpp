// Fuzzes the reading of a template and a document, the writing of the model read and the update
// of the document. An input is a template, then optionally a form feed and a document.
#include "FuzzInput.h"
#include "model/reading/CfxReader.h"
#include "model/writing/DocumentWriter.h"
#include "model/writing/OldDocumentUpdater.h"
#include <cstddef>
#include <cstdint>
#include <exception>

namespace
{

class SilentControl : public TemplateControl
{
public:
    void FUN_Define_Timers(std::int32_t, std::int32_t) override {}
    void Define_DB_Analogas(std::int32_t, std::int32_t, bool, std::int32_t) override {}
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto [templateBytes, documentBytes] = SplitFuzzInput(data, size);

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
