// The memory the pictures of a document take (decoded images and their streams), for its
// picture budget.
#pragma once

#include "document/DocTables.h"

#include <QString>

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

// What a message calls object n's picture by: a decorated text by its text
// (装飾文字「…」), any other object by its place among the document's objects.
QString PictureObjectName(const CDocTables& doc, int n);

// What the user can make smaller so that object n's picture fits: over the budget
// (bBudget) or, else, past the longest stream of one picture.
QString SmallerPictureAdvice(const CDocTables& doc, int n, bool bBudget);

// Why the document, with the picture in object nReplaced's place (-1: a new object),
// could not be opened again, measured as a document is read: its stream longer than
// any one picture's may be, or the document's pictures, decoded, past the picture
// budget; the cause in numbers, empty when the document would open. *pbBudget tells
// which.
QString PictureFitCause(const CDocTables& doc, const std::shared_ptr<Picture>& picture, int nReplaced,
                        bool* pbBudget = nullptr);

// The same for the document as it is, as a save writes it: the first object whose
// picture would be refused on its own, or, over the budget, the one with the largest
// picture, named, the cause and what to make smaller, one a line; empty when the
// document would open.
QString UnopenablePicturesCause(const CDocTables& doc);
