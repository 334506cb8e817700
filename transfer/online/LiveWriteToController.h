#pragma once
#include "transfer/online/LiveCellWrite.h"
#include "transfer/online/LiveTextBlockWrite.h"
#include "values/editing/LiveWrite.h"

// The commits' live write: a register by LiveCellWrite, a text range by LiveTextBlockWrite.
class LiveWriteToController : public LiveWrite
{
public:
    // As LiveCellWrite's.
    LiveWriteToController(Declara_Quorvex &Declara, _Varbex &Varbex, const RegisterSource &store,
                          SettingsGridView &grid, StatusLine &status, bool &Forcing, bool &waiting);

    LiveWriteOutcome WriteCellValue(const CellWrite &write) override;
    LiveWriteOutcome WriteTextBlock(const QString &text, std::int16_t Field, std::int32_t Row,
                                    std::int32_t Col) override;

private:
    LiveCellWrite cell_;
    LiveTextBlockWrite textBlock_;
};
