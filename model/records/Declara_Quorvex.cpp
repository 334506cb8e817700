#include "model/records/Declara_Quorvex.h"
#include "model/reading/ReaderLimits.h"

void Declara_Quorvex::ResetDocument()
{
    Model.Fields.Redim(0);
    Model.ConfigColumns.Redim(0);
    NotDownloadable.Redim(0);
    NotDownloadableCount = 0;
    Model.FieldCount = 0;
    Model.ConfigColumnCount = 0;
    Model.NumericRows = false;
    Model.Controller.clear();
}

void Declara_Quorvex::PrepareForTemplate()
{
    ResetDocument();
    DownloadBlocks.Redim(0);
    CurrentField = 0;
    Model.Fields.Redim(MaxBlockNumber);
    // Element 0 stays so that a HOLDINGREQUESTBLOCK_0 line and the count of "ALWAYS" blocks find it.
    HoldingBlocks.Redim(0);
    HoldingBlockCount = 0;
}
