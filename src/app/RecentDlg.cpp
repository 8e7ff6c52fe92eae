/*
 * Shows the recent files as a table of up to 16 rows, each with a tick box, a number and a path,
 * and removes entries from the list. The rows are filled once, just before the first showing; from
 * then on row n of the table stands for entry n of theApp.m_recentFileList. Both delete handlers
 * rely on that match and keep the two in step. Nothing is asked and nothing held back, so going
 * back does not restore a removed entry.
 */
#include "app/RecentDlg.h"

#include "app/CorvinApp.h"
#include "app/WindowHelpers.h"
#include "platform/WindowFit.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

CRecentDlg::CRecentDlg(QWidget* pParent) : QDialog(pParent)
{
    setWindowTitle(QStringLiteral("最近使ったファイルの管理"));
    QFont dialogFont(QStringLiteral("Meiryo UI"));
    dialogFont.setPointSize(9);
    setFont(dialogFont);

    m_pList = new QTableWidget(0, 2, this);
    m_pList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pList->setShowGrid(true);
    m_pList->verticalHeader()->hide();
    m_pList->setHorizontalHeaderLabels({QStringLiteral("№"), QStringLiteral("パス")});
    m_pList->setColumnWidth(0, 60);
    m_pList->setColumnWidth(1, 450);
    m_pList->horizontalHeader()->setStretchLastSection(true);
    m_pList->horizontalHeaderItem(0)->setTextAlignment(Qt::AlignCenter);
    m_pList->setMinimumSize(560, 300);
    connect(m_pList, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { OnDoubleClickRow(row); });

    auto* deleteChecked = new QPushButton(QStringLiteral("チェックのある履歴を削除(&P)"), this);
    auto* deleteAll = new QPushButton(QStringLiteral("すべての履歴を削除(&A)"), this);
    auto* back = new QPushButton(QStringLiteral("戻る(&B)"), this);
    // Enter only ever goes back: deleting history takes a click or the space bar.
    deleteChecked->setAutoDefault(false);
    deleteAll->setAutoDefault(false);
    back->setDefault(true);
    connect(deleteChecked, &QPushButton::clicked, this, &CRecentDlg::OnDeleteChecked);
    connect(deleteAll, &QPushButton::clicked, this, &CRecentDlg::OnDeleteAll);
    connect(back, &QPushButton::clicked, this, &QDialog::reject);

    // Filed under the numbers GetDlgItem takes. The widgets belong to the dialog as their parent,
    // so the map must not delete them.
    m_controls[1028] = m_pList;
    m_controls[1001] = deleteChecked;
    m_controls[1011] = deleteAll;
    m_controls[2] = back;

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(deleteChecked);
    buttons->addWidget(deleteAll);
    buttons->addStretch();
    buttons->addWidget(back);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pList);
    layout->addWidget(new QLabel(QStringLiteral("※ 行をＷクリックするとファイルの場所を表示します。"), this));
    layout->addLayout(buttons);
}

QWidget* CRecentDlg::GetDlgItem(int nID) const
{
    auto it = m_controls.find(nID);
    return it == m_controls.end() ? nullptr : it->second;
}

void CRecentDlg::showEvent(QShowEvent* event)
{
    // The window is fitted to the screen once the rows are in; showing the dialog a second time
    // does neither again.
    if (!m_bInitialised) {
        OnInitDialog();
        FitWindowToScreen(this);
    }
    QDialog::showEvent(event);
}

void CRecentDlg::OnInitDialog()
{
    m_bInitialised = true;
    m_pList->setRowCount(0);
    QString names[16];
    CopyRecentFileNames(names);
    // The names end at the first empty one: with three recent files, rows 0 to 2 are made,
    // numbered 1 to 3.
    for (int i = 0; i < 16 && !names[i].isEmpty(); ++i) {
        m_pList->insertRow(i);
        auto* number = new QTableWidgetItem(QString::number(i + 1));
        number->setTextAlignment(Qt::AlignCenter);
        // The tick sits in the number's cell, where OnDeleteChecked reads it.
        number->setFlags(number->flags() | Qt::ItemIsUserCheckable);
        number->setCheckState(Qt::Unchecked);
        m_pList->setItem(i, 0, number);
        m_pList->setItem(i, 1, new QTableWidgetItem(names[i]));
    }
}

void CRecentDlg::OnDeleteChecked()
{
    // Goes from the last row up, so that a removal does not shift the rows still to come. With
    // rows 1 and 3 ticked, 3 goes first and 1 still names the same file in table and list.
    for (int row = m_pList->rowCount() - 1; row >= 0; --row) {
        const QTableWidgetItem* item = m_pList->item(row, 0);
        if (item && item->checkState() == Qt::Checked) {
            theApp.m_recentFileList.Remove(row);
            m_pList->removeRow(row);
        }
    }
    RenumberListItems(m_pList);
}

void CRecentDlg::OnDeleteAll()
{
    // Last entry first, so each index is still valid when its turn comes.
    for (int row = m_pList->rowCount() - 1; row >= 0; --row)
        theApp.m_recentFileList.Remove(row);
    m_pList->setRowCount(0);
}

void CRecentDlg::OnDoubleClickRow(int row)
{
    const QTableWidgetItem* item = m_pList->item(row, 1);
    if (item)
        OpenExplorer(item->text());
}
