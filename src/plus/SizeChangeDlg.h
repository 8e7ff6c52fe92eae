// The plus-object editor's scale dialog ("率を指定して拡縮"): a horizontal and a vertical
// ratio, each strictly between 0 and 10. The fields start with the texts stored as
// "Last" "RituH" and "RituV"; the dialog stores nothing itself.
#pragma once

#include "platform/WinTypes.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

class CSizeChangeDlg : public QDialog {
public:
    explicit CSizeChangeDlg(QWidget* pParent = nullptr);

    // The two fields from the stored texts.
    BOOL OnInitDialog();
    // Reads both ratios; a ratio out of range puts the focus on its field, says so with
    // message 30074 and keeps the dialog open (FALSE).
    BOOL OnOK();

    // Valid only after the dialog was accepted.
    float m_fRatioH = 1.0f;
    float m_fRatioV = 1.0f;

    QLineEdit* m_pEditH = nullptr; // control 1000
    QLineEdit* m_pEditV = nullptr; // control 1007
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pCancel = nullptr;

    void accept() override;
};

// A number as the C library reads it in the "C" locale, whatever the user's locale: leading
// blanks skipped, reading stops at the first character that does not fit, no number at
// all reads 0. Rounded to single precision.
float ReadRatioText(const QString& text);
