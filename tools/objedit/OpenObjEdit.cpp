// Opens the plus-object editor on its own, for looking at it in the real window:
//   cmake --build build --target open_objedit
//   build/tools/open_objedit C03        a built-in template, by its code
//   build/tools/open_objedit blocks30   thirty filled blocks, the last one selected
// The editor runs as the library dialog runs it; the result is printed when it closes.
#include "app/CorvinApp.h"
#include "platform/MessageBox.h"
#include "platform/Sjis.h"
#include "plus/ObjEditDlg.h"
#include "plus/PlusTemplates.h"

#include <QApplication>
#include <cstdio>
#include <cstring>

namespace {

// Thirty small blocks in five rows, each filled with a palette entry (every seventh one
// unfilled).
void MakeThirtyBlocks(CObjEditDlg& dlg)
{
    const COLORREF palette[7] = {RGB(255, 0, 0),   RGB(255, 128, 0), RGB(255, 255, 0), RGB(0, 160, 0),
                                 RGB(0, 128, 255), RGB(0, 0, 160),   RGB(160, 0, 160)};
    std::memcpy(dlg.m_crPalette, palette, sizeof palette);
    for (int k = 0; k < 30; ++k) {
        const int x = 40 + (k % 6) * 160;
        const int y = 20 + (k / 6) * 190;
        // A teardrop of one segment: 6 points, so thirty take 180 of the 240.
        const POINT block[6] = {{x, y}, {x + 150, y - 10}, {x + 60, y + 200}, {x, y}, {x, y}, {x, y}};
        std::memcpy(dlg.m_ptPoints + dlg.m_nPoints, block, sizeof block);
        dlg.m_nPoints += 6;
        dlg.m_anBlockPalette[k] = k % 7 == 6 ? 0 : k % 7 + 1;
    }
    dlg.m_strName = QStringLiteral("blocks30");
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s C03|blocks30\n", argv[0]);
        return 2;
    }
    if (!theApp.AllocDocumentArrays())
        return 1;
    CObjEditDlg dlg;
    const QString what = QString::fromLocal8Bit(argv[1]);
    if (what == QStringLiteral("blocks30")) {
        MakeThirtyBlocks(dlg);
    } else {
        theApp.m_docHeader.nPlusObjectCount = 0;
        LoadBuiltInPlusObjects(nullptr);
        const int n = FindPlusCode(what);
        if (n < 0 || n >= theApp.m_docHeader.nPlusObjectCount) {
            std::fprintf(stderr, "no template %s\n", argv[1]);
            return 2;
        }
        dlg.LoadFromPlusObject(theApp.m_pPlusObjects[n]);
    }
    if (!dlg.OnInitDialog())
        return 1;
    if (what == QStringLiteral("blocks30")) {
        // The last block selected, as a click on it leaves it.
        const int k = dlg.CountBlocks() - 1;
        POINT pts[MAX_PLUS_POINTS];
        int start = 0;
        const int n = dlg.GetBlockPoints(k, pts, &start);
        dlg.ClearSelection();
        for (int i = start; i < start + n; ++i)
            dlg.m_abSelected[i] = TRUE;
        dlg.m_nMainPoint = start;
        dlg.m_nSelBlock = k;
        dlg.UpdateSelectionInfo();
    }
    const int result = dlg.exec();
    std::printf("%s: %d points, %d blocks\n", result == QDialog::Accepted ? "saved" : "cancelled",
                dlg.m_nPoints, dlg.CountBlocks());
    theApp.FreeDocumentArrays();
    return 0;
}
