// The default printer as start-up leaves it for printing: the one printer object and
// the paper code and orientation of its settings. Where the machine has no printer
// configured, the printer writes PDF files instead.
#pragma once

#include <QPrinter>
#include <cstdint>
#include <memory>

struct PrinterSetup {
    std::unique_ptr<QPrinter> pPrinter;
    int16_t dmPaperSize = 0;    // paper code as the settings hold it (9 = A4), not checked
    int16_t dmOrientation = 1;  // 1 portrait, 2 landscape
    bool bPdfPrinter = false;   // no printer configured: output goes to a PDF file
};
