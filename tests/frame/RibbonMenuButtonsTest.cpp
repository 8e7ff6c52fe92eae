// The ribbon's menu buttons in the running editor: once a menu closes, its button no
// longer looks pressed (nor pointed at, when the pointer is elsewhere).
#include "FrameTestSupport.h"

#include "app/CommandIds.h"
#include "app/RibbonBar.h"
#include "app/RibbonButton.h"

#include <QCursor>
#include <QMenu>
#include <QTest>
#include <QToolButton>

TEST_F(FrameTest, MenuButtonsLookReleasedOnceTheirMenusClose)
{
    ASSERT_TRUE(Start());
    theApp.m_pMainWnd->setGeometry(20, 20, 760, 540);
    theApp.m_pMainWnd->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(theApp.m_pMainWnd));
    CMyRibbonBar* ribbon = theApp.m_pMainWnd->GetRibbon();
    QToolButton* help = nullptr;
    for (QToolButton* button : ribbon->findChildren<QToolButton*>())
        if (button->text() == QStringLiteral("ヘルプ ▾"))
            help = button;
    QCursor::setPos(theApp.m_pMainWnd->geometry().bottomRight() - QPoint(10, 10));
    for (QToolButton* button : {static_cast<QToolButton*>(ribbon->FindButton(ID_ALIGN_MENU)), help}) {
        ASSERT_NE(button, nullptr);
        ASSERT_NE(button->menu(), nullptr);
        SCOPED_TRACE(button->text().toStdString());
        button->setDown(true);
        button->setAttribute(Qt::WA_UnderMouse, true);
        emit button->menu()->aboutToHide();
        QCoreApplication::processEvents();
        EXPECT_FALSE(button->isDown());
        EXPECT_FALSE(button->underMouse());
    }
}
