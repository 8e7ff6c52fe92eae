// Decorated texts made in the document tables without a view: a record of a gallery
// preset (or the plain defaults) at a centre, its text and its picture.
#pragma once

#include "DocumentTest.h"

#include "app/CorvinApp.h"
#include "decotext/3DText.h"
#include "platform/Sjis.h"

#include <QString>

using DecoTextTest = DocumentTest;

inline ObjectRecord& DecoRec(int n)
{
    return theApp.m_pObjects[n];
}

inline ObjectWork& DecoWork(int n)
{
    return theApp.m_pObjectWork[n];
}

inline void SetDecoText(int n, const QString& text)
{
    Sjis::CopyToField(DecoRec(n).szText, sizeof DecoRec(n).szText, Sjis::FromUnicode(text));
}

// Appends a decorated text of the preset (-1: the common defaults, style 1) at
// (500, 250), with the text when one is given; its index. No picture is built.
inline int AddDecoText(int nPreset, const QString& text = QString())
{
    const int n = theApp.m_docHeader.nObjectCount++;
    MakeBlankRecord(DecoRec(n), OBJ_TEXT, n + 1);
    DecoText().ApplyPreset(n, nPreset);
    DecoRec(n).xCenter = 500;
    DecoRec(n).yCenter = 250;
    if (!text.isNull())
        SetDecoText(n, text);
    return n;
}

// The picture of object n, null when it has none.
inline QImage PictureOf(int n)
{
    const Picture* picture = theApp.GetPicture(DecoRec(n).pPicture);
    return picture ? picture->Image().convertToFormat(QImage::Format_RGB32) : QImage();
}

// Pixels of the image that are not the white key.
inline int InkPixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
    return n;
}
