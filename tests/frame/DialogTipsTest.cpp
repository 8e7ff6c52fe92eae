// The dialogs whose controls carry tooltips show them through the editor's own tip, as wide
// as 512 pixels at most, in place of the toolkit's tooltip.
#include "FrameTestSupport.h"

#include "app/KansetDlg.h"
#include "imaging/GazouDlg.h"
#include "platform/BalloonTip.h"
#include "plus/CharDlg.h"
#include "plus/ObjEditDlg.h"
#include "view/NodeDlg.h"

#include <QEnterEvent>
#include <QHelpEvent>
#include <QTest>

#include <functional>
#include <memory>

namespace {

struct DialogCase {
    const char* name;
    std::function<std::unique_ptr<QDialog>(QWidget*)> open;
};

} // namespace

TEST_F(FrameTest, EveryControlTipOfTheDialogsShowsThroughTheEditorsTipWithinItsWidth)
{
    ASSERT_TRUE(Start());
    QWidget* frame = theApp.m_pMainWnd;
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
    PutPlainNodes(1);
    PlusObject plus{};
    const DialogCase cases[] = {
        {"settings", [](QWidget* p) { return std::unique_ptr<QDialog>(std::make_unique<CKansetDlg>(p)); }},
        {"image processing", [](QWidget* p) { return std::unique_ptr<QDialog>(std::make_unique<CGazouDlg>(p)); }},
        {"node", [](QWidget* p) {
             auto d = std::make_unique<CNodeDlg>(theApp.m_pView, p);
             d->m_nIndex = 0;
             d->OnInitDialog();
             return std::unique_ptr<QDialog>(std::move(d));
         }},
        {"plus-object editor", [&](QWidget* p) {
             auto d = std::make_unique<CObjEditDlg>(p);
             d->LoadFromPlusObject(plus);
             d->OnInitDialog();
             return std::unique_ptr<QDialog>(std::move(d));
         }},
        {"character", [](QWidget* p) { return std::unique_ptr<QDialog>(std::make_unique<CCharDlg>(p)); }},
    };
    for (const DialogCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<QDialog> dlg = c.open(frame);
        dlg->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg.get()));
        const QList<CBalloonTip*> tips = dlg->findChildren<CBalloonTip*>();
        ASSERT_EQ(tips.size(), 1);
        CBalloonTip* tip = tips.front();
        EXPECT_EQ(tip->Style().nMaxWidth, 512);
        int nTips = 0;
        QWidget* longest = nullptr;
        for (QWidget* w : dlg->findChildren<QWidget*>()) {
            if (w->toolTip().isEmpty())
                continue;
            ++nTips;
            SCOPED_TRACE(w->toolTip().toStdString());
            QHelpEvent help(QEvent::ToolTip, QPoint(1, 1), w->mapToGlobal(QPoint(1, 1)));
            EXPECT_TRUE(QCoreApplication::sendEvent(w, &help)); // the toolkit's tooltip is not shown
            QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), w->mapToGlobal(QPointF(1, 1)));
            QCoreApplication::sendEvent(w, &enter);
            EXPECT_EQ(tip->ActiveText(), w->toolTip());
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(w, &leave);
            EXPECT_EQ(tip->ActiveText(), QString());
            if (!longest || w->toolTip().size() > longest->toolTip().size())
                longest = w;
        }
        EXPECT_GT(nTips, 0);
        ASSERT_NE(longest, nullptr);
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), longest->mapToGlobal(QPointF(1, 1)));
        QCoreApplication::sendEvent(longest, &enter);
        QTRY_VERIFY_WITH_TIMEOUT(tip->isVisible(), 5000);
        EXPECT_LE(tip->width(), 512);
        dlg->hide();
        EXPECT_FALSE(tip->isVisible());
    }
}
