// The commands of the decorated-text popup as changes of the selected decorated texts:
// actual size, no slant, no bend, no layout changes, the outer margins none, half or
// full, the margin link, and the picture written for saving as an image file. The view
// asks first whether the main selection would change (no undo snapshot otherwise), takes
// the snapshot, applies and redraws.
#pragma once

#include "document/DocTables.h"

#include <QByteArray>
#include <QString>

enum DecoTextCommand : int {
    DECO_ACTUAL_SIZE,  // half sizes from the picture's own pixel size; not rebuilt
    DECO_NO_SLANT,     // anParam[25] = 0
    DECO_NO_BEND,      // anParam[26] = 0
    DECO_NO_LAYOUT,    // dAngle, spacing, letter and symmetry angles, slant and bend 0
    DECO_NO_MARGINS,   // the four outer margins 0
    DECO_HALF_MARGINS, // the four outer margins 100
    DECO_FULL_MARGINS, // the four outer margins 200
};

// Whether the command would change the main selection: a decorated text without the
// value the command sets. FALSE without a main selection, for another kind of object,
// and for the actual size of a text without a picture that gives a size.
bool DecoTextCommandChangesMain(const CDocTables& doc, DecoTextCommand cmd);

// The command on every selected decorated text it changes (each outer margin compared on
// its own; texts without a usable picture keep their size); each changed text but for the
// actual size is built again. The number of texts changed.
int ApplyDecoTextCommand(CDocTables& doc, DecoTextCommand cmd);

// "Last" "WakuRendo": 1 when it was 0, else 0. The new value.
int ToggleMarginLink();

// The file name offered for a decorated text's picture: its first 40 bytes of text (a
// double-byte character is not split), with each line break, "/" and control character
// made "_", so that the name never names another folder.
QString DecoTextImageName(const ObjectRecord& o);

// Builds decorated text n again (its size kept) and writes its picture as "tmp.bmp" into
// the work folder.
// The path; empty when the build or the write fails (a failed write says so, message
// 30025 with the path).
QString WriteDecoTextPicture(CDocTables& doc, int n);
