/*
 * Runs a modal chooser that shows a texture atlas as a grid, with a tiled sample of the chosen
 * entry below it. RunTextureDlg fills in the members before exec, and the first show loads the
 * atlas, records the document's present fill and works out the starting entry from the code. Mouse
 * and arrow keys go through Select, which writes the choice into the document when the preview is
 * ticked and repaints. Accepting hands the code back to the caller, while cancelling first
 * restores the recorded fill.
 */
#include "properties/TextureDlg.h"

#include "decotext/3DText.h"
#include "document/CanvasHost.h"
#include "document/DocTables.h"
#include "graphics/TextureCache.h"
#include "platform/DialogChooser.h"
#include "platform/FontNames.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"
#include "shapes/DocumentRenderer.h"
#include "view/ViewCursor.h"
#include "platform/WindowFit.h"

#include <QBoxLayout>
#include <QEvent>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <algorithm>

namespace {

constexpr int ATLAS_SIZE = 800;
// A fill code is a base plus the entry's index: entry 4 is 105 upright and 505 turned.
constexpr int BASE_PLAIN = 101;
constexpr int BASE_TURNED = 501;

// The right and bottom of a RECT lie just outside it, so plain differences give the size: 2 to 618
// is 616 wide.
QRect ToQRect(const RECT& rc) { return QRect(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top); }

QString Settings90Section() { return QStringLiteral("Last"); }
QString Settings90Key() { return QStringLiteral("Texture90"); }

// The fields of the document a target's preview writes: the fill kind, for the letters of
// a decorated text also the turn switch, and whether the decorated text is rendered again.
// Null fields when the document has no such fill now: no main selection, a side outside
// 0..3, a decorated-text target on another kind of object.
struct TargetFields {
    int32_t* pKind = nullptr;
    BOOL* pRotate = nullptr;
    int nRender = -1;
};

// Looks the fields up afresh at each call, so no pointer into the object array is kept while the
// dialog runs. Callers must test pKind for null before writing. Targets 4 and 5 also set nRender,
// since decorated letters have to be rendered again before a redraw can show the new fill.
TargetFields FieldsOf(int nTarget, int nEdge)
{
    CDocTables& doc = Doc();
    TargetFields f;
    if (nTarget == 0) {
        f.pKind = &doc.m_docHeader.nBkKind;
        return f;
    }
    const int n = doc.m_docHeader.nMainSel;
    if (n < 0 || n >= doc.ObjectCount())
        return f;
    ObjectRecord& o = doc.m_pObjects[n];
    switch (nTarget) {
    case 1:
        f.pKind = &o.fillFace.nFillKind;
        break;
    case 2:
        if (nEdge >= 0 && nEdge <= 3)
            f.pKind = &o.aEdge[nEdge].fill.nFillKind;
        break;
    case 3:
        f.pKind = &o.fillPattern.nFillKind;
        break;
    case 4:
    case 5:
        if (o.nKind != OBJ_TEXT)
            break;
        f.pKind = nTarget == 4 ? &o.fillFace.nFillKind : &o.fillPattern.nFillKind;
        if (nTarget == 5)
            f.pRotate = &o.fillPattern.bGradeRotate;
        f.nRender = n;
        break;
    default:
        break;
    }
    return f;
}

void RedrawTarget(const TargetFields& f)
{
    // The letters are rendered before the canvas is redrawn; the other way round the redraw would
    // still show the old ones.
    if (f.nRender >= 0)
        DecoText().Make3DText(f.nRender);
    Host().RedrawNow();
}

// The rectangle as the platform's FrameRect draws it: one pixel inside its edges.
void Frame(QPainter& painter, const QRect& rc, const QColor& colour)
{
    painter.setPen(colour);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rc.adjusted(0, 0, -1, -1));
}

} // namespace

CTextureDlg::CTextureDlg(QWidget* pParent) : QDialog(pParent)
{
    setWindowTitle(QStringLiteral("テクスチャ選択"));
    QFont dialogFont(FontNames::ResolveFamily(QStringLiteral("Meiryo UI")));
    dialogFont.setPointSize(10);
    setFont(dialogFont);
    setSizeGripEnabled(true);
    // With tracking on, move events arrive without a pressed button, which the cursor change over
    // the cells relies on.
    setMouseTracking(true);
    // The arrow keys move the choice: the dialog keeps the keyboard, its controls are
    // reached by their access keys.
    setFocusPolicy(Qt::StrongFocus);
    m_pTextures = &CanvasTextures();
    m_cellCursor = ViewDrawnCursor("select");
    BuildControls();
    resize(620, 720);
}

CTextureDlg::~CTextureDlg() = default;

void CTextureDlg::BuildControls()
{
    auto* text = new QLabel(QStringLiteral("下の一覧からセットしたいテクスチャを選択して\n「適用」ボタンをクリックしてください。"), this);
    m_chkRotate90 = new QCheckBox(QStringLiteral("90度回転させてセットする(&L)"), this);
    m_chkWithText = new QCheckBox(QStringLiteral("文字と一緒に回転させる(&R)"), this);
    m_chkPreview = new QCheckBox(QStringLiteral("ビューで仮描画する(&P)"), this);
    // Stays hidden unless the caller asks for it; OnInitDialog then shows it and sets its state.
    m_chkWithText->hide();
    m_pOK = new QPushButton(QStringLiteral("適用(&G)"), this);
    m_pCancel = new QPushButton(QStringLiteral("中止(&C)"), this);
    m_pOK->setDefault(true);
    for (QWidget* w : {static_cast<QWidget*>(m_chkRotate90), static_cast<QWidget*>(m_chkWithText),
                       static_cast<QWidget*>(m_chkPreview), static_cast<QWidget*>(m_pOK), static_cast<QWidget*>(m_pCancel)})
        w->setFocusPolicy(Qt::NoFocus);

    auto* checks = new QVBoxLayout;
    checks->setSpacing(2);
    checks->addWidget(m_chkRotate90);
    checks->addWidget(m_chkWithText);
    checks->addWidget(m_chkPreview);
    auto* header = new QHBoxLayout;
    header->addWidget(text, 0, Qt::AlignTop);
    header->addStretch(1);
    header->addLayout(checks);
    header->addWidget(m_pOK, 0, Qt::AlignBottom);
    header->addWidget(m_pCancel, 0, Qt::AlignBottom);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(6, 6, 6, 6);
    page->addLayout(header);
    // The stretch holds the controls at the top and leaves the rest of the dialog free for the
    // areas that paintEvent draws.
    page->addStretch(1);

    connect(m_pOK, &QAbstractButton::clicked, this, &CTextureDlg::OnOK);
    connect(m_pCancel, &QAbstractButton::clicked, this, &CTextureDlg::reject);
    connect(m_chkRotate90, &QAbstractButton::clicked, this, &CTextureDlg::OnRotate90);
    connect(m_chkPreview, &QAbstractButton::clicked, this, &CTextureDlg::OnPreview);
}

// Finds a control by its fixed number and gives null for a number not listed.
QWidget* CTextureDlg::GetDlgItem(int nID) const
{
    switch (nID) {
    case 1:
        return m_pOK;
    case 2:
        return m_pCancel;
    case 424:
        return m_chkWithText;
    case 1001:
        return m_chkRotate90;
    case 1012:
        return m_chkPreview;
    default:
        return nullptr;
    }
}

BOOL CTextureDlg::LoadAtlas()
{
    const QImage atlas = m_strAtlasPath.isEmpty() ? TextureCache::BuiltInAtlas() : QImage(m_strAtlasPath);
    // An image that cannot be read or is not exactly 800 x 800 is refused, and the dialog then
    // ends as cancelled.
    if (atlas.isNull() || atlas.width() != ATLAS_SIZE || atlas.height() != ATLAS_SIZE)
        return FALSE;
    m_pAtlasBitmap = std::make_unique<QImage>(atlas.convertToFormat(QImage::Format_RGB32));
    // PaintAtlas compares only sizes to decide whether to scale again, so a new atlas of the same
    // area would not appear if the old pixmap were kept.
    m_scaledAtlas = QPixmap();
    return TRUE;
}

void CTextureDlg::showEvent(QShowEvent* event)
{
    // Initialising comes before the base handler, and the starting entry is chosen after it. Both
    // flags make their step run once, even if the dialog is hidden and shown again.
    if (!m_bInitialised)
        OnInitDialog();
    QDialog::showEvent(event);
    if (m_bFirstShow && !m_bFailed)
        OnFirstShow();
}

void CTextureDlg::OnInitDialog()
{
    m_bInitialised = true;
    m_rcInitial = RECT{0, 0, width(), height()};
    if (!LoadAtlas()) {
        m_bFailed = true;
        ShowMessage(30001, this, QString(), MB_ICONERROR);
        // Ends as cancelled once the dialog runs; nothing was previewed, nothing to restore.
        QMetaObject::invokeMethod(this, [this] { QDialog::reject(); }, Qt::QueuedConnection);
        return;
    }
    m_chkRotate90->setChecked(Profile::GetInt(Settings90Section(), Settings90Key(), 0) != 0);
    if (m_bShowSecondCheck) {
        m_chkWithText->show();
        m_chkWithText->setChecked(m_bSecondCheck != 0);
    }
    const TargetFields f = FieldsOf(m_nTarget, m_nEdge);
    // Recorded before a preview can write anything, because RestoreOriginal puts these values
    // back. Without a target field the background kind merely fills the member.
    m_nOrigKind = f.pKind ? *f.pKind : Doc().m_docHeader.nBkKind;
    m_bOrigRotate = f.pRotate ? *f.pRotate : 0;
    setMinimumSize(m_rcInitial.right, m_rcInitial.bottom);
    FitWindowToScreen(this);
}

void CTextureDlg::OnFirstShow()
{
    // The setting, not the code's range, decides which base is taken off.
    const bool bTurned = Profile::GetInt(Settings90Section(), Settings90Key(), 0) != 0;
    // With the setting off, code 105 gives entry 4. With it on, the same code gives a negative
    // number and entry 3 is taken; too large a result is cut to the last entry.
    const int nSel = m_nCode - (bTurned ? BASE_TURNED : BASE_PLAIN);
    m_nSel = nSel < 0 ? 3 : std::min(nSel, TEXTURE_COUNT - 1);
    m_bFirstShow = FALSE;
    LayoutAreas();
    update();
}

void CTextureDlg::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    LayoutAreas();
    update();
}

bool CTextureDlg::event(QEvent* event)
{
    const bool bDone = QDialog::event(event);
    // The controls were placed again (their texts or fonts changed size): the atlas
    // starts below the buttons wherever they now end.
    if (event->type() == QEvent::LayoutRequest) {
        LayoutAreas();
        update();
    }
    return bDone;
}

void CTextureDlg::LayoutAreas()
{
    // The layout is brought up to date first, since the button's geometry read below decides where
    // the atlas begins.
    if (layout())
        layout()->activate();
    const QRect client = rect();
    const int b = m_pOK->geometry().bottom() + 1;
    const int y = client.bottom() + 1 - 2;
    const int l = client.left() + 2;
    const int r = client.right() + 1 - 2;
    // The sample gets a seventh of the height below the buttons. In a client 720 high with the
    // buttons ending at 100, y is 718, the sample takes 616 / 7 = 88, and the atlas runs from 102
    // to 630.
    const int atlasBottom = y - (y - b - 2) / 7;
    m_rcAtlas = RECT{l, b + 2, r, atlasBottom};
    m_rcPreview = RECT{l, atlasBottom, r, y};
    m_rcAll = RECT{l, b + 2, r, y};
}

// Gives an empty rectangle for an entry outside the table or an area without size; PaintAtlas then
// draws no frame.
RECT CTextureDlg::CellRect(int n) const
{
    const int w = m_rcAtlas.right - m_rcAtlas.left;
    const int h = m_rcAtlas.bottom - m_rcAtlas.top;
    if (w <= 0 || h <= 0 || n < 0 || n >= TEXTURE_COUNT)
        return RECT{};
    // Multiplying before dividing spreads the rounding over the grid, so the left edges do not
    // drift when the width is no multiple of COLUMNS.
    const int left = m_rcAtlas.left + (n % COLUMNS) * w / COLUMNS;
    const int top = m_rcAtlas.top + (n / COLUMNS) * h / COLUMNS;
    return RECT{left, top, left + w / COLUMNS, top + h / COLUMNS};
}

// The inverse of CellRect, with -1 for a point outside the atlas or past the last entry. The size
// test comes first because w and h are divisors below.
int CTextureDlg::CellFromPoint(POINT pt) const
{
    const int w = m_rcAtlas.right - m_rcAtlas.left;
    const int h = m_rcAtlas.bottom - m_rcAtlas.top;
    if (w <= 0 || h <= 0 || pt.x < m_rcAtlas.left || pt.x >= m_rcAtlas.right || pt.y < m_rcAtlas.top ||
        pt.y >= m_rcAtlas.bottom)
        return -1;
    const int column = (pt.x - m_rcAtlas.left) * COLUMNS / w;
    const int row = (pt.y - m_rcAtlas.top) * COLUMNS / h;
    const int n = row * COLUMNS + column;
    return n >= 0 && n < TEXTURE_COUNT ? n : -1;
}

void CTextureDlg::paintEvent(QPaintEvent* /*event*/)
{
    if (m_bFailed || !m_pAtlasBitmap || m_nSel < 0 || m_nSel >= TEXTURE_COUNT)
        return;
    QPainter painter(this);
    PaintAtlas(painter);
    PaintSample(painter);
}

void CTextureDlg::PaintAtlas(QPainter& painter)
{
    const QRect area = ToQRect(m_rcAtlas);
    if (area.isEmpty())
        return;
    // The smooth scaling is done again only when the area's size has changed, so moving the choice
    // reuses the pixmap.
    if (m_scaledAtlas.size() != area.size())
        m_scaledAtlas = QPixmap::fromImage(
            m_pAtlasBitmap->scaled(area.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    painter.drawPixmap(area.topLeft(), m_scaledAtlas);
    const QRect cell = ToQRect(CellRect(m_nSel));
    if (cell.isEmpty())
        return;
    // Three nested one-pixel frames, red, yellow and red, keep the mark visible on textures of
    // either colour.
    Frame(painter, cell, QColor(255, 0, 0));
    Frame(painter, cell.adjusted(1, 1, -1, -1), QColor(255, 255, 0));
    Frame(painter, cell.adjusted(2, 2, -2, -2), QColor(255, 0, 0));
}

void CTextureDlg::PaintSample(QPainter& painter)
{
    const QRect area = ToQRect(m_rcPreview);
    if (area.isEmpty())
        return;
    // Each entry has two neighbouring slots, upright then turned: entry 4 uses slot 8, or 9 when
    // the turn box is ticked.
    const int nSlot = m_nSel * 2 + (m_chkRotate90->isChecked() ? 1 : 0);
    const QImage* pTile = m_pTextures ? m_pTextures->Slot(nSlot) : nullptr;
    painter.setPen(Qt::NoPen);
    painter.setBrushOrigin(0, 0);
    // A missing tile is shown as plain red.
    painter.setBrush(pTile && !pTile->isNull() ? QBrush(*pTile) : QBrush(QColor(255, 0, 0)));
    painter.drawRect(area);
}

int CTextureDlg::ChosenCode() const { return m_nSel + (m_chkRotate90->isChecked() ? BASE_TURNED : BASE_PLAIN); }

// Writes the choice straight into the document, but only while the preview box is ticked. The
// modified flag is not set here.
void CTextureDlg::ApplyPreview()
{
    if (!m_chkPreview->isChecked() || m_nSel < 0 || m_nSel >= TEXTURE_COUNT)
        return;
    const TargetFields f = FieldsOf(m_nTarget, m_nEdge);
    if (!f.pKind)
        return;
    *f.pKind = ChosenCode();
    if (f.pRotate)
        *f.pRotate = m_chkWithText->isChecked() ? 1 : 0;
    RedrawTarget(f);
}

void CTextureDlg::RestoreOriginal()
{
    const TargetFields f = FieldsOf(m_nTarget, m_nEdge);
    if (!f.pKind)
        return;
    // The turn switch is compared as well, since a preview may have changed it while the kind
    // stayed the same. When nothing differs, no redraw takes place.
    const bool bRotateDiffers = f.pRotate && *f.pRotate != m_bOrigRotate;
    if (*f.pKind == m_nOrigKind && !bRotateDiffers)
        return;
    *f.pKind = m_nOrigKind;
    if (f.pRotate)
        *f.pRotate = m_bOrigRotate;
    RedrawTarget(f);
}

// Expects an index within the table; both callers check it first. The document is updated before
// the dialog repaints the atlas and sample.
void CTextureDlg::Select(int nSel)
{
    m_nSel = nSel;
    ApplyPreview();
    repaint(ToQRect(m_rcAll));
}

void CTextureDlg::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pt = event->position().toPoint();
    setCursor(CellFromPoint(POINT{pt.x(), pt.y()}) >= 0 ? m_cellCursor : QCursor(Qt::ArrowCursor));
    QDialog::mouseMoveEvent(event);
}

void CTextureDlg::mousePressEvent(QMouseEvent* event)
{
    const QPoint pt = event->position().toPoint();
    const int n = event->button() == Qt::LeftButton ? CellFromPoint(POINT{pt.x(), pt.y()}) : -1;
    if (n >= 0)
        Select(n);
    QDialog::mousePressEvent(event);
}

void CTextureDlg::keyPressEvent(QKeyEvent* event)
{
    int nStep = 0;
    switch (event->key()) {
    case Qt::Key_Left:
        nStep = -1;
        break;
    case Qt::Key_Right:
        nStep = 1;
        break;
    case Qt::Key_Up:
        nStep = -COLUMNS;
        break;
    case Qt::Key_Down:
        nStep = COLUMNS;
        break;
    default:
        break;
    }
    // No wrap at the ends of the atlas; along a row the choice runs on into the next one.
    if (nStep != 0 && m_nSel + nStep >= 0 && m_nSel + nStep < TEXTURE_COUNT)
        Select(m_nSel + nStep);
    // The base class still gets the key: it turns Enter into a click on the default button and
    // Escape into reject, which restores the document.
    QDialog::keyPressEvent(event);
}

void CTextureDlg::OnRotate90()
{
    // Stored at once, so the setting stays as ticked even if the dialog is cancelled later.
    Profile::WriteInt(Settings90Section(), Settings90Key(), m_chkRotate90->isChecked() ? 1 : 0);
    ApplyPreview();
    repaint(ToQRect(m_rcPreview));
}

void CTextureDlg::OnPreview()
{
    // Unticking takes the preview back out of the document, while the choice in the dialog stays.
    if (!m_chkPreview->isChecked()) {
        RestoreOriginal();
        return;
    }
    ApplyPreview();
    repaint(ToQRect(m_rcPreview));
}

void CTextureDlg::OnOK()
{
    // The code is fixed here for RunTextureDlg to read. Accepting does not pass through reject, so
    // a previewed fill stays in the document.
    m_nCode = ChosenCode();
    if (m_bShowSecondCheck)
        m_bSecondCheck = m_chkWithText->isChecked() ? 1 : 0;
    accept();
}

void CTextureDlg::reject()
{
    // The recorded values exist only after a successful initialisation; restoring without them
    // would write meaningless ones.
    if (m_bInitialised && !m_bFailed)
        RestoreOriginal();
    QDialog::reject();
}

BOOL RunTextureDlg(TextureChoice& choice, QWidget* pParent)
{
    CTextureDlg dlg(pParent);
    // All members must be set before exec, because the first show already reads them.
    dlg.m_nCode = choice.nCode;
    dlg.m_bSecondCheck = choice.bCheck;
    dlg.m_bShowSecondCheck = choice.bShowCheck;
    dlg.m_nTarget = choice.nTarget;
    dlg.m_nEdge = choice.nEdge;
    // On cancel the caller's choice is left as it was.
    if (dlg.exec() != QDialog::Accepted)
        return FALSE;
    choice.nCode = dlg.m_nCode;
    choice.bCheck = dlg.m_bSecondCheck;
    return TRUE;
}
