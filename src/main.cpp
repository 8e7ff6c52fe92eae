#include "app/CorvinApp.h"
#include "app/CorvinDoc.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tessaline");
    QApplication::setOrganizationName("Varnhold");
    if (!theApp.AllocDocumentArrays())
        return 1;
    CCorvinDoc::ApplyNewDocumentHeader(theApp.m_docHeader);
    QMainWindow window;
    window.setWindowTitle("Tessaline");
    window.resize(1200, 800);
    window.show();
    return app.exec();
}
