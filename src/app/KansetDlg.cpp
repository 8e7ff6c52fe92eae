/*
 * Lets the user edit a few settings held in the dialog's public members. The first show copies the
 * members into the controls through OnInitDialog, and OnOK copies the controls back before
 * accepting; the close button rejects and leaves the members as the caller set them. Both copies
 * find their controls by number in m_controls, which the constructor fills, so a number and its
 * widget type must agree in all three places.
 */
#include "app/KansetDlg.h"

#include "platform/BalloonTip.h"
#include "platform/BuddySpinBox.h"
#include "platform/WindowFit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Makes a hint label. It uses a palette role instead of a fixed colour, so the text follows the
// palette in use.
QLabel* Note(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

} // namespace

CKansetDlg::CKansetDlg(QWidget* pParent) : QDialog(pParent)
{
    setWindowTitle(QStringLiteral("システムの環境設定"));
    QFont dialogFont(QStringLiteral("Meiryo UI"));
    dialogFont.setPointSize(9);
    setFont(dialogFont);

    auto* firstOpen = new QCheckBox(QStringLiteral("1 起動時に前回のドキュメントを開く(&L)"), this);
    firstOpen->setToolTip(QStringLiteral("チェックがあるときは\n最後に編集していたドキュメントを\nこのソフトの起動時にセットして表示します"));

    auto* anime = new QCheckBox(QStringLiteral("3 オブジェクト上にマウスカーソルが乗ったとき、アニメを表示する(&A)"), this);
    anime->setToolTip(QStringLiteral("チェックがあるときは\nオブジェクト上であることを明示します\n※ すでに選択されているときは、表示されません"));
    auto* count = new BuddySpinBox(this);
    count->SetStepRange(1, 10);
    count->setMinimumWidth(64);

    auto* speedGroup = new QButtonGroup(this);
    // Only the two ends carry a text. The index, 0 for the fast end to 4 for the slow one, is the
    // value kept in m_nSpeedAnime.
    const QString speedLabels[5] = {QStringLiteral("速い"), QString(), QString(), QString(), QStringLiteral("遅い")};
    QRadioButton* speed[5];
    for (int i = 0; i < 5; ++i) {
        speed[i] = new QRadioButton(speedLabels[i], this);
        speedGroup->addButton(speed[i], i);
        // The speed buttons' numbers skip 1007, which is the count box, so they are looked up in
        // SPEED_RADIO_IDS and not computed from the index.
        m_controls[SPEED_RADIO_IDS[i]] = speed[i];
    }

    auto* backup = new QCheckBox(QStringLiteral("4 上書き保存時、バックアップファイルを作成する(&B)"), this);
    backup->setToolTip(QStringLiteral("チェックがあるときは\nドキュメントを上書き保存時、同じ場所に\nファイル名に(back)を付けて直前のドキュメントを保存します"));
    auto* guide = new QCheckBox(QStringLiteral("5 ステータスバーに操作ガイドを表示する(&G)"), this);
    guide->setToolTip(QStringLiteral("チェックがあるときは\n最下段にあるステータスバーの左側に操作ガイドを表示します"));

    auto* ok = new QPushButton(QStringLiteral("保存して終了(&S)"), this);
    auto* close = new QPushButton(QStringLiteral("閉じる(&C)"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &CKansetDlg::OnOK);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    // OnInitDialog and OnOK use these entries without a null check, so a control dropped here must
    // be dropped there too.
    m_controls[1001] = firstOpen;
    m_controls[1012] = anime;
    m_controls[1007] = count;
    m_controls[1013] = backup;
    m_controls[1014] = guide;
    m_controls[1] = ok;
    m_controls[2] = close;

    // Layout: the numbered lines, the animation's details indented under their line.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(10);
    grid->addWidget(firstOpen, 0, 0, 1, 2);

    grid->addWidget(anime, 1, 0);
    grid->addWidget(Note(QStringLiteral("[切替え:F10]"), this), 1, 1);

    auto* countRow = new QHBoxLayout;
    countRow->setContentsMargins(24, 0, 0, 0);
    countRow->addWidget(new QLabel(QStringLiteral("表示するアニメの個数："), this));
    countRow->addWidget(count);
    countRow->addWidget(Note(QStringLiteral("(1 - 10個)"), this));
    countRow->addStretch();
    grid->addLayout(countRow, 2, 0, 1, 2);

    auto* speedRow = new QHBoxLayout;
    speedRow->setContentsMargins(24, 0, 0, 0);
    speedRow->addWidget(new QLabel(QStringLiteral("アニメ表示速度："), this));
    for (QRadioButton* button : speed)
        speedRow->addWidget(button);
    speedRow->addStretch();
    grid->addLayout(speedRow, 3, 0, 1, 2);

    grid->addWidget(backup, 4, 0, 1, 2);
    grid->addWidget(guide, 5, 0);
    grid->addWidget(Note(QStringLiteral("[切替え:F2]"), this), 5, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 18, 18, 14);
    layout->setSpacing(16);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    // The size hint comes from the finished layouts, so this has to follow them. The user cannot
    // resize the dialog afterwards.
    setFixedSize(sizeHint());
    AttachDialogTips(this);
}

QWidget* CKansetDlg::GetDlgItem(int nID) const
{
    // Uses find() because operator[] would add an empty entry for an unknown number and cannot be
    // called in a const method.
    auto it = m_controls.find(nID);
    return it == m_controls.end() ? nullptr : it->second;
}

void CKansetDlg::showEvent(QShowEvent* event)
{
    // A dialog can receive more than one show event. Without the flag, a later one would overwrite
    // what the user has already changed.
    if (!m_bInitialised) {
        OnInitDialog();
        FitWindowToScreen(this);
    }
    QDialog::showEvent(event);
}

void CKansetDlg::OnInitDialog()
{
    m_bInitialised = true;
    qobject_cast<QCheckBox*>(GetDlgItem(1001))->setChecked(m_bFirstOpen != FALSE);
    qobject_cast<QCheckBox*>(GetDlgItem(1012))->setChecked(m_nPlayAnime > 0);
    // A count of 0 means the animation is off. The box then offers 3, so ticking the animation
    // starts from a usable number; a count of 7 is shown as 7.
    qobject_cast<QSpinBox*>(GetDlgItem(1007))->setValue(m_nPlayAnime > 0 ? m_nPlayAnime : 3);
    // A value outside 0 to 4 falls back to 0, which keeps the array index below in range.
    const int speed = (m_nSpeedAnime >= 0 && m_nSpeedAnime <= 4) ? m_nSpeedAnime : 0;
    qobject_cast<QRadioButton*>(GetDlgItem(SPEED_RADIO_IDS[speed]))->setChecked(true);
    qobject_cast<QCheckBox*>(GetDlgItem(1013))->setChecked(m_bMakeBackup != FALSE);
    qobject_cast<QCheckBox*>(GetDlgItem(1014))->setChecked(m_bDspGuide != FALSE);
}

void CKansetDlg::OnOK()
{
    m_bFirstOpen = qobject_cast<QCheckBox*>(GetDlgItem(1001))->isChecked() ? TRUE : FALSE;
    // The on/off state and the count share one member: a clear box gives 0, a ticked one 1 to 10.
    // A typed value of 25 is kept as 10.
    if (qobject_cast<QCheckBox*>(GetDlgItem(1012))->isChecked())
        m_nPlayAnime = std::clamp(static_cast<BuddySpinBox*>(GetDlgItem(1007))->TypedValue(), 1, 10);
    else
        m_nPlayAnime = 0;
    // The position in SPEED_RADIO_IDS is the speed, so button 1008 gives 3. With no button checked
    // the speed stays 0.
    m_nSpeedAnime = 0;
    for (int i = 0; i < 5; ++i) {
        if (qobject_cast<QRadioButton*>(GetDlgItem(SPEED_RADIO_IDS[i]))->isChecked()) {
            m_nSpeedAnime = i;
            break;
        }
    }
    m_bMakeBackup = qobject_cast<QCheckBox*>(GetDlgItem(1013))->isChecked() ? TRUE : FALSE;
    m_bDspGuide = qobject_cast<QCheckBox*>(GetDlgItem(1014))->isChecked() ? TRUE : FALSE;
    accept();
}
