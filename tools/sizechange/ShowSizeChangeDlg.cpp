// Opens the plus-object editor's scale dialog on its own, for looking at it under a
// virtual X server; prints the ratios when it is accepted.
#include "plus/SizeChangeDlg.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    CSizeChangeDlg dlg;
    if (dlg.exec() != QDialog::Accepted) {
        std::printf("cancelled\n");
        return 1;
    }
    std::printf("%g %g\n", double(dlg.m_fRatioH), double(dlg.m_fRatioV));
    return 0;
}
