// The plus-object editor's controls: two rows of buttons and fields above the canvas,
// which fills the rest of the window (2 pixels inside its right and bottom edges). A row
// narrower than the window wraps onto further lines.
#include "plus/ObjEditDlg.h"
#include "plus/ObjEditDlgIcons.h"

#include "platform/ColorPickButton.h"
#include "platform/FlowLayout.h"
#include "platform/Profile.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

const QString kSection = QStringLiteral("ObjEdit");

// The window's margins: the rows of controls start 8 pixels from its left and 6 from its
// top; the canvas reaches to 2 pixels inside its right and bottom edges.
constexpr int MARGIN_LEFT = 8;
constexpr int MARGIN_TOP = 6;
constexpr int MARGIN_EDGE = 2;
// Between the two rows and the canvas, and between the lines of a wrapped row.
constexpr int ROW_SPACING = 4;
constexpr int ROW_LINE_SPACING = 2;
// The least height the canvas keeps when the window is too low for every line of controls.
constexpr int CANVAS_LEAST_HEIGHT = 160;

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

QWidget* CObjEditDlg::AddImageButton(QWidget* pParent, int nID, const QString& tip, const QString& text)
{
    QAbstractButton* button = nullptr;
    if (nID == 1 || nID == 2) {
        // The two closing buttons carry their labels beside their pictures.
        auto* push = new QPushButton(text, pParent);
        push->setAutoDefault(false);
        button = push;
    } else {
        auto* tool = new QToolButton(pParent);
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

FlowLayout* CObjEditDlg::BuildTopRow(QWidget* pRows)
{
    // Groups stand 12 pixels apart; a label stays on the line of the field it names.
    auto* line = new FlowLayout(nullptr, 6, ROW_LINE_SPACING);
    const auto label = [pRows](const char* text) { return new QLabel(QString::fromUtf8(text), pRows); };
    line->Add(AddImageButton(pRows, 1, QStringLiteral("編集内容を保存して終了します"), QStringLiteral("保存して終了(&S)")), -1, true);
    line->Add(AddImageButton(pRows, 2, QStringLiteral("編集内容を保存しないで終了します"), QStringLiteral("中止(&C)")));
    static_cast<QPushButton*>(m_controls[1])->setDefault(true);

    line->Add(label("名前："), 12, true);
    m_pNameEdit = new QLineEdit(pRows);
    m_pNameEdit->setMinimumWidth(160);
    Register(1000, m_pNameEdit);
    line->Add(m_pNameEdit);

    line->Add(label("線太さ："), 12, true);
    m_spinLineWidth = new QSpinBox(pRows);
    m_spinLineWidth->setRange(1, 10);
    Register(1021, m_spinLineWidth);
    Register(1022, m_spinLineWidth);
    line->Add(m_spinLineWidth, -1, true);
    m_btnLineColor = new ColorPickButton(pRows);
    m_btnLineColor->SetColumnsNumber(5);
    Register(1024, m_btnLineColor);
    line->Add(m_btnLineColor);

    line->Add(label("点サイズ："), 12, true);
    m_spinPointSize = new QSpinBox(pRows);
    m_spinPointSize->setRange(3, 10);
    Register(1032, m_spinPointSize);
    Register(1033, m_spinPointSize);
    line->Add(m_spinPointSize);

    line->Add(label("パレット："), 12, true);
    for (int i = 0; i < 7; ++i) {
        auto* button = new ColorPickButton(pRows);
        button->SetColumnsNumber(5);
        button->setIconSize(QSize(18, 14));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setText(QString::number(i + 1));
        m_btnPalette[i] = button;
        Register(1025 + i, button);
        line->Add(button);
        connect(button, &ColorPickButton::colorChosen, this, [this, i](COLORREF cr) { SetPaletteColor(i, cr); });
    }
    // The manual's button at the right end of its line.
    QWidget* help = AddImageButton(pRows, 1039, QStringLiteral("取扱説明書を表示します"));
    line->Add(help, 12);
    line->setAlignment(help, Qt::AlignRight);

    connect(m_spinLineWidth, &QSpinBox::valueChanged, this, &CObjEditDlg::OnLineWidth);
    connect(m_spinPointSize, &QSpinBox::valueChanged, this, &CObjEditDlg::OnPointSize);
    connect(m_btnLineColor, &ColorPickButton::colorChosen, this, &CObjEditDlg::OnLineColor);
    return line;
}

FlowLayout* CObjEditDlg::BuildEditRow(QWidget* pRows)
{
    // Groups stand 8 pixels apart.
    auto* line = new FlowLayout(nullptr, 6, ROW_LINE_SPACING);
    const auto label = [pRows](const char* text) { return new QLabel(QString::fromUtf8(text), pRows); };
    auto* count = Counter(QStringLiteral("(0/100)"), QStringLiteral("現在の点の数と、セット可能な最大数を表示しています"), pRows);
    Register(330, count);
    line->Add(count);

    line->Add(label("点："), 8, true);
    line->Add(AddImageButton(pRows, 1009, QStringLiteral("主選択点の前に点を追加します")));
    line->Add(AddImageButton(pRows, 1006, QStringLiteral("主選択点の後に点を追加します")));
    line->Add(AddImageButton(pRows, 1007, QStringLiteral("主選択点を削除します")));
    line->Add(AddImageButton(pRows, 1034, QStringLiteral("【ヨコ揃え】選択点の垂直位置を主選択に合せます")));
    line->Add(AddImageButton(pRows, 1035, QStringLiteral("【タテ揃え】選択点の水平位置を主選択に合せます")));
    line->Add(AddImageButton(pRows, 1036, QStringLiteral("【直線揃え】選択点を直線上に揃えます")));
    auto* position = Counter(QStringLiteral("(100,100)"), QStringLiteral("現在の選択点の位置を表示しています"), pRows);
    Register(331, position);
    line->Add(position);

    line->Add(AddImageButton(pRows, 1010, QStringLiteral("メニューを表示し、ブロックの追加・保存をします")), 8, true);
    line->Add(label("ブロック："), -1, true);
    auto* block = Counter(QStringLiteral("(999)"), QStringLiteral("現在の選択ブロックの点の数を表示しています"), pRows);
    Register(332, block);
    line->Add(block);

    line->Add(label("拡縮："), 8, true);
    line->Add(AddImageButton(pRows, 1037, QStringLiteral("【少し広げる】選択ブロックを少し広げます。選択がないときは、全ブロックを少し広げます。")));
    line->Add(AddImageButton(pRows, 1038, QStringLiteral("【少し狭める】選択ブロックを少し狭めます。選択がないときは、全ブロックを少し狭めます。")));
    auto* group = new QButtonGroup(pRows);
    const struct {
        int nID;
        const char* label;
    } radios[3] = {{1004, "全体"}, {1005, "幅"}, {1011, "高さ"}};
    for (int i = 0; i < 3; ++i) {
        m_btnExpand[i] = new QRadioButton(QString::fromUtf8(radios[i].label), pRows);
        m_btnExpand[i]->setFocusPolicy(Qt::TabFocus);
        Register(radios[i].nID, m_btnExpand[i]);
        group->addButton(m_btnExpand[i], i);
        // The three choices stay on one line.
        line->Add(m_btnExpand[i], -1, i < 2);
        connect(m_btnExpand[i], &QRadioButton::clicked, this, [this, i] { OnExpandMode(i); });
    }

    line->Add(AddImageButton(pRows, 1013, QStringLiteral("【アンドゥ】元に戻す(Ctrl + Z)")), 8, true);
    line->Add(AddImageButton(pRows, 1020, QStringLiteral("【リドゥ】やり直し(Ctrl + Y)")));
    m_controls[1013]->setEnabled(false);
    m_controls[1020]->setEnabled(false);
    line->Add(AddImageButton(pRows, 1023, QStringLiteral("指定した文字のアウトラインをセットします"), QStringLiteral("文字セット(&I)")), 8);
    line->Add(AddImageButton(pRows, 1019, QStringLiteral("オブジェクトのアウトラインのみを表示します"), QStringLiteral("確認(&W)")));
    return line;
}

void CObjEditDlg::BuildControls()
{
    setWindowTitle(QStringLiteral("オブジェクト・エディタ"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    setAcceptDrops(true);
    setMouseTracking(true);
    // The rows of controls scroll in their own strip when the window is too low for them
    // and the least canvas, rather than squeezing their texts.
    m_pControlRows = new QScrollArea(this);
    m_pControlRows->setObjectName(QStringLiteral("controls"));
    m_pControlRows->setFrameShape(QFrame::NoFrame);
    m_pControlRows->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pControlRows->setFocusPolicy(Qt::NoFocus);
    m_pControlRows->setWidgetResizable(true);
    // The controls are made inside their strip, so that Tab visits them in their order.
    auto* rows = new QWidget;
    m_pControlRows->setWidget(rows);
    auto* column = new QVBoxLayout(rows);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ROW_SPACING);
    column->addLayout(BuildTopRow(rows));
    column->addLayout(BuildEditRow(rows));
    m_pCanvas = new CanvasWidget(this);
    Register(1008, m_pCanvas);
    // The rows take their height again whenever a control's size changes (its style and
    // font are known once it is polished, its text changes).
    rows->installEventFilter(this);
    // Wide enough for each row on one line where the screen allows.
    rows->ensurePolished();
    column->invalidate();
    resize(std::max(1000, rows->sizeHint().width() + MARGIN_LEFT + MARGIN_EDGE), 720);
    LayOutControls();
}

void CObjEditDlg::LayOutControls()
{
    if (!m_pControlRows || !m_pCanvas)
        return;
    QWidget* rows = m_pControlRows->widget();
    const int width = std::max(1, this->width() - MARGIN_LEFT - MARGIN_EDGE);
    int rowsHeight = rows->heightForWidth(width);
    // The canvas keeps a usable least height; the rows above it scroll instead.
    const int room = height() - MARGIN_TOP - ROW_SPACING - CANVAS_LEAST_HEIGHT - MARGIN_EDGE;
    if (rowsHeight > room)
        rowsHeight = std::max(room, 0);
    m_pControlRows->setGeometry(MARGIN_LEFT, MARGIN_TOP, width, rowsHeight);
    const int top = MARGIN_TOP + rowsHeight + ROW_SPACING;
    // The canvas keeps 2 pixels to the window's right and bottom edges.
    m_pCanvas->setGeometry(MARGIN_LEFT, top, width, std::max(1, height() - top - MARGIN_EDGE));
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
