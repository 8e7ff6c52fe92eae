// Opens the plus-object editor on a copy of one plus object.
#pragma once

#include "document/Records.h"

class QWidget;

// Runs the editor modally on plus. On OK the record takes the edited name, block fills,
// points and colours and IDOK is returned; otherwise plus is left as it was (IDCANCEL).
int RunObjEditDlg(QWidget* pParent, PlusObject& plus);
