// The JPEG quality dialog of the image export ("画質設定"): a slider from 10 to 100, ten
// preset buttons and the value beside the slider. The last value chosen is kept in
// "Last" "Quality" (100 at first).
#pragma once

#include "platform/WinTypes.h"

#include <QDialog>
#include <array>

class QLabel;
class QPushButton;
class QSlider;

class CAssukuDlg : public QDialog {
public:
    explicit CAssukuDlg(QWidget* pParent = nullptr);

    // Runs the dialog; the chosen quality, or 0 when it was cancelled.
    static int AskQuality(QWidget* pParent);

    // The slider from the stored value, the label with that value.
    BOOL OnInitDialog();
    // OK: the slider's position becomes m_nQuality and the stored value.
    void OnOK();
    // A preset button: the slider and the label take its value.
    void OnPreset(int nValue);
    // The slider moved: the label follows.
    void OnHScroll();

    int m_nQuality = 100;

    QSlider* m_pSlider = nullptr;
    QLabel* m_pValue = nullptr;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pCancel = nullptr;
    // The preset buttons 10, 20 .. 100.
    std::array<QPushButton*, 10> m_apPreset{};

    void accept() override;
};
