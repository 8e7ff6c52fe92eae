// The texture dialog's live preview on a real canvas view: the background shows the
// texture while the user browses and its own colour again after "中止".
#include "../view/ViewFixture.h"

#include "graphics/TextureCache.h"
#include "properties/TextureDlg.h"

#include <QAbstractButton>
#include <QTest>

namespace {

TEST_F(ViewFixture, TheViewShowsTheTexturePreviewAndItsBackgroundAgainAfterCancel)
{
    Resize(500, 400);
    DocHeader& h = theApp.m_docHeader;
    h.nBkKind = 1;
    h.crBk = RGB(12, 34, 56);
    const QPoint probe(123, 101);
    ASSERT_EQ(PixelAt(Back(), probe.x(), probe.y()), RGB(12, 34, 56));

    CTextureDlg dlg;
    dlg.m_nCode = 1;
    dlg.m_nTarget = 0;
    dlg.show();
    QCoreApplication::processEvents();
    QTest::mouseClick(qobject_cast<QAbstractButton*>(dlg.GetDlgItem(1012)), Qt::LeftButton);
    const RECT cell = dlg.CellRect(5);
    QTest::mouseClick(&dlg, Qt::LeftButton, Qt::NoModifier, QPoint(cell.left + 3, cell.top + 3));
    ASSERT_EQ(h.nBkKind, 106);
    const QImage* tile = m_view->GetTextureCache()->Slot(10);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(Back().pixel(probe), tile->pixel(probe.x() % 40, probe.y() % 40));

    QTest::mouseClick(qobject_cast<QAbstractButton*>(dlg.GetDlgItem(2)), Qt::LeftButton);
    EXPECT_EQ(h.nBkKind, 1);
    EXPECT_EQ(PixelAt(Back(), probe.x(), probe.y()), RGB(12, 34, 56));
}

} // namespace
