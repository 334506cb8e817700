#pragma once
#include "values/grid/SettingsGridView.h"

class FlexGrid;
struct Declara_Quorvex;

// The settings grid's view over the main window's two grids: FLX_Settings itself, and
// FLX_Configuration, whose current row is the block shown. The colours are the document's colour
// names as they stand at each cell's colouring.
class SettingsGridOnFlexGrid : public SettingsGridView
{
public:
    SettingsGridOnFlexGrid(FlexGrid &FLX_Settings, const FlexGrid &FLX_Configuration,
                           const Declara_Quorvex &Declara);

    int BlockShown() const override;
    int Rows() const override;
    int Cols() const override;
    int FixedRows() const override;
    void SetRows(int rows) override;
    void SetCols(int cols) override;
    QString Text(int row, int col) const override;
    void SetText(int row, int col, const QString &text) override;
    void SetColour(int row, int col, CellColour kind) override;
    int RowHeight(int row) const override;
    void SetRowHeight(int row, int twips) override;
    void SetFontSize(double points) override;
    void Refresh() override;
    void SetComboList(const QString &entries) override;
    void SetEditMaxLength(int length) override;
    QString ComboData() const override;
    void SetTakesInput(bool takes) override;
    void Reselect(int col) override;

private:
    FlexGrid &FLX_Settings_;
    const FlexGrid &FLX_Configuration_;
    const Declara_Quorvex &Declara_;
};
