/*
 * Runs the event loop between InitInstance and ExitInstance; a failed InitInstance still gets
 * ExitInstance, with exit code 1.
 */
#include "app/CorvinApp.h"
#include "platform/DecodingProcess.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    StartDecodingProcesses();
    if (!theApp.InitInstance(QApplication::arguments())) {
        theApp.ExitInstance();
        return 1;
    }
    QApplication::exec();
    return theApp.ExitInstance();
}
