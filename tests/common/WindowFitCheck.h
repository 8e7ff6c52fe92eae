// Checks of a dialog on a small screen: fitted into an available area as the editor fits
// it when shown, the window lies inside the area and every control outside a scrolling
// part (buttons, labels, boxes, the areas a dialog paints on) lies inside the window; and
// every control has the room to show its whole text and value.
#pragma once

#include "platform/WindowFit.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionSpinBox>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>

inline bool InsideScrollingPart(const QWidget* pWidget, const QWidget* pWindow)
{
    for (const QWidget* w = pWidget->parentWidget(); w && w != pWindow; w = w->parentWidget())
        if (qobject_cast<const QScrollArea*>(w))
            return true;
    return false;
}

// The window pWindow (shown) and its controls within `available`, pWindow fitted there
// first unless bFitted.
inline ::testing::AssertionResult FitsWithEveryControl(QWidget* pWindow, const QRect& available, bool bFitted = false)
{
    if (!bFitted)
        FitWindowToArea(pWindow, available, WindowPlace::Centre);
    if (pWindow->layout())
        pWindow->layout()->activate();
    QCoreApplication::processEvents();
    if (!available.contains(pWindow->geometry()))
        return ::testing::AssertionFailure() << "window " << pWindow->geometry().x() << "," << pWindow->geometry().y()
                                             << " " << pWindow->width() << "x" << pWindow->height();
    for (const QWidget* control : pWindow->findChildren<QWidget*>()) {
        if (!control->isVisibleTo(pWindow) || control->isWindow() || InsideScrollingPart(control, pWindow))
            continue;
        const QRect rc(control->mapTo(pWindow, QPoint(0, 0)), control->size());
        if (!pWindow->rect().contains(rc)) {
            const auto* button = qobject_cast<const QAbstractButton*>(control);
            return ::testing::AssertionFailure()
                   << control->metaObject()->className() << " \""
                   << (button ? button->text() : control->objectName()).toStdString() << "\" at " << rc.x() << ","
                   << rc.y() << " " << rc.width() << "x" << rc.height() << " outside " << pWindow->width() << "x"
                   << pWindow->height();
        }
    }
    return ::testing::AssertionSuccess();
}

// ---- The default and cancel buttons in view ---------------------------------------------

namespace window_fit_detail {

inline QPushButton* BoxButton(const QDialog& dlg, std::initializer_list<QDialogButtonBox::ButtonRole> roles)
{
    for (const QDialogButtonBox* box : dlg.findChildren<QDialogButtonBox*>())
        for (QAbstractButton* b : box->buttons())
            if (std::find(roles.begin(), roles.end(), box->buttonRole(b)) != roles.end())
                if (auto* push = qobject_cast<QPushButton*>(b); push && push->isVisibleTo(&dlg))
                    return push;
    return nullptr;
}

inline QPushButton* NamedButton(const QDialog& dlg, const QString& name)
{
    for (QPushButton* b : dlg.findChildren<QPushButton*>(name))
        if (b->isVisibleTo(&dlg))
            return b;
    return nullptr;
}

} // namespace window_fit_detail

// The button that Enter presses: a push button marked default, else the accepting button
// of a button box, else the dialog's OK (id 1); null where the dialog has none.
inline QPushButton* DefaultButtonOf(const QDialog& dlg)
{
    for (QPushButton* b : dlg.findChildren<QPushButton*>())
        if (b->isDefault() && b->isVisibleTo(&dlg))
            return b;
    if (QPushButton* b = window_fit_detail::BoxButton(dlg, {QDialogButtonBox::AcceptRole, QDialogButtonBox::YesRole}))
        return b;
    return window_fit_detail::NamedButton(dlg, QStringLiteral("1"));
}

// The button that cancels: the rejecting button of a button box, else id 2, else a button
// labelled to cancel, stop, close or go back; null where the dialog has none.
inline QPushButton* CancelButtonOf(const QDialog& dlg)
{
    if (QPushButton* b = window_fit_detail::BoxButton(dlg, {QDialogButtonBox::RejectRole}))
        return b;
    if (QPushButton* b = window_fit_detail::NamedButton(dlg, QStringLiteral("2")))
        return b;
    for (QPushButton* b : dlg.findChildren<QPushButton*>()) {
        const QString text = b->text();
        if (b->isVisibleTo(&dlg)
            && (text.startsWith(QStringLiteral("キャンセル")) || text.startsWith(QStringLiteral("中止"))
                || text.startsWith(QStringLiteral("閉じる")) || text.startsWith(QStringLiteral("戻る"))))
            return b;
    }
    return nullptr;
}

// Whether pControl is shown whole without scrolling: visible, and inside its window and
// every widget it stands in (a part of a scroll area scrolled away lies outside the
// viewport).
inline bool ShownWhole(const QWidget* pControl)
{
    const QWidget* window = pControl->window();
    if (!pControl->isVisibleTo(window))
        return false;
    const QRect rc(pControl->mapTo(window, QPoint(0, 0)), pControl->size());
    for (const QWidget* w = pControl->parentWidget(); w; w = w->parentWidget()) {
        const QRect area(w == window ? QPoint(0, 0) : w->mapTo(window, QPoint(0, 0)), w->size());
        if (!area.contains(rc))
            return false;
        if (w == window)
            break;
    }
    return true;
}

// The frame the platform put around the window.
inline QMargins FrameMarginsOf(const QWidget& window)
{
    const QRect outer = window.frameGeometry(), inner = window.geometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                    outer.bottom() - inner.bottom());
}

// The dialog (shown, placed) lies inside `available` with the frame `frame` around it, and
// its default and cancel buttons are shown whole; a dialog with push buttons has at least
// one of the two (a window without buttons, such as the manual's, has neither).
inline ::testing::AssertionResult ButtonsInView(const QDialog& dlg, const QRect& available, const QMargins& frame)
{
    const QRect framed = dlg.geometry().marginsAdded(frame);
    if (!available.contains(framed))
        return ::testing::AssertionFailure() << "window with its frame " << framed.x() << "," << framed.y() << " "
                                             << framed.width() << "x" << framed.height() << " beyond "
                                             << available.width() << "x" << available.height();
    const QPushButton* buttons[] = {DefaultButtonOf(dlg), CancelButtonOf(dlg)};
    if (!buttons[0] && !buttons[1] && !dlg.findChildren<QPushButton*>().isEmpty())
        return ::testing::AssertionFailure() << "neither a default nor a cancel button";
    for (const QPushButton* b : buttons) {
        if (b && !ShownWhole(b)) {
            const QRect rc(b->mapTo(&dlg, QPoint(0, 0)), b->size());
            return ::testing::AssertionFailure() << "\"" << b->text().toStdString() << "\" at " << rc.x() << ","
                                                 << rc.y() << " " << rc.width() << "x" << rc.height()
                                                 << " not in view in " << dlg.width() << "x" << dlg.height();
        }
    }
    return ::testing::AssertionSuccess();
}

// The small screens every large dialog is checked on: 1024 x 768 and 800 x 600, which are
// also what 2048 x 1536 and 1600 x 1200 screens offer at scale factor 2, and a
// 1600 x 1000 screen at scale factor 2.
inline const QRect SMALL_SCREENS[] = {QRect(0, 0, 1024, 768), QRect(0, 0, 800, 600), QRect(0, 0, 800, 500)};

// ---- Every control shows its whole text and value -------------------------------------

// Why a control does not show its whole text or value, empty when it does: a button, a
// check box or a radio button has at least the size it asks for (its text and its mark);
// a label the width of its text (or picture) and the height of a line; a box that is
// typed into, a spin box and a list box the room of their text inside their frame.
inline QString ControlTextCut(const QWidget* pControl)
{
    const QFontMetrics fm = pControl->fontMetrics();
    const QSize size = pControl->size();
    const auto tooSmall = [&](const QString& what, QSize need) {
        return QStringLiteral("%1 \"%2\" %3x%4 shows in %5x%6")
            .arg(QLatin1String(pControl->metaObject()->className()), what)
            .arg(need.width())
            .arg(need.height())
            .arg(size.width())
            .arg(size.height());
    };
    if (const auto* button = qobject_cast<const QAbstractButton*>(pControl)) {
        // A push button in a row of a list is as low as the row: it needs the height of its
        // line of text; every other button the room its text and its mark ask for.
        QSize need = button->sizeHint();
        if (qobject_cast<const QPushButton*>(button) && button->icon().isNull()) {
            // Its text and the margins round it (not the style's least width for dialogs).
            need = QSize(std::min(need.width(), fm.horizontalAdvance(QString(button->text()).remove(u'&'))
                                                    + 2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin)),
                         std::min(need.height(), fm.height() + 2));
        }
        if (size.width() < need.width() || size.height() < need.height())
            return tooSmall(button->text(), need);
        return QString();
    }
    if (const auto* label = qobject_cast<const QLabel*>(pControl)) {
        // A label that wraps its lines is laid out in what it is given.
        if (label->wordWrap() || (label->text().isEmpty() && label->pixmap().isNull()))
            return QString();
        const QSize need = label->sizeHint();
        if (size.width() < need.width() || size.height() < need.height())
            return tooSmall(label->text().isEmpty() ? QStringLiteral("(picture)") : label->text(), need);
        return QString();
    }
    // The field inside the frame and the arrows, as the style lays it out.
    QRect field;
    QString text;
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(pControl)) {
        QStyleOptionSpinBox option;
        option.initFrom(spin);
        option.rect = spin->rect();
        option.frame = spin->hasFrame();
        option.buttonSymbols = spin->buttonSymbols();
        option.subControls = QStyle::SC_SpinBoxEditField | QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
        field = spin->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxEditField, spin);
        text = spin->text();
    } else if (const auto* combo = qobject_cast<const QComboBox*>(pControl)) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.rect = combo->rect();
        option.frame = combo->hasFrame();
        option.editable = combo->isEditable();
        field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        text = combo->currentText();
    } else if (const auto* line = qobject_cast<const QLineEdit*>(pControl)) {
        // A box inside a spin box or a list box is the field checked above.
        if (qobject_cast<const QAbstractSpinBox*>(line->parentWidget()) || qobject_cast<const QComboBox*>(line->parentWidget()))
            return QString();
        field = line->contentsRect().marginsRemoved(line->textMargins());
        if (line->hasFrame())
            field.adjust(2, 1, -2, -1); // the frame the style draws inside the contents
        text = line->displayText();
    } else {
        return QString();
    }
    const QSize need(fm.horizontalAdvance(text) + 2, fm.height()); // and the caret
    if (field.width() < need.width() || field.height() < need.height())
        return tooSmall(text, need) + QStringLiteral(" (field %1x%2)").arg(field.width()).arg(field.height());
    return QString();
}

// Every visible control of pWindow (its children, pWindow itself when it is one) shows
// its whole text and value.
inline ::testing::AssertionResult EveryControlShowsItsWhole(QWidget* pWindow)
{
    QStringList cut;
    QList<QWidget*> controls = pWindow->findChildren<QWidget*>();
    controls.prepend(pWindow);
    for (const QWidget* control : controls) {
        if (!control->isVisibleTo(pWindow) && control != pWindow)
            continue;
        if (control != pWindow && control->isWindow())
            continue;
        const QString why = ControlTextCut(control);
        if (!why.isEmpty())
            cut << why;
    }
    if (cut.isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << cut.join(QStringLiteral("; ")).toStdString();
}

// The scale factor this run of the program draws at (QT_SCALE_FACTOR), 1 when none is set.
inline double RunScaleFactor()
{
    bool ok = false;
    const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok && factor > 0 ? factor : 1.0;
}

// Runs the test `filter` of this program again in a process of its own at scale factor 2
// (the scale is read once, when the application starts) and passes when it passes there.
// It draws on a screen of 1600 x 1000 pixels, the least that is set to scale factor 2 in
// practice (800 x 500 for the dialogs), where the test screen of 800 x 800 would leave
// them a room of 400 x 400 that no user has.
inline ::testing::AssertionResult PassesAtScaleFactor2(const QString& filter)
{
    QTemporaryDir screenDir;
    const QString screenFile = screenDir.filePath(QStringLiteral("screen.json"));
    {
        QFile file(screenFile);
        if (!file.open(QIODevice::WriteOnly))
            return ::testing::AssertionFailure() << "the screen of the run at scale factor 2 could not be written";
        file.write(R"({"screens": [{"name": "scaled", "x": 0, "y": 0, "width": 1600, "height": 1000,
                      "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    }
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + screenFile);
    // The one test runs whole there: a shard of this run would leave it out.
    environment.remove(QStringLiteral("GTEST_TOTAL_SHARDS"));
    environment.remove(QStringLiteral("GTEST_SHARD_INDEX"));
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + filter});
    if (!run.waitForFinished(300000))
        return ::testing::AssertionFailure() << "the run at scale factor 2 did not end";
    const QString output = QString::fromLocal8Bit(run.readAll());
    if (run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0)
        return ::testing::AssertionFailure() << "at scale factor 2:\n" << output.right(6000).toStdString();
    if (!output.contains(QStringLiteral("[  PASSED  ] 1 test")))
        return ::testing::AssertionFailure() << "at scale factor 2 the test did not run:\n" << output.right(2000).toStdString();
    return ::testing::AssertionSuccess();
}
