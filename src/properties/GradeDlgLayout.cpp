// The controls of the gradation dialog, placed by the dialog units of its layout with one
// factor for both directions, so that the preview and the cells stay square. On a screen
// too small for the whole layout the dialog is made smaller and every control, picture
// and letter shrinks by one factor, so that the layout keeps its proportions.
#include "properties/GradeCell.h"
#include "properties/GradeDlg.h"
#include "properties/GradeSlotFile.h"
#include "properties/GradeStops.h"
#include "platform/BalloonTip.h"
#include "platform/DialogUnits.h"
#include "platform/FontNames.h"
#include "platform/WindowFit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QToolButton>
#include <algorithm>
#include <cmath>

namespace {

constexpr int DIALOG_WIDTH = 295;
constexpr int DIALOG_HEIGHT = 284;
constexpr double FONT_POINTS = 11.0;
// Below this share of its full size the dialog's letters would no longer be legible.
constexpr double SMALLEST_SCALE = 0.6;

QRect Units(double f, int x, int y, int w, int h)
{
    return DialogUnitRect(f, x, y, w, h);
}

QSize Scaled(QSize size, double scale)
{
    return QSize(static_cast<int>(std::lround(size.width() * scale)), static_cast<int>(std::lround(size.height() * scale)));
}

// The top-left corners of the stop cells, in dialog units, by stop.
constexpr int kStopAt[17][2] = {
    {30, 67}, {198, 67}, {198, 235}, {30, 235}, {110, 67}, {198, 147}, {110, 235}, {30, 147}, {110, 254},
    {66, 67}, {154, 67}, {198, 103}, {198, 191}, {154, 235}, {66, 235}, {30, 191}, {30, 103},
};

// The slot rows' top edges, in dialog units.
constexpr int kSlotRowY[10] = {78, 94, 110, 126, 143, 159, 176, 193, 209, 225};

// A label at least as large as its text needs.
void PlaceLabel(QWidget* label, const QRect& rc)
{
    const QSize hint = label->sizeHint();
    label->setGeometry(rc.x(), rc.y(), std::max(rc.width(), hint.width()), std::max(rc.height(), hint.height()));
}

QToolButton* NewPictureButton(QWidget* parent, bool bCheckable)
{
    auto* button = new QToolButton(parent);
    button->setCheckable(bCheckable);
    button->setAutoRaise(false);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    return button;
}

} // namespace

CGradeDlg::CGradeDlg(QWidget* pParent) : QDialog(pParent)
{
    setWindowTitle(QStringLiteral("グラデーション設定"));
    QFont dialogFont(FontNames::ResolveFamily(QStringLiteral("ＭＳ Ｐゴシック")));
    dialogFont.setPointSize(static_cast<int>(FONT_POINTS));
    setFont(dialogFont);
    BuildControls();
    // The buttons' texts, set when the dialog is made ready, show through the editor's tip.
    AttachDialogTips(this);
    // Its whole layout shrinks by one factor: a side cut alone would only be left empty.
    ShrinkEvenlyWhenFitted(this);
}

CGradeDlg::~CGradeDlg() = default;

void CGradeDlg::Place(QWidget* pControl, int x, int y, int w, int h, bool bLabel)
{
    m_placed.push_back(PlacedControl{pControl, QRect(x, y, w, h), bLabel, QSize()});
    const QRect rc = Units(m_fFull, x, y, w, h);
    if (bLabel)
        PlaceLabel(pControl, rc);
    else
        pControl->setGeometry(rc);
}

QLabel* CGradeDlg::AddLabel(const QString& text, int x, int y, int w, int h)
{
    auto* label = new QLabel(text, this);
    Place(label, x, y, w, h, true);
    return label;
}

QToolButton* CGradeDlg::AddPictureButton(int x, int y, int w, int h, bool bCheckable, QSize icon)
{
    QToolButton* button = NewPictureButton(this, bCheckable);
    Place(button, x, y, w, h);
    if (icon.isValid())
        button->setIconSize(icon);
    m_placed.back().icon = button->iconSize();
    return button;
}

void CGradeDlg::BuildControls()
{
    m_fFull = DialogUnitFactor(font());
    m_fullSize = Units(m_fFull, 0, 0, DIALOG_WIDTH, DIALOG_HEIGHT).size();
    // Never larger than the whole layout; smaller only where the screen lacks the room.
    setMaximumSize(m_fullSize);
    setMinimumSize(Scaled(m_fullSize, SMALLEST_SCALE));
    resize(m_fullSize);

    auto* ok = new QPushButton(QStringLiteral("適用(&R)"), this);
    Place(ok, 203, 2, 50, 21);
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("中止(&C)"), this);
    Place(cancel, 253, 2, 40, 21);
    m_controls[1] = ok;
    m_controls[2] = cancel;

    AddLabel(QStringLiteral("1 パターン"), 6, 6, 34, 8);
    BuildPatternButtons();
    AddLabel(QStringLiteral("2 色"), 6, 66, 15, 8);
    auto* preview = new QWidget(this);
    Place(preview, 47, 84, 150, 150);
    preview->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_controls[1008] = preview;
    BuildStopCells();
    BuildCommandButtons();
    BuildSlotColumn();
    // Saved thumbnails keep the size of the full layout's thumbnail control.
    m_slotThumbSize = GetDlgItem(6200)->size();
    ConnectCommands();
}

void CGradeDlg::BuildPatternButtons()
{
    m_pPatternGroup = new QButtonGroup(this);
    m_pPatternGroup->setExclusive(true);
    for (int p : GradeStops::PATTERNS) {
        const int column = p % 10;
        QToolButton* button = AddPictureButton(17 + 21 * column, p < 10 ? 16 : 37, 20, 20, true, QSize(28, 26));
        m_pPatternGroup->addButton(button, p);
        m_controls[6000 + p] = button;
    }
}

void CGradeDlg::BuildStopCells()
{
    for (int k = 0; k < GradeStops::STOP_COUNT; ++k) {
        auto* cell = new CGradeCell(false, this);
        Place(cell, kStopAt[k][0], kStopAt[k][1], 16, 16);
        m_controls[6100 + k] = cell;
    }
    m_controls[1009] = AddLabel(QStringLiteral("中央"), 90, 257, 16, 8);
}

void CGradeDlg::BuildCommandButtons()
{
    const struct {
        int id;
        int x;
        const char16_t* text;
    } commands[] = {{1011, 13, u"虹"}, {1003, 31, u"明上"}, {1004, 49, u"明下"}, {1001, 67, u"逆"}};
    for (const auto& c : commands) {
        QToolButton* button = AddPictureButton(c.x, 255, 18, 18, false, QSize(20, 20));
        button->setText(QString::fromUtf16(c.text));
        m_controls[c.id] = button;
    }
    m_pModeGroup = new QButtonGroup(this);
    m_pModeGroup->setExclusive(true);
    const int modeIds[3] = {1006, 1007, 1010};
    for (int i = 0; i < 3; ++i) {
        QToolButton* button = AddPictureButton(129 + 18 * i, 255, 18, 18, true, QSize(20, 20));
        m_pModeGroup->addButton(button, i + 1);
        m_controls[modeIds[i]] = button;
    }
    auto* picked = new QLabel(this);
    Place(picked, 184, 258, 23, 14);
    picked->setFrameShape(QFrame::Panel);
    picked->setFrameShadow(QFrame::Sunken);
    picked->setAutoFillBackground(true);
    m_controls[1013] = picked;
    auto* rotate = new QCheckBox(QStringLiteral("4 オブジェクトに\n 合せて回転させる"), this);
    Place(rotate, 216, 260, 75, 19);
    rotate->hide();
    m_controls[424] = rotate;
}

void CGradeDlg::BuildSlotColumn()
{
    auto* group = new QGroupBox(QStringLiteral("3 設定の読込"), this);
    Place(group, 228, 56, 64, 201);
    group->lower();
    AddLabel(QStringLiteral("・保存・削除"), 251, 66, 40, 8);
    for (int n = 0; n < GradeSlotFile::SLOT_COUNT; ++n) {
        auto* thumb = new CGradeCell(true, this);
        Place(thumb, 238, kSlotRowY[n], 14, 14);
        m_controls[6200 + n] = thumb;
        m_controls[6300 + n] = AddPictureButton(254, kSlotRowY[n], 14, 14, false, QSize(16, 16));
        m_controls[6500 + n] = AddPictureButton(270, kSlotRowY[n], 14, 14, false, QSize());
    }
    m_controls[1005] = AddPictureButton(270, 240, 14, 14, false, QSize());
    AddLabel(QStringLiteral("全て削除"), 236, 243, 32, 8);
}

double CGradeDlg::ScaleForSize(QSize size) const
{
    const double scale = std::min(static_cast<double>(size.width()) / m_fullSize.width(),
                                  static_cast<double>(size.height()) / m_fullSize.height());
    return std::clamp(scale, SMALLEST_SCALE, 1.0);
}

void CGradeDlg::ScaleLayout(double scale)
{
    if (scale == m_scale)
        return;
    m_scale = scale;
    QFont scaled = font();
    scaled.setPointSizeF(FONT_POINTS * scale);
    setFont(scaled);
    const double f = m_fFull * scale;
    for (const PlacedControl& placed : m_placed) {
        const QRect rc = Units(f, placed.units.x(), placed.units.y(), placed.units.width(), placed.units.height());
        if (placed.bLabel)
            PlaceLabel(placed.pControl, rc);
        else
            placed.pControl->setGeometry(rc);
        if (placed.icon.isValid())
            static_cast<QToolButton*>(placed.pControl)->setIconSize(Scaled(placed.icon, scale));
    }
    if (m_bInitialised)
        TakePaintedAreas();
    update();
}

void CGradeDlg::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    ScaleLayout(ScaleForSize(size()));
}
