// The memory the pictures of a document take (decoded images and their streams), for its
// picture budget.
#pragma once

#include "document/DocTables.h"

// Each picture the objects in use refer to, once however many objects share it.
qint64 DocumentPictureBytes(const CDocTables& doc);
