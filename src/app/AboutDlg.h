// The about box ("バージョン情報"): the product, the maker's notice, the libraries it
// stands on and the version history, newest first.
#pragma once

#include <QDialog>

class QPlainTextEdit;

class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* pParent = nullptr);

    // The version history: strings 30206 down to 30200, one line each.
    static QString VersionHistory();
    QPlainTextEdit* HistoryEdit() const { return m_pHistory; }

private:
    QPlainTextEdit* m_pHistory = nullptr;
};
