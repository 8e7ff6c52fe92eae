/*
 * Shows a modal message box, or hands the message to an installed sink that answers in its place.
 * ShowMessage looks up the string and passes it to PlatformMessageBox, which asks the sink first,
 * then falls back to a fixed answer when no QApplication exists, and only then builds a
 * QMessageBox. The sink is shared by the whole process, so it stays in force for later messages
 * until SetMessageSink replaces or empties it.
 */
#include "platform/MessageBox.h"

#include "platform/StringTable.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {
MessageSink& Sink()
{
    // Constructed on first use, so it is ready even for a caller that runs during static
    // initialization.
    static MessageSink sink;
    return sink;
}
} // namespace

void SetMessageSink(MessageSink sink)
{
    Sink() = std::move(sink);
}

bool HasMessageSink()
{
    return static_cast<bool>(Sink());
}

int PlatformMessageBox(QWidget* owner, const QString& text, const QString& caption,
                       unsigned flags, int id, const QString& detail)
{
    if (Sink())
        return Sink()(id, detail, flags);
    // Widgets need a QApplication; without one, the sets with a No button answer IDNO and the
    // others, MB_OKCANCEL included, IDOK.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return (flags & 0x0F) == MB_YESNO || (flags & 0x0F) == MB_YESNOCANCEL ? IDNO : IDOK;

    QMessageBox box(owner);
    box.setWindowTitle(caption);
    box.setText(text);
    // The low four bits pick the buttons and the next four the icon: 0x34 gives 0x30, a warning,
    // and 0x04, Yes and No.
    switch (flags & 0xF0) {
    case MB_ICONERROR: box.setIcon(QMessageBox::Critical); break;
    case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
    case MB_ICONWARNING: box.setIcon(QMessageBox::Warning); break;
    case MB_ICONINFORMATION: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }
    struct Choice { QMessageBox::StandardButton button; int result; };
    std::vector<Choice> choices;
    switch (flags & 0x0F) {
    case MB_OKCANCEL:
        choices = {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}};
        break;
    case MB_YESNOCANCEL:
        choices = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
        break;
    case MB_YESNO:
        choices = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
        break;
    default:
        choices = {{QMessageBox::Ok, IDOK}};
        break;
    }
    QMessageBox::StandardButtons buttons;
    for (const auto& c : choices)
        buttons |= c.button;
    box.setStandardButtons(buttons);
    // The Japanese interface labels its buttons itself.
    const auto label = [&](QMessageBox::StandardButton b, const char* t) {
        // button() gives null for a button the box lacks, so all four labels can be tried, but
        // only after setStandardButtons.
        if (QAbstractButton* w = box.button(b))
            w->setText(QString::fromUtf8(t));
    };
    label(QMessageBox::Yes, "はい(&Y)");
    label(QMessageBox::No, "いいえ(&N)");
    label(QMessageBox::Cancel, "キャンセル");
    label(QMessageBox::Ok, "OK");
    const int pressed = box.exec();
    for (const auto& c : choices)
        if (pressed == c.button)
            return c.result;
    // Closing the box with Escape or the title bar counts as cancel (or no, or OK).
    return (flags & 0x0F) == MB_YESNO ? IDNO : ((flags & 0x0F) == MB_OK ? IDOK : IDCANCEL);
}

int ShowMessage(int nID, QWidget* pOwner, const QString& strDetail, unsigned nType)
{
    const char* text = LoadAppString(nID);
    if (!text)
        return 0;
    return PlatformMessageBox(pOwner, strDetail + QString::fromUtf8(text),
                              QString::fromUtf8(APP_NAME), nType, nID, strDetail);
}
