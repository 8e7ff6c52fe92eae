#include "plus/ObjEditRun.h"

#include "platform/MessageBox.h"

int RunObjEditDlg(QWidget*, PlusObject&)
{
    return IDCANCEL;
}
