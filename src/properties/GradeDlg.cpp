/*
 * Runs the gradation editor on a working copy of one gradation. RunGradeDlg fills the dialog's
 * members, and the first show prepares the controls from them. Clicks then change m_crGrade,
 * m_nPattern or m_nMode, and changes to the gradation go through RedrawStops to paintEvent, which
 * draws from the members and from rectangles taken off the controls. Accepting copies the result
 * back to the caller.
 */
#include "properties/GradeDlg.h"

#include "graphics/Colors.h"
#include "graphics/Gradation.h"
#include "properties/GradeCell.h"
#include "properties/GradePictures.h"
#include "properties/GradeSlotFile.h"
#include "properties/GradeStops.h"
#include "platform/WindowFit.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <algorithm>

namespace {

QRect ToQRect(const RECT& rc) { return QRect(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top); }

// RECT's right and bottom lie one past the last pixel, while QRect::right() is the last pixel
// itself. Left 10 and width 20 must give 30, not 29, so the width is added.
RECT ToRect(const QRect& rc) { return RECT{rc.left(), rc.top(), rc.left() + rc.width(), rc.top() + rc.height()}; }

// The rectangle as the platform's Rectangle() draws it with a one-pixel pen: the right
// and bottom edges left out.
void DrawBox(QPainter& painter, const RECT& rc, const QColor& fill)
{
    painter.setBrush(fill);
    // A box from 0 to 20 is drawn with width 19, and its outline then covers pixels 0 to 19.
    painter.drawRect(QRect(rc.left, rc.top, rc.right - rc.left - 1, rc.bottom - rc.top - 1));
}

// Each number must belong to an existing button, as SetToolTips uses the result of Button()
// unchecked.
const struct {
    int id;
    const char16_t* text;
} kToolTips[] = {
    {1006, u"【色セットモード】\nグラデーションの色をセットします"},
    {1007, u"【スポイトモード】\nセットされている色をコピーして\n他に貼り付けできるようにします"},
    {1010, u"【貼り付けモード】\nスポイトモードでコピーした色を\n貼り付けします"},
    {1011, u"【虹色セット】\n虹色のパターンになるように色\nをセットします"},
    {1003, u"【明るさアップ】\n全体の色の明るさを増して薄くします"},
    {1004, u"【明るさダウン】\n全体の色の明るさを減らしてハッキリさせます"},
    {1001, u"【セット方向逆転】\nセットされている色を対角線方向\nに入れ替えます"},
};

} // namespace

QWidget* CGradeDlg::GetDlgItem(int nID) const
{
    auto it = m_controls.find(nID);
    return it == m_controls.end() ? nullptr : it->second;
}

QAbstractButton* CGradeDlg::Button(int nID) const { return qobject_cast<QAbstractButton*>(GetDlgItem(nID)); }

// Needs all controls and both button groups to exist already, since the lookups are not checked
// for null.
void CGradeDlg::ConnectCommands()
{
    connect(Button(1), &QAbstractButton::clicked, this, &CGradeDlg::OnOK);
    connect(Button(2), &QAbstractButton::clicked, this, &QDialog::reject);
    connect(m_pPatternGroup, &QButtonGroup::idClicked, this, &CGradeDlg::OnPatternButton);
    // The group's button ids are used directly as modes, so they have to equal the MODE_ values.
    connect(m_pModeGroup, &QButtonGroup::idClicked, this, [this](int nMode) { m_nMode = nMode; });
    for (int k = 0; k < GradeStops::STOP_COUNT; ++k)
        connect(static_cast<CGradeCell*>(GetDlgItem(6100 + k)), &CGradeCell::clicked, this, [this, k] { OnStopClicked(k); });
    connect(Button(1001), &QAbstractButton::clicked, this, &CGradeDlg::OnReverse);
    connect(Button(1011), &QAbstractButton::clicked, this, &CGradeDlg::SetRainbowColors);
    connect(Button(1003), &QAbstractButton::clicked, this, [this] { ChangeBrightness(TRUE); });
    connect(Button(1004), &QAbstractButton::clicked, this, [this] { ChangeBrightness(FALSE); });
    for (int n = 0; n < GradeSlotFile::SLOT_COUNT; ++n) {
        connect(static_cast<CGradeCell*>(GetDlgItem(6200 + n)), &CGradeCell::clicked, this, [this, n] { OnLoadSlot(n); });
        connect(Button(6300 + n), &QAbstractButton::clicked, this, [this, n] { OnSaveSlot(n); });
        connect(Button(6500 + n), &QAbstractButton::clicked, this, [this, n] { DeleteSlot(n, TRUE); });
    }
    connect(Button(1005), &QAbstractButton::clicked, this, &CGradeDlg::OnDeleteAll);
}

void CGradeDlg::showEvent(QShowEvent* event)
{
    // Later shows skip this and so keep the mode, the colours and the size as they are.
    if (!m_bInitialised) {
        OnInitDialog();
        FitWindowToScreen(this);
        // A dialog not yet shown is told of its new size only later.
        ScaleLayout(ScaleForSize(size()));
    }
    QDialog::showEvent(event);
}

void CGradeDlg::OnInitDialog()
{
    m_bInitialised = true;
    m_nMode = MODE_SET;
    Button(1006)->setChecked(true);
    SetButtonPictures();
    SetToolTips();
    // Has to come before SetRainbowColors and SetPattern, which both reach RedrawStops and read
    // these rectangles.
    TakePaintedAreas();
    if (!GradeStops::IsPattern(m_nPattern)) {
        // A fill that never had a gradation opens with the rainbow on pattern 16.
        m_nPattern = 0;
        // Leaves m_nPattern at 16, so the lines below select button 6016.
        SetRainbowColors();
    }
    // setChecked does not raise idClicked, so the pattern has to be applied by the call that
    // follows.
    Button(6000 + m_nPattern)->setChecked(true);
    SetPattern(m_nPattern);
    for (int n = 0; n < GradeSlotFile::SLOT_COUNT; ++n)
        LoadSlotThumb(n);
    // Until the eyedropper is used, a paste gives what the colour button shows.
    m_crPicked = m_crGrade[0];
    ShowPickedColour(m_crPicked);
    auto* rotate = qobject_cast<QCheckBox*>(GetDlgItem(424));
    if (m_bShowRotate) {
        rotate->setChecked(m_bRotate != FALSE);
        rotate->show();
    }
}

void CGradeDlg::TakePaintedAreas()
{
    // geometry() is relative to the parent, the same coordinates paintEvent draws in. After the
    // controls move, the rectangles must be taken again, or the painting would stay at the old
    // places.
    m_rcPreview = ToRect(GetDlgItem(1008)->geometry());
    for (int k = 0; k < GradeStops::STOP_COUNT; ++k)
        m_rcStop[k] = ToRect(GetDlgItem(6100 + k)->geometry());
    for (int n = 0; n < GradeSlotFile::SLOT_COUNT; ++n)
        m_rcSlot[n] = ToRect(GetDlgItem(6200 + n)->geometry());
}

void CGradeDlg::SetButtonPictures()
{
    for (int p : GradeStops::PATTERNS) {
        // Pattern 16, for example, takes bitmap 536 and button 6016.
        m_bmpPattern[p] = GradeDlgBitmap(520 + p);
        Button(6000 + p)->setIcon(m_bmpPattern[p]);
    }
    m_bmpSave = GradeDlgBitmap(515);
    const QIcon deleteIcon = style()->standardIcon(QStyle::SP_MessageBoxCritical);
    for (int n = 0; n < GradeSlotFile::SLOT_COUNT; ++n) {
        Button(6300 + n)->setIcon(m_bmpSave);
        Button(6500 + n)->setIcon(deleteIcon);
    }
    Button(1005)->setIcon(deleteIcon);
    const struct {
        int id;
        int bitmap;
        QPixmap* member;
    } pictures[] = {{1006, 359, &m_bmpModeSet}, {1007, 427, &m_bmpModePick}, {1010, 514, &m_bmpModePaste},
                    {1011, 356, &m_bmpRainbow}, {1003, 350, &m_bmpBrighten}, {1004, 349, &m_bmpDarken},
                    {1001, 357, &m_bmpReverse}};
    for (const auto& picture : pictures) {
        *picture.member = GradeDlgBitmap(picture.bitmap);
        Button(picture.id)->setIcon(*picture.member);
    }
}

void CGradeDlg::SetToolTips()
{
    for (int p : GradeStops::PATTERNS)
        Button(6000 + p)->setToolTip(QStringLiteral("【グラデーションパターン】\n") + GradeStops::PatternName(p));
    for (const auto& tip : kToolTips)
        Button(tip.id)->setToolTip(QString::fromUtf16(tip.text));
}

void CGradeDlg::OnOK()
{
    // Read before accept(), so that m_bRotate is final when exec() returns to RunGradeDlg.
    m_bRotate = qobject_cast<QCheckBox*>(GetDlgItem(424))->isChecked() ? TRUE : FALSE;
    accept();
}

void CGradeDlg::SetPattern(int nPattern)
{
    m_nPattern = nPattern;
    for (int k = 0; k < GradeStops::STOP_COUNT; ++k) {
        // Kept beside the widget's own visibility because RedrawStops and paintEvent go by this
        // array.
        m_nShowStop[k] = GradeStops::UsesStop(nPattern, k) ? SW_SHOW : SW_HIDE;
        GetDlgItem(6100 + k)->setVisible(m_nShowStop[k] == SW_SHOW);
    }
    GetDlgItem(1009)->setVisible(m_nShowStop[8] == SW_SHOW);
    RedrawStops();
}

void CGradeDlg::OnPatternButton(int nPattern) { SetPattern(nPattern); }

void CGradeDlg::RedrawStops()
{
    // Grows from the preview to the bounding box of all shown cells, so one repaint covers them.
    QRect area = ToQRect(m_rcPreview);
    for (int k = 0; k < GradeStops::STOP_COUNT; ++k) {
        if (m_nShowStop[k] == SW_SHOW)
            area |= ToQRect(m_rcStop[k]);
    }
    repaint(area);
}

void CGradeDlg::OnStopClicked(int nStop)
{
    switch (m_nMode) {
    case MODE_PICK:
        // Picking changes only the swatch; the gradation stays as it is and needs no redraw.
        m_crPicked = m_crGrade[nStop];
        ShowPickedColour(m_crPicked);
        break;
    case MODE_PASTE:
        m_crGrade[nStop] = m_crPicked;
        RedrawStops();
        break;
    // MODE_SET comes here; cancelling the colour dialog leaves the stop unchanged.
    default: {
        QColorDialog dialog(ToQColor(m_crGrade[nStop]), this);
        if (dialog.exec() != QDialog::Accepted)
            return;
        const QColor chosen = dialog.selectedColor();
        m_crGrade[nStop] = RGB(chosen.red(), chosen.green(), chosen.blue());
        RedrawStops();
        break;
    }
    }
}

void CGradeDlg::ShowPickedColour(COLORREF cr)
{
    QWidget* swatch = GetDlgItem(1013);
    QPalette palette = swatch->palette();
    palette.setColor(QPalette::Window, ToQColor(cr));
    swatch->setPalette(palette);
}

void CGradeDlg::OnReverse()
{
    GradeStops::Reverse(m_nPattern, m_crGrade);
    RedrawStops();
}

void CGradeDlg::SetRainbowColors()
{
    GradeStops::SetRainbow(m_crGrade);
    // Does the work of SetPattern(16) in place, so that the single RedrawStops below serves both
    // the new colours and the new pattern. With 16 already current, only the colours change.
    if (m_nPattern != 16) {
        m_nPattern = 16;
        for (int k = 0; k < GradeStops::STOP_COUNT; ++k) {
            m_nShowStop[k] = SW_SHOW;
            GetDlgItem(6100 + k)->show();
        }
        GetDlgItem(1009)->show();
        Button(6016)->setChecked(true);
    }
    RedrawStops();
}

void CGradeDlg::ChangeBrightness(BOOL bBrighter)
{
    // Works on the whole array, so stops hidden by the current pattern change as well.
    GradeStops::ChangeBrightness(m_crGrade, bBrighter != FALSE);
    RedrawStops();
}

void CGradeDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(Qt::black);
    // The white box goes down first, as it would otherwise cover the gradation drawn into the same
    // rectangle.
    DrawBox(painter, m_rcPreview, Qt::white);
    for (int k = 0; k < GradeStops::STOP_COUNT; ++k) {
        if (m_nShowStop[k] == SW_SHOW)
            DrawBox(painter, m_rcStop[k], ToQColor(m_crGrade[k]));
    }
    Gradation::FillGradation(m_crGrade, &painter, m_nPattern, m_rcPreview);
    PaintSlots(painter);
}

BOOL RunGradeDlg(const QString& strFolder, int& nPattern, COLORREF acrGrade[17], BOOL bShowRotate, BOOL& bRotate,
                 QWidget* pParent)
{
    CGradeDlg dlg(pParent);
    dlg.m_strFolder = strFolder;
    dlg.m_nPattern = nPattern;
    // The caller's array must hold 17 colours; the dialog edits its own copy, so cancelling leaves
    // the array alone.
    std::copy(acrGrade, acrGrade + 17, dlg.m_crGrade);
    dlg.m_bShowRotate = bShowRotate;
    dlg.m_bRotate = bRotate;
    if (dlg.exec() != QDialog::Accepted)
        return FALSE;
    nPattern = dlg.m_nPattern;
    std::copy(dlg.m_crGrade, dlg.m_crGrade + 17, acrGrade);
    // OnOK reads the check box even when it is hidden, so without bShowRotate its state says
    // nothing about the caller's flag and is not copied.
    if (bShowRotate)
        bRotate = dlg.m_bRotate;
    return TRUE;
}
