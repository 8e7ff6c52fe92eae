// The character dialog of the plus-object editor's character import: one character (the
// text may be longer; the editor uses its first character), its font, bold and italic.
// The last choice is remembered in "Last".
#pragma once

#include <QDialog>
#include <QString>

#include "platform/WinTypes.h"

class QFontComboBox;
class QLineEdit;
class QPushButton;

class CCharDlg : public QDialog {
    Q_OBJECT
public:
    explicit CCharDlg(QWidget* pParent = nullptr);

    // Valid after the dialog was accepted.
    QString m_strText;
    BOOL m_bBold = FALSE;
    BOOL m_bItalic = FALSE;
    // The face: from the settings when the dialog opens, the list's text when accepted.
    QString m_strFont;

    QLineEdit* TextEdit() const { return m_edit; }
    QFontComboBox* FontList() const { return m_cmbFont; }
    QPushButton* BoldButton() const { return m_btnBold; }
    QPushButton* ItalicButton() const { return m_btnItalic; }
    QPushButton* OkButton() const { return m_btnOk; }

public slots:
    void accept() override; // OnOK

private:
    void BuildControls();
    void OnInitDialog();

    QLineEdit* m_edit = nullptr;
    QFontComboBox* m_cmbFont = nullptr;
    QPushButton* m_btnBold = nullptr;
    QPushButton* m_btnItalic = nullptr;
    QPushButton* m_btnOk = nullptr;
};
