// The memory the pictures of a document take (decoded images and their streams), for its
// picture budget.
#pragma once

#include "document/DocTables.h"

#include <memory>

// What the picture takes in the document's budget, counted so that a document the editor
// saves with it opens again: its stream, and the larger of its image and the image its
// stream claims (a document read takes the claim before it decodes). A picture kept
// without an image counts its stream and its claim.
qint64 StoredPictureBytes(const std::shared_ptr<Picture>& picture);
// Tells StoredPictureBytes what the picture's stream claimed (ClaimedDecodedBytes) when
// the route that decoded it made the claim: the stream is then never asked again, by an
// undo step or an insertion, while the picture is held.
void RememberStreamClaim(const std::shared_ptr<Picture>& picture, qint64 nClaimed);

// Each picture the objects in use refer to, once however many objects share it; without
// the picture of object nReplaced (about to be replaced) unless another object shows it.
qint64 DocumentPictureBytes(const CDocTables& doc, int nReplaced = -1);
