#pragma once
#include <QIcon>

// The picture of the preview's page-setup tool: a framed list of four rows, each a small square
// followed by a coloured bar.
QIcon SetupToolIcon();
