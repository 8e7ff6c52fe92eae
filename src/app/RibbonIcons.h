// The pictures of the ribbon's commands, painted in code so that they scale cleanly
// (coloured fills with darker outlines), and of its gallery items: the flares and the
// picture strips drawn from the decorated-text and decoration-frame presets.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QRectF>
#include <QSize>

class QPainter;

// Paints the picture of command nID into the square rc; FALSE when it has none.
bool PaintRibbonIcon(QPainter& painter, int nID, const QRectF& rc);
// The picture of command nID at nSize pixels (transparent background); null when none.
QPixmap RibbonIconPixmap(int nID, int nSize);
// The picture at the ribbon's sizes (16, 24 and 32 pixels); empty when there is none.
QIcon RibbonIcon(int nID);

// The picture of item nIndex of gallery nGalleryID (decorated texts, flares, decoration
// frames) at the gallery's item size.
QPixmap GalleryItemPixmap(int nGalleryID, int nIndex, QSize size);
