// The controls of the gradation dialog, placed by the dialog units of its layout with one
// factor for both directions, so that the preview and the cells stay square.
#include "properties/GradeCell.h"
#include "properties/GradeDlg.h"
#include "properties/GradeSlotFile.h"
#include "properties/GradeStops.h"
#include "platform/DialogUnits.h"
#include "platform/FontNames.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>
#include <cmath>

namespace {

constexpr int DIALOG_WIDTH = 295;
constexpr int DIALOG_HEIGHT = 284;

QRect Units(double f, int x, int y, int w, int h)
{
    return DialogUnitRect(f, x, y, w, h);
}

// The top-left corners of the stop cells, in dialog units, by stop.
constexpr int kStopAt[17][2] = {
    {30, 67}, {198, 67}, {198, 235}, {30, 235}, {110, 67}, {198, 147}, {110, 235}, {30, 147}, {110, 254},
    {66, 67}, {154, 67}, {198, 103}, {198, 191}, {154, 235}, {66, 235}, {30, 191}, {30, 103},
};

// The slot rows' top edges, in dialog units.
constexpr int kSlotRowY[10] = {78, 94, 110, 126, 143, 159, 176, 193, 209, 225};

QLabel* Label(QWidget* parent, const QString& text, const QRect& rc)
{
    auto* label = new QLabel(text, parent);
    const QSize hint = label->sizeHint();
    label->setGeometry(rc.x(), rc.y(), std::max(rc.width(), hint.width()), std::max(rc.height(), hint.height()));
    return label;
}

QToolButton* PictureButton(QWidget* parent, const QRect& rc, bool bCheckable)
{
    auto* button = new QToolButton(parent);
    button->setGeometry(rc);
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
    dialogFont.setPointSize(11);
    setFont(dialogFont);
    BuildControls();
}

CGradeDlg::~CGradeDlg() = default;

void CGradeDlg::BuildControls()
{
    const double f = DialogUnitFactor(font());
    setFixedSize(Units(f, 0, 0, DIALOG_WIDTH, DIALOG_HEIGHT).size());

    auto* ok = new QPushButton(QStringLiteral("適用(&R)"), this);
    ok->setGeometry(Units(f, 203, 2, 50, 21));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("中止(&C)"), this);
    cancel->setGeometry(Units(f, 253, 2, 40, 21));
    m_controls[1] = ok;
    m_controls[2] = cancel;

    Label(this, QStringLiteral("1 パターン"), Units(f, 6, 6, 34, 8));
    BuildPatternButtons(f);
    Label(this, QStringLiteral("2 色"), Units(f, 6, 66, 15, 8));
    auto* preview = new QWidget(this);
    preview->setGeometry(Units(f, 47, 84, 150, 150));
    preview->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_controls[1008] = preview;
    BuildStopCells(f);
    BuildCommandButtons(f);
    BuildSlotColumn(f);
    ConnectCommands();
}

void CGradeDlg::BuildPatternButtons(double f)
{
    m_pPatternGroup = new QButtonGroup(this);
    m_pPatternGroup->setExclusive(true);
    for (int p : GradeStops::PATTERNS) {
        const int column = p % 10;
        QToolButton* button = PictureButton(this, Units(f, 17 + 21 * column, p < 10 ? 16 : 37, 20, 20), true);
        button->setIconSize(QSize(28, 26));
        m_pPatternGroup->addButton(button, p);
        m_controls[6000 + p] = button;
    }
}

void CGradeDlg::BuildStopCells(double f)
{
    for (int k = 0; k < GradeStops::STOP_COUNT; ++k) {
        auto* cell = new CGradeCell(false, this);
        cell->setGeometry(Units(f, kStopAt[k][0], kStopAt[k][1], 16, 16));
        m_controls[6100 + k] = cell;
    }
    m_controls[1009] = Label(this, QStringLiteral("中央"), Units(f, 90, 257, 16, 8));
}

void CGradeDlg::BuildCommandButtons(double f)
{
    const struct {
        int id;
        int x;
        const char16_t* text;
    } commands[] = {{1011, 13, u"虹"}, {1003, 31, u"明上"}, {1004, 49, u"明下"}, {1001, 67, u"逆"}};
    for (const auto& c : commands) {
        QToolButton* button = PictureButton(this, Units(f, c.x, 255, 18, 18), false);
        button->setText(QString::fromUtf16(c.text));
        button->setIconSize(QSize(20, 20));
        m_controls[c.id] = button;
    }
    m_pModeGroup = new QButtonGroup(this);
    m_pModeGroup->setExclusive(true);
    const int modeIds[3] = {1006, 1007, 1010};
    for (int i = 0; i < 3; ++i) {
        QToolButton* button = PictureButton(this, Units(f, 129 + 18 * i, 255, 18, 18), true);
        button->setIconSize(QSize(20, 20));
        m_pModeGroup->addButton(button, i + 1);
        m_controls[modeIds[i]] = button;
    }
    auto* picked = new QLabel(this);
    picked->setGeometry(Units(f, 184, 258, 23, 14));
    picked->setFrameShape(QFrame::Panel);
    picked->setFrameShadow(QFrame::Sunken);
    picked->setAutoFillBackground(true);
    m_controls[1013] = picked;
    auto* rotate = new QCheckBox(QStringLiteral("4 オブジェクトに\n 合せて回転させる"), this);
    rotate->setGeometry(Units(f, 216, 260, 75, 19));
    rotate->hide();
    m_controls[424] = rotate;
}

void CGradeDlg::BuildSlotColumn(double f)
{
    auto* group = new QGroupBox(QStringLiteral("3 設定の読込"), this);
    group->setGeometry(Units(f, 228, 56, 64, 201));
    group->lower();
    Label(this, QStringLiteral("・保存・削除"), Units(f, 251, 66, 40, 8));
    for (int n = 0; n < GradeSlotFile::SLOT_COUNT; ++n) {
        auto* thumb = new CGradeCell(true, this);
        thumb->setGeometry(Units(f, 238, kSlotRowY[n], 14, 14));
        m_controls[6200 + n] = thumb;
        QToolButton* save = PictureButton(this, Units(f, 254, kSlotRowY[n], 14, 14), false);
        save->setIconSize(QSize(16, 16));
        m_controls[6300 + n] = save;
        QToolButton* remove = PictureButton(this, Units(f, 270, kSlotRowY[n], 14, 14), false);
        m_controls[6500 + n] = remove;
    }
    QToolButton* removeAll = PictureButton(this, Units(f, 270, 240, 14, 14), false);
    m_controls[1005] = removeAll;
    Label(this, QStringLiteral("全て削除"), Units(f, 236, 243, 32, 8));
}
