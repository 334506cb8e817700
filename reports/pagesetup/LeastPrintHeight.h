#pragma once

// The least height, twips, that the top and bottom margins leave a page: its header and footer,
// and a block's heading with its first line at the largest font size the tool offers.
double LeastPrintHeight();
