// The editor's settings dialog ("システムの環境設定"): reopening the last document at
// start-up, the hover animation (count and speed), the backup on save and the
// operation guides. The caller fills the members, runs the dialog and, unless it was
// cancelled, stores them.
#pragma once

#include "platform/WinTypes.h"

#include <QDialog>
#include <map>

class QAbstractButton;

class CKansetDlg : public QDialog {
    Q_OBJECT
public:
    explicit CKansetDlg(QWidget* pParent = nullptr);

    // Sets the controls from the members (run once before the dialog shows).
    void OnInitDialog();
    // "保存して終了": reads the controls into the members, clamping the animation
    // count to 1..10 (0 when the animation box is clear), and closes with OK.
    void OnOK();

    // A control by its number: 1001, 1012, 1013, 1014 (check boxes), 1007 (the count),
    // 1004, 1005, 1006, 1008, 1009 (speed 0 .. 4), 1 (OK), 2 (close).
    QWidget* GetDlgItem(int nID) const;

    BOOL m_bFirstOpen = FALSE;
    int m_nPlayAnime = 0;
    int m_nSpeedAnime = 0;
    BOOL m_bMakeBackup = TRUE;
    BOOL m_bDspGuide = TRUE;

    static constexpr int SPEED_RADIO_IDS[5] = {1004, 1005, 1006, 1008, 1009};

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::map<int, QWidget*> m_controls;
    bool m_bInitialised = false;
};
