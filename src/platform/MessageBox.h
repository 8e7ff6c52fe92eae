// Message boxes with the flag and result numbers the editor's callers use, shown with
// QMessageBox. Tests install a sink that records each message and answers it, so that
// no test ever blocks on a modal window.
#pragma once

#include <QString>
#include <functional>

class QWidget;

// Button sets
constexpr unsigned MB_OK = 0x00;
constexpr unsigned MB_OKCANCEL = 0x01;
constexpr unsigned MB_YESNOCANCEL = 0x03;
constexpr unsigned MB_YESNO = 0x04;
// Icons
constexpr unsigned MB_ICONERROR = 0x10;
constexpr unsigned MB_ICONQUESTION = 0x20;
constexpr unsigned MB_ICONWARNING = 0x30;
constexpr unsigned MB_ICONINFORMATION = 0x40;
// Results
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// A sink receives (string id, detail text, flags) and returns the button "pressed".
// The id is 0 for boxes shown without the string table.
using MessageSink = std::function<int(int id, const QString& detail, unsigned flags)>;

// Installs a sink in place of the real message box; an empty function removes it.
void SetMessageSink(MessageSink sink);
bool HasMessageSink();

// Shows a box with the given text, caption and flags; returns the button pressed.
// With a sink installed, the sink answers instead (id and detail are passed to it).
int PlatformMessageBox(QWidget* owner, const QString& text, const QString& caption,
                       unsigned flags, int id = 0, const QString& detail = {});

// Shows string nID after strDetail (callers end a detail with "\n" to give it a line of
// its own), captioned with the application name; returns the button pressed. An id
// without a string shows nothing and returns 0.
int ShowMessage(int nID, QWidget* pOwner, const QString& strDetail, unsigned nType);
