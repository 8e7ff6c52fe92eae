// Management of the recent-file list ("最近使ったファイルの管理"): ticked entries or all
// of them can be removed; a double click shows the file's folder. Changes act on the
// list at once.
#pragma once

#include <QDialog>
#include <map>

class QTableWidget;

class CRecentDlg : public QDialog {
    Q_OBJECT
public:
    explicit CRecentDlg(QWidget* pParent = nullptr);

    // Fills the list with the recent files (run once before the dialog shows).
    void OnInitDialog();
    // "チェックのある履歴を削除": removes the ticked entries, then renumbers.
    void OnDeleteChecked();
    // "すべての履歴を削除": removes every entry.
    void OnDeleteAll();
    // Double click on a row: shows the folder of its file.
    void OnDoubleClickRow(int row);

    // 1028 (the list), 1001, 1011, 2 (buttons).
    QWidget* GetDlgItem(int nID) const;
    QTableWidget* List() const { return m_pList; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QTableWidget* m_pList = nullptr;
    std::map<int, QWidget*> m_controls;
    bool m_bInitialised = false;
};
