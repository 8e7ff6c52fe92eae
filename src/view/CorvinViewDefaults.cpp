// Storing the main selection's look as the default for new objects (edit/StoreDefaults.h).
#include "view/CorvinView.h"

#include "document/DocTables.h"
#include "edit/StoreDefaults.h"

void CCorvinView::StoreObjectDefaults()
{
    ::StoreObjectDefaults(Doc(), this);
}

void CCorvinView::StoreTextDefaults()
{
    ::StoreTextDefaults(Doc(), this);
}
