/*
 * Loads the record before OnInitDialog runs, then shows the dialog and stores back only on
 * acceptance.
 */
#include "plus/ObjEditRun.h"

#include "platform/MessageBox.h"
#include "plus/ObjEditDlg.h"

int RunObjEditDlg(QWidget* pParent, PlusObject& plus)
{
    CObjEditDlg dlg(pParent);
    dlg.LoadFromPlusObject(plus);
    if (!dlg.OnInitDialog())
        return IDCANCEL;
    if (dlg.exec() != QDialog::Accepted)
        return IDCANCEL;
    dlg.StoreToPlusObject(plus);
    return IDOK;
}
