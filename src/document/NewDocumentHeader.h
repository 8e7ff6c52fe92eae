// The header values a new document starts with. The document sets them all when it
// renews its tables; the view sets its own part again when it resets itself for the
// new document, and puts the zoom console back to its home on command.
#pragma once

#include "document/Records.h"

// Every header value of a new document: no objects, nothing selected, the view values
// below, a 1000 x 500 white canvas with its frame colour, the background gradation
// stops, no gradation pattern and no grid, background kind 1. The reserved words are
// left as held.
void SetNewDocumentHeader(DocHeader& header);

// The view's part of a new document's header: zoom 100%, scrolled to the top left,
// the zoom console at its home and shown always.
void SetNewDocumentViewValues(DocHeader& header);

// The zoom console's home: centred on (79, 79).
void MoveZoomConsoleHome(DocHeader& header);
