// The plus-object editor's controls: two rows of buttons and fields above the canvas,
// which fills the rest of the window (2 pixels inside its right and bottom edges).
#include "plus/ObjEditDlg.h"
#include "plus/ObjEditDlgIcons.h"

#include "platform/ColorPickButton.h"
#include "platform/Profile.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

const QString kSection = QStringLiteral("ObjEdit");

// The canvas (control 1008): it shows what the dialog paints for it. The mouse passes
// through to the dialog, whose handlers work in its client coordinates.
class CanvasWidget : public QWidget {
public:
    explicit CanvasWidget(CObjEditDlg* pDlg)
        : QWidget(pDlg)
        , m_pDlg(pDlg)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFocusPolicy(Qt::ClickFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter dc(this);
        dc.translate(-pos());
        m_pDlg->PaintCanvasArea(dc);
    }

private:
    CObjEditDlg* m_pDlg;
};

QLabel* Counter(const QString& text, const QString& tip, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setToolTip(tip);
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("(000 / 000)")) + 8);
    return label;
}

} // namespace

void CObjEditDlg::Register(int nID, QWidget* pWidget)
{
    m_controls[nID] = pWidget;
}

QWidget* CObjEditDlg::GetDlgItem(int nID) const
{
    const auto it = m_controls.find(nID);
    return it == m_controls.end() ? nullptr : it->second;
}

QWidget* CObjEditDlg::AddImageButton(int nID, const QString& tip, const QString& text)
{
    QAbstractButton* button = nullptr;
    if (nID == 1 || nID == 2) {
        // The two closing buttons carry their labels beside their pictures.
        auto* push = new QPushButton(text, this);
        push->setAutoDefault(false);
        button = push;
    } else {
        auto* tool = new QToolButton(this);
        tool->setAutoRaise(false);
        tool->setToolButtonStyle(text.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
        tool->setText(text);
        button = tool;
    }
    const QIcon icon = ObjEditButtonIcon(nID);
    if (!icon.isNull()) {
        button->setIcon(icon);
        button->setIconSize(QSize(24, 24));
    }
    button->setToolTip(tip);
    button->setFocusPolicy(Qt::TabFocus);
    Register(nID, button);
    connect(button, &QAbstractButton::clicked, this, [this, nID] { OnCommand(nID); });
    return button;
}

QWidget* CObjEditDlg::BuildTopRow()
{
    auto* row = new QWidget(this);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(AddImageButton(1, QStringLiteral("編集内容を保存して終了します"), QStringLiteral("保存して終了(&S)")));
    line->addWidget(AddImageButton(2, QStringLiteral("編集内容を保存しないで終了します"), QStringLiteral("中止(&C)")));
    static_cast<QPushButton*>(m_controls[1])->setDefault(true);
    line->addSpacing(12);

    line->addWidget(new QLabel(QStringLiteral("名前："), row));
    m_pNameEdit = new QLineEdit(row);
    m_pNameEdit->setMinimumWidth(160);
    Register(1000, m_pNameEdit);
    line->addWidget(m_pNameEdit);
    line->addSpacing(12);

    line->addWidget(new QLabel(QStringLiteral("線太さ："), row));
    m_spinLineWidth = new QSpinBox(row);
    m_spinLineWidth->setRange(1, 10);
    Register(1021, m_spinLineWidth);
    Register(1022, m_spinLineWidth);
    line->addWidget(m_spinLineWidth);
    m_btnLineColor = new ColorPickButton(row);
    m_btnLineColor->SetColumnsNumber(5);
    Register(1024, m_btnLineColor);
    line->addWidget(m_btnLineColor);
    line->addSpacing(12);

    line->addWidget(new QLabel(QStringLiteral("点サイズ："), row));
    m_spinPointSize = new QSpinBox(row);
    m_spinPointSize->setRange(3, 10);
    Register(1032, m_spinPointSize);
    Register(1033, m_spinPointSize);
    line->addWidget(m_spinPointSize);
    line->addSpacing(12);

    line->addWidget(new QLabel(QStringLiteral("パレット："), row));
    for (int i = 0; i < 7; ++i) {
        auto* button = new ColorPickButton(row);
        button->SetColumnsNumber(5);
        button->setIconSize(QSize(18, 14));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setText(QString::number(i + 1));
        m_btnPalette[i] = button;
        Register(1025 + i, button);
        line->addWidget(button);
        connect(button, &ColorPickButton::colorChosen, this, [this, i](COLORREF cr) { SetPaletteColor(i, cr); });
    }
    line->addStretch();
    line->addWidget(AddImageButton(1039, QStringLiteral("取扱説明書を表示します")));

    connect(m_spinLineWidth, &QSpinBox::valueChanged, this, &CObjEditDlg::OnLineWidth);
    connect(m_spinPointSize, &QSpinBox::valueChanged, this, &CObjEditDlg::OnPointSize);
    connect(m_btnLineColor, &ColorPickButton::colorChosen, this, &CObjEditDlg::OnLineColor);
    return row;
}

QWidget* CObjEditDlg::BuildEditRow()
{
    auto* row = new QWidget(this);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    auto* count = Counter(QStringLiteral("(0/100)"), QStringLiteral("現在の点の数と、セット可能な最大数を表示しています"), row);
    Register(330, count);
    line->addWidget(count);
    line->addSpacing(8);

    line->addWidget(new QLabel(QStringLiteral("点："), row));
    line->addWidget(AddImageButton(1009, QStringLiteral("主選択点の前に点を追加します")));
    line->addWidget(AddImageButton(1006, QStringLiteral("主選択点の後に点を追加します")));
    line->addWidget(AddImageButton(1007, QStringLiteral("主選択点を削除します")));
    line->addWidget(AddImageButton(1034, QStringLiteral("【ヨコ揃え】選択点の垂直位置を主選択に合せます")));
    line->addWidget(AddImageButton(1035, QStringLiteral("【タテ揃え】選択点の水平位置を主選択に合せます")));
    line->addWidget(AddImageButton(1036, QStringLiteral("【直線揃え】選択点を直線上に揃えます")));
    auto* position = Counter(QStringLiteral("(100,100)"), QStringLiteral("現在の選択点の位置を表示しています"), row);
    Register(331, position);
    line->addWidget(position);
    line->addSpacing(8);

    line->addWidget(AddImageButton(1010, QStringLiteral("メニューを表示し、ブロックの追加・保存をします")));
    line->addWidget(new QLabel(QStringLiteral("ブロック："), row));
    auto* block = Counter(QStringLiteral("(999)"), QStringLiteral("現在の選択ブロックの点の数を表示しています"), row);
    Register(332, block);
    line->addWidget(block);
    line->addSpacing(8);

    line->addWidget(new QLabel(QStringLiteral("拡縮："), row));
    line->addWidget(AddImageButton(1037, QStringLiteral("【少し広げる】選択ブロックを少し広げます。選択がないときは、全ブロックを少し広げます。")));
    line->addWidget(AddImageButton(1038, QStringLiteral("【少し狭める】選択ブロックを少し狭めます。選択がないときは、全ブロックを少し狭めます。")));
    auto* group = new QButtonGroup(row);
    const struct {
        int nID;
        const char* label;
    } radios[3] = {{1004, "全体"}, {1005, "幅"}, {1011, "高さ"}};
    for (int i = 0; i < 3; ++i) {
        m_btnExpand[i] = new QRadioButton(QString::fromUtf8(radios[i].label), row);
        m_btnExpand[i]->setFocusPolicy(Qt::TabFocus);
        Register(radios[i].nID, m_btnExpand[i]);
        group->addButton(m_btnExpand[i], i);
        line->addWidget(m_btnExpand[i]);
        connect(m_btnExpand[i], &QRadioButton::clicked, this, [this, i] { OnExpandMode(i); });
    }
    line->addSpacing(8);

    line->addWidget(AddImageButton(1013, QStringLiteral("【アンドゥ】元に戻す(Ctrl + Z)")));
    line->addWidget(AddImageButton(1020, QStringLiteral("【リドゥ】やり直し(Ctrl + Y)")));
    m_controls[1013]->setEnabled(false);
    m_controls[1020]->setEnabled(false);
    line->addSpacing(8);
    line->addWidget(AddImageButton(1023, QStringLiteral("指定した文字のアウトラインをセットします"), QStringLiteral("文字セット(&I)")));
    line->addWidget(AddImageButton(1019, QStringLiteral("オブジェクトのアウトラインのみを表示します"), QStringLiteral("確認(&W)")));
    line->addStretch();
    return row;
}

void CObjEditDlg::BuildControls()
{
    setWindowTitle(QStringLiteral("オブジェクト・エディタ"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    setAcceptDrops(true);
    setMouseTracking(true);
    auto* column = new QVBoxLayout(this);
    // The canvas keeps 2 pixels to the window's right and bottom edges.
    column->setContentsMargins(8, 6, 2, 2);
    column->setSpacing(4);
    column->addWidget(BuildTopRow());
    column->addWidget(BuildEditRow());
    m_pCanvas = new CanvasWidget(this);
    m_pCanvas->setMinimumSize(400, 300);
    Register(1008, m_pCanvas);
    column->addWidget(m_pCanvas, 1);
    resize(1000, 720);
}

void CObjEditDlg::InstallKeyFilter()
{
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

void CObjEditDlg::ReadSettings()
{
    m_crLine = Profile::GetColor(kSection, QStringLiteral("refLine"), 0);
    // Settings written by hand may be out of range: the spins' ranges hold.
    m_nLineWidth = std::clamp(Profile::GetInt(kSection, QStringLiteral("Futosa"), 1), 1, 10);
    m_nPointSize = std::clamp(Profile::GetInt(kSection, QStringLiteral("PosR"), 6), 3, 10);
    m_nExpandMode = Profile::GetInt(kSection, QStringLiteral("Expand"), 0);
    const int checked = m_nExpandMode == 1 ? 1 : (m_nExpandMode == 2 ? 2 : 0);
    m_btnExpand[checked]->setChecked(true);
    const QSignalBlocker blockWidth(m_spinLineWidth);
    const QSignalBlocker blockSize(m_spinPointSize);
    m_spinLineWidth->setValue(m_nLineWidth);
    m_spinPointSize->setValue(m_nPointSize);
}

void CObjEditDlg::ShowColors()
{
    if (!m_btnLineColor)
        return;
    // Every redraw asks; a button is redrawn only when its colour changed.
    auto show = [](ColorPickButton* button, COLORREF cr) {
        if (button->GetColor() != cr)
            button->SetColor(cr);
    };
    show(m_btnLineColor, m_crLine);
    for (int i = 0; i < 7; ++i)
        show(m_btnPalette[i], m_crPalette[i]);
}

void CObjEditDlg::FollowCanvasGeometry()
{
    if (!m_pCanvas)
        return;
    m_rcCanvas = m_pCanvas->geometry();
    m_bPainted = FALSE;
    RedrawCanvas();
}

void CObjEditDlg::OnExpandMode(int nMode)
{
    m_nExpandMode = nMode;
    Profile::WriteInt(kSection, QStringLiteral("Expand"), nMode);
}

void CObjEditDlg::OnLineWidth(int nValue)
{
    m_nLineWidth = nValue;
    Profile::WriteInt(kSection, QStringLiteral("Futosa"), nValue);
    RedrawCanvas();
}

void CObjEditDlg::OnPointSize(int nValue)
{
    m_nPointSize = nValue;
    Profile::WriteInt(kSection, QStringLiteral("PosR"), nValue);
    RedrawCanvas();
}

void CObjEditDlg::OnLineColor(COLORREF cr)
{
    m_crLine = cr;
    // Written as a signed 32-bit number, as earlier versions wrote it.
    Profile::WriteString(kSection, QStringLiteral("refLine"), QString::number(static_cast<int32_t>(cr)));
    RedrawCanvas();
}
