// The memory the decoded pictures of a document take, for its picture budget.
#pragma once

#include "document/DocTables.h"

// Each picture the objects in use refer to, once however many objects share it.
qint64 DocumentPictureBytes(const CDocTables& doc);
