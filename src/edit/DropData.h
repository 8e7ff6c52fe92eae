// What a drag brings onto the canvas, read from its mime data, and what the canvas makes
// of it: a link to a web image (moved, in the drag's own terms, though the source is
// never told so), local files and bitmaps (copied), the marker of an insert button
// dragged from the ribbon (copied; the ribbon inserts once its drag ends) and plain text
// (shown as movable, but nothing is inserted).
#pragma once

#include <QByteArray>
#include <QStringList>
#include <Qt>

class QMimeData;

// The mime type the ribbon's insert buttons put into their drags.
constexpr const char* INSERT_TOOL_MARKER = "application/x-tessaline-insert-tool";

struct DropContent {
    QByteArray link;    // an http or https address (text/x-moz-url or text/uri-list)
    QStringList files;  // local files and folders, whole paths in the order given
    bool bImage = false;
    bool bText = false;
    bool bInsertTool = false;
};

DropContent ReadDropContent(const QMimeData* pData);

// The drop action the pointer shows over the canvas: move for a link or text, copy for
// files among which is an image, a bitmap or the ribbon's marker, none for anything else
// (files with no image among them included).
Qt::DropAction DropActionFor(const DropContent& content);

// The dropped files that are images (GetImageFormat names a type; folders are skipped),
// in order; only the first of them when the drop lands on an image node, which it then
// replaces.
QStringList ImageFilesOfDrop(const QStringList& paths, bool bOnImageNode);
