// Decorated texts made in the document tables without a view: a record of a gallery
// preset (or the plain defaults) at a centre, its text and its picture.
#pragma once

#include "DocumentTest.h"

#include "decotext/3DText.h"
#include "document/DocTables.h"
#include "platform/Sjis.h"

#include <QString>

class DecoTextTest : public DocumentTest {
protected:
    // Appends a decorated text of the preset (-1: the common defaults, style 1) at
    // (500, 250) with the text; its index. No picture is built.
    static int AddDecoText(int nPreset, const QString& text = QString())
    {
        const int n = AppendObject();
        MakeBlankRecord(Rec(n), OBJ_TEXT, n + 1);
        DecoText().ApplyPreset(n, nPreset);
        Rec(n).xCenter = 500;
        Rec(n).yCenter = 250;
        if (!text.isNull())
            SetText(n, text);
        return n;
    }
    static void SetText(int n, const QString& text)
    {
        Sjis::CopyToField(Rec(n).szText, sizeof Rec(n).szText, Sjis::FromUnicode(text));
    }
    // The picture of object n, null when it has none.
    static QImage PictureOf(int n)
    {
        const Picture* picture = theApp.GetPicture(Rec(n).pPicture);
        return picture ? picture->Image().convertToFormat(QImage::Format_RGB32) : QImage();
    }
    // Pixels of the picture that are not the white key.
    static int InkPixels(const QImage& image)
    {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
        return n;
    }
};
