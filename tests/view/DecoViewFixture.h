// A canvas view with decorated texts for the tests of their handles and rotation
// circles: texts made as the gallery makes them, placed by centre and half size, and the
// wheel notch the view receives.
#pragma once

#include "ViewFixture.h"

#include "decotext/3DText.h"
#include "document/RecordBuilders.h"

#include <QTest>
#include <QWheelEvent>

class DecoViewFixture : public ViewFixture {
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        m_savedR1 = DecoText().m_nRoundR1;
        m_savedR2 = DecoText().m_nRoundR2;
    }

    void TearDown() override
    {
        C3DText& deco = DecoText();
        deco.m_nRoundR1 = m_savedR1;
        deco.m_nRoundR2 = m_savedR2;
        deco.m_bTextHandlesPlaced = FALSE;
        deco.m_nDragPart = -1;
        ViewFixture::TearDown();
    }

    // A decorated text with the common defaults, its half size 100 x 50 at (x, y), with
    // its picture.
    static int AddDecoText(int x, int y, const QString& text = QStringLiteral("AB"))
    {
        const int n = theApp.m_docHeader.nObjectCount++;
        MakeBlankRecord(Rec(n), OBJ_TEXT, n + 1);
        DecoText().ApplyPreset(n, -1);
        Sjis::CopyToField(Rec(n).szText, sizeof Rec(n).szText, Sjis::FromUnicode(text));
        Rec(n).xCenter = x;
        Rec(n).yCenter = y;
        Rec(n).nHalfWidth = 100;
        Rec(n).nHalfHeight = 50;
        DecoText().Make3DText(n);
        return n;
    }

    // Letter circle 1 placed on (x, y) as the letter handles' drawing leaves it.
    static void PlaceLetterCircle(int n, int x, int y)
    {
        Work(n).ptDecoHandle[9] = POINT{x, y};
        DecoText().m_bTextHandlesPlaced = TRUE;
    }

    // A left-button press, release and click on the canvas at a client point.
    void Press(QPoint at, Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        QTest::mousePress(m_view->viewport(), Qt::LeftButton, keys, at);
    }
    void Release(QPoint at) { QTest::mouseRelease(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, at); }
    void Click(QPoint at)
    {
        Press(at);
        Release(at);
    }

    // One wheel notch at a client point: away from the user (delta 120) or towards.
    void Wheel(QPoint client, int delta, Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        QWheelEvent event(QPointF(client), QPointF(m_view->viewport()->mapToGlobal(client)), QPoint(),
                          QPoint(0, delta), Qt::NoButton, keys, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(m_view->viewport(), &event);
    }

    int m_savedR1 = 50;
    int m_savedR2 = 50;
};
