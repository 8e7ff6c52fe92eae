// Every tooltip of every dialog of the editor, found in the dialogs themselves, shows through
// the editor's own tip in place of the toolkit's: as wide as 512 pixels at most, after the
// initial delay and for the automatic-hiding time of the default style, each held from both
// sides by the tip's timers.
#include "FrameTestSupport.h"
#include "EditorDialogs.h"

#include "platform/BalloonTip.h"

#include <QEnterEvent>
#include <QHelpEvent>
#include <QTest>

#include <memory>

TEST_F(FrameTest, EveryControlTipOfTheDialogsShowsThroughTheEditorsTipWithinItsWidth)
{
    ASSERT_TRUE(Start());
    QWidget* frame = theApp.m_pMainWnd;
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
    PutPlainNodes(1);
    PutPictureInNodeZero();
    const TipStyle expected = DefaultTipStyle();
    DialogSubjects subjects;
    QStringList withTips;
    for (const DialogCase& c : EveryDialog(subjects)) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<QDialog> dlg = c.open(frame);
        dlg->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg.get()));
        QList<QWidget*> tipped;
        for (QWidget* w : dlg->findChildren<QWidget*>())
            if (!w->toolTip().isEmpty())
                tipped << w;
        if (tipped.isEmpty()) {
            dlg->hide();
            continue;
        }
        withTips << QString::fromUtf8(c.name);
        const QList<CBalloonTip*> tips = dlg->findChildren<CBalloonTip*>();
        ASSERT_EQ(tips.size(), 1);
        CBalloonTip* tip = tips.front();
        EXPECT_EQ(tip->Style().nMaxWidth, 512);
        EXPECT_EQ(tip->Style().nInitialMs, expected.nInitialMs);
        EXPECT_EQ(tip->Style().nAutoPopMs, expected.nAutoPopMs);
        EXPECT_EQ(tip->Style().nReshowMs, expected.nReshowMs);
        QWidget* longest = nullptr;
        for (QWidget* w : tipped) {
            SCOPED_TRACE(w->toolTip().toStdString());
            QHelpEvent help(QEvent::ToolTip, QPoint(1, 1), w->mapToGlobal(QPoint(1, 1)));
            EXPECT_TRUE(QCoreApplication::sendEvent(w, &help)); // the toolkit's tooltip is not shown
            QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), w->mapToGlobal(QPointF(1, 1)));
            QCoreApplication::sendEvent(w, &enter);
            EXPECT_EQ(tip->ActiveText(), w->toolTip());
            EXPECT_EQ(tip->ShowDelayMs(), expected.nInitialMs);
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(w, &leave);
            EXPECT_EQ(tip->ActiveText(), QString());
            EXPECT_EQ(tip->ShowDelayMs(), -1);
            if (!longest || w->toolTip().size() > longest->toolTip().size())
                longest = w;
        }
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), longest->mapToGlobal(QPointF(1, 1)));
        QCoreApplication::sendEvent(longest, &enter);
        QTRY_VERIFY_WITH_TIMEOUT(tip->isVisible(), 5000);
        EXPECT_EQ(tip->AutoHideMs(), expected.nAutoPopMs);
        EXPECT_LE(tip->width(), 512);
        dlg->hide();
        EXPECT_FALSE(tip->isVisible());
    }
    // The dialogs that carry tips, found above; the gradation dialog among them.
    EXPECT_EQ(withTips, QStringList({QStringLiteral("node"), QStringLiteral("plus-object editor"),
                                     QStringLiteral("gradation"), QStringLiteral("settings"),
                                     QStringLiteral("image processing"), QStringLiteral("character"),
                                     QStringLiteral("open"), QStringLiteral("save as"), QStringLiteral("insert image")}))
        << withTips.join(QStringLiteral(", ")).toStdString();
}
