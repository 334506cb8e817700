#pragma once
#include "reports/layout/BlockLayout.h"
#include "reports/layout/ReportDocument.h"

#include <cstdint>

struct ModelRec;

// What one run of a preview shows, and how.
struct ReportRequest {
    bool OnePage = true; // block Opcion alone; otherwise every block, block 1 first
    std::int32_t Opcion = 0;
    BlockReportOptions options;
};

// The blocks a run shows. A number the model does not hold (a preview that outlived its document)
// shows nothing.
QList<int> BlocksOfRun(const ModelRec &Model, bool OnePage, std::int32_t Opcion);

// Lays out the blocks of the run, each once, and puts them on pages.
ReportDocument RunReport(const ModelRec &Model, const ReportRequest &request, const TextMeasurer &measurer,
                         const RunStamp &stamp, const QPageLayout &layout, int printWidth);
