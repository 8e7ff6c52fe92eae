// The manual viewer: a modeless window showing one PDF manual. Closing it only hides
// it, so the same manual comes back at once; its place and size are kept in "HelpDlg".
#pragma once

#include <QDialog>
#include <QSize>

class QPdfDocument;
class QPdfView;

class CHelpDlg : public QDialog {
    Q_OBJECT
public:
    explicit CHelpDlg(QWidget* pParent);
    ~CHelpDlg() override; // stores the window's place and size

    // Sizes and places the window from "HelpDlg" (or centres it on its parent).
    void OnInitDialog();
    // Shows the PDF at path under the title strName; FALSE when it cannot be read.
    bool Navigate(const QString& path, const QString& strName);

    QPdfDocument* Document() const { return m_pDocument; }
    QSize MinTrackSize() const { return m_minTrackSize; }

    static constexpr int INITIAL_WIDTH = 820;
    static constexpr int INITIAL_HEIGHT = 640;

private:
    QSize m_minTrackSize; // empty until initialised
    QPdfDocument* m_pDocument = nullptr;
    QPdfView* m_pView = nullptr;
};
