// The node dialog's controls, its two forms, and the node's size, position and tilt.
#include "view/NodeDlg.h"

#include "document/DocTables.h"
#include "edit/NodeProperties.h"
#include "graphics/PictureSave.h"
#include "platform/BalloonTip.h"
#include "platform/BuddySpinBox.h"
#include "platform/ColorPickButton.h"
#include "platform/DialogUnits.h"
#include "platform/FontNames.h"
#include "platform/Profile.h"
#include "view/CorvinView.h"
#include "view/NodeDlgPictures.h"
#include "platform/WindowFit.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QToolButton>
#include <algorithm>

namespace {

// Both numbers are dialog units, as are the coordinates passed to U below, and DialogUnitRect
// turns them into pixels with one factor. The layout keeps a margin of 4 units: the preview ends
// at 168 + 180 = 348 of 352 across and at 72 + 217 = 289 of 293 down.
constexpr int DIALOG_WIDTH = 352;
constexpr int DIALOG_HEIGHT = 293;

// The dialog items of the picture part, hidden in the node form.
constexpr int kImageItems[] = {404, 405, 330, 1009, 1006, 1003, 1004, 1005, 1040, 1018,
                               1016, 1017, 1023, 1024, 332, 1013, 1008};

// Gives the live record, so a write through it changes the document at once. The index is not
// checked here; it must name an existing object.
ObjectRecord& Node(int n)
{
    return Doc().m_pObjects[n];
}

// A static inside the function is built on first use, so the runner can be set from any start-up
// code whatever the initialisation order. While it is empty, RunNodeDlg falls back to exec().
NodeDlgRunner& Runner()
{
    static NodeDlgRunner runner;
    return runner;
}

} // namespace

// The order matters: BuildControls measures its units from the dialog's font, so the font is set
// first, and ConnectControls looks its buttons up in m_controls, so they must be built by then.
// Nothing is read from the document here; OnInitDialog fills in the values.
CNodeDlg::CNodeDlg(CCorvinView* pView, QWidget* pParent) : QDialog(pParent), m_pView(pView)
{
    QFont dialogFont(FontNames::ResolveFamily(QStringLiteral("Meiryo UI")));
    dialogFont.setPointSize(10);
    setFont(dialogFont);
    setWindowTitle(QStringLiteral("イメージのプロパティ"));
    BuildControls();
    ConnectControls();
    AttachDialogTips(this);
}

// Child widgets are deleted by the QWidget base destructor, when the CNodeDlg part is already
// gone. A late editingFinished from a box would then call a handler on a half-destroyed object, so
// every connection from the three boxes to the dialog is cut first.
CNodeDlg::~CNodeDlg()
{
    // The boxes lose the focus while the dialog's widgets go: nothing is applied then.
    for (BuddySpinBox* box : {m_spinWidth, m_spinHeight, m_spinAngle})
        disconnect(box, nullptr, this, nullptr);
}

// ---- Controls --------------------------------------------------------------------------

void CNodeDlg::BuildControls()
{
    m_fUnit = DialogUnitFactor(font());
    const double f = m_fUnit;
    resize(DialogUnitRect(f, 0, 0, DIALOG_WIDTH, DIALOG_HEIGHT).size());
    BuildSizeControls(f);
    BuildImageControls(f);
    // The dialog is a window of its own; its buttons never take Enter as a default.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(false);
}

namespace {

// The parent owns the label. Callers put it in m_controls only when its text is filled in later;
// fixed captions stay without a number.
QLabel* Label(QWidget* parent, const QString& text, const QRect& rc)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(rc);
    return label;
}

QToolButton* PictureButton(QWidget* parent, NodeDlgPicture picture, const QRect& rc, const QString& tip)
{
    auto* button = new QToolButton(parent);
    button->setGeometry(rc);
    button->setIcon(NodeDlgIcon(picture));
    // The picture takes what the style's frame leaves of the button, whole at every scale.
    int side = rc.height() - 6;
    button->setIconSize(QSize(side, side));
    // The size hint depends on the icon size, so the new size is set before each test. A button 30
    // pixels high starts with an icon of 24 and loses one pixel a turn until the hint fits the
    // rectangle; the loop ends at 8 even if it still does not.
    while (side > 8 && (button->sizeHint().height() > rc.height() || button->sizeHint().width() > rc.width())) {
        --side;
        button->setIconSize(QSize(side, side));
    }
    button->setToolTip(tip);
    return button;
}

// With bPicture false the picture argument is ignored, so the PICTURE_UNDO passed for the plain
// text buttons has no effect.
QPushButton* TextButton(QWidget* parent, const QString& text, NodeDlgPicture picture, bool bPicture,
                        const QRect& rc, const QString& tip)
{
    auto* button = new QPushButton(text, parent);
    button->setGeometry(rc);
    if (bPicture) {
        button->setIcon(NodeDlgIcon(picture));
        button->setIconSize(QSize(rc.height() - 8, rc.height() - 8));
    }
    button->setToolTip(tip);
    return button;
}

// Also used for the angle. The step range is left to OnInitDialog, because the limits of width and
// height come from the document's canvas.
BuddySpinBox* SizeBox(QWidget* parent, const QRect& rc)
{
    auto* box = new BuddySpinBox(parent);
    box->setGeometry(rc);
    box->setAlignment(Qt::AlignRight);
    box->setGroupSeparatorShown(true);
    return box;
}

} // namespace

// Builds what both forms show. The keys of m_controls are the item numbers by which
// ConnectControls, EnableItem, SetItemText and kImageItems find a control again, so a number
// changed here must change there too.
void CNodeDlg::BuildSizeControls(double f)
{
    const auto U = [f](int x, int y, int w, int h) { return DialogUnitRect(f, x, y, w, h); };
    Label(this, QStringLiteral("幅："), U(8, 10, 26, 10));
    m_spinWidth = SizeBox(this, U(36, 8, 56, 14));
    m_controls[1000] = m_spinWidth;
    m_controls[1025] = Label(this, QString(), U(96, 10, 90, 10));
    Label(this, QStringLiteral("高さ："), U(8, 28, 26, 10));
    m_spinHeight = SizeBox(this, U(36, 26, 56, 14));
    m_controls[1001] = m_spinHeight;
    m_controls[403] = Label(this, QString(), U(96, 28, 90, 10));
    Label(this, QStringLiteral("角度："), U(8, 46, 26, 10));
    m_spinAngle = SizeBox(this, U(36, 44, 56, 14));
    m_spinAngle->setWrapping(true);
    m_controls[1002] = m_spinAngle;
    Label(this, QStringLiteral("度"), U(96, 46, 20, 10));

    m_controls[1019] = PictureButton(this, PICTURE_LEFT, U(192, 18, 18, 16), QStringLiteral("1ピクセル左へ"));
    m_controls[1020] = PictureButton(this, PICTURE_UP, U(211, 4, 18, 16), QStringLiteral("1ピクセル上へ"));
    m_controls[1021] = PictureButton(this, PICTURE_DOWN, U(211, 32, 18, 16), QStringLiteral("1ピクセル下へ"));
    m_controls[1022] = PictureButton(this, PICTURE_RIGHT, U(230, 18, 18, 16), QStringLiteral("1ピクセル右へ"));
    m_controls[2] = TextButton(this, QStringLiteral("戻る(&C)"), PICTURE_BACK, true, U(278, 8, 66, 22), QString());

    auto* separator = new QFrame(this);
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    separator->setGeometry(U(4, 64, 344, 2));
    // This divider is the border between the forms: ShrinkToNodeForm cuts the window at its y and
    // hides the labels at or below it. Controls for both forms must therefore end above unit 64;
    // the lowest now, the angle box, ends at 44 + 14 = 58.
    m_controls[487] = separator;
}

// Everything here belongs to the picture form. A new control other than a label also needs its
// number in kImageItems, or the node form will not hide it.
void CNodeDlg::BuildImageControls(double f)
{
    const auto U = [f](int x, int y, int w, int h) { return DialogUnitRect(f, x, y, w, h); };
    Label(this, QStringLiteral("メモリ内の大きさ："), U(8, 72, 72, 10));
    m_controls[404] = Label(this, QString(), U(80, 72, 78, 10));
    Label(this, QStringLiteral("メモリ内のサイズ："), U(8, 84, 72, 10));
    m_controls[405] = Label(this, QString(), U(80, 84, 78, 10));
    Label(this, QStringLiteral("横の比率："), U(8, 96, 44, 10));
    m_controls[330] = Label(this, QString(), U(52, 96, 30, 10));
    Label(this, QStringLiteral("縦の比率："), U(86, 96, 44, 10));
    m_controls[1009] = Label(this, QString(), U(130, 96, 30, 10));

    m_controls[1006] = TextButton(this, QStringLiteral("実寸にする(&M)      "), PICTURE_ACTUAL_SIZE, true,
                                  U(8, 110, 134, 18),
                                  QStringLiteral("ノードの大きさをメモリ内のイメージの\n大きさと同じにします。"));
    m_controls[1003] = TextButton(this, QStringLiteral("縦横比同じにする(&R)      "), PICTURE_SAME_ASPECT, true,
                                  U(8, 131, 134, 18),
                                  QStringLiteral("ノードの高さと幅の比率を下の基準に合せて\nメモリ内のイメージと同じにします。"));
    // The two radio buttons exclude each other because they share the dialog as parent, which is
    // Qt's default; a third one added to the dialog would join the same group.
    m_radioWidthBase = new QRadioButton(QStringLiteral("幅基準"), this);
    m_radioWidthBase->setGeometry(U(20, 151, 50, 12));
    m_radioHeightBase = new QRadioButton(QStringLiteral("高さ基準"), this);
    m_radioHeightBase->setGeometry(U(74, 151, 56, 12));
    m_controls[1004] = m_radioWidthBase;
    m_controls[1005] = m_radioHeightBase;
    // No blanks after the label: they kept room for a picture drawn over the button's right
    // end, where the picture now has its own room beside the text and blanks would push it out.
    m_controls[1040] = TextButton(
        this, QStringLiteral("ノードの大きさにする(&F)"), PICTURE_FIT_TO_NODE, true, U(8, 167, 134, 18),
        QStringLiteral("メモリ内のイメージの大きさをノードの大きさになるように\n変更します。\n※ "
                       "原本イメージが大きい場合は、この処理をすることにより\n  "
                       "ファイルサイズやメモリ使用量が少なくなります。\n　但し、拡大した場合、画質が劣化します。"));
    m_controls[1018] = PictureButton(this, PICTURE_UNDO, U(144, 167, 18, 18), QString());
    m_controls[1016] = TextButton(this, QStringLiteral("256色以内に減色する(&D)"), PICTURE_UNDO, false,
                                  U(8, 188, 134, 18),
                                  QStringLiteral("イメージを透過GIFファイルとして保存するときに必要です。"));
    m_controls[1017] = PictureButton(this, PICTURE_UNDO, U(144, 188, 18, 18), QString());
    m_controls[1023] = TextButton(this, QStringLiteral("トリミングする(&T)"), PICTURE_UNDO, false, U(8, 209, 134, 18),
                                  QStringLiteral("イメージ内で範囲を指定して、必要部分だけを\n切り抜くことができます。"));
    m_controls[1024] = PictureButton(this, PICTURE_UNDO, U(144, 209, 18, 18), QString());
    // These start disabled. Of the five, OnInitDialog enables only 1016, and only when the colour
    // count succeeds.
    for (int nID : {1018, 1016, 1017, 1023, 1024})
        m_controls[nID]->setEnabled(false);

    Label(this, QStringLiteral("透過色："), U(8, 234, 34, 10));
    m_controls[332] = Label(this, QString(), U(44, 234, 110, 10));
    Label(this, QStringLiteral("背景色："), U(8, 252, 34, 10));
    m_btnBackColor = new ColorPickButton(this);
    m_btnBackColor->setGeometry(U(44, 249, 60, 16));
    m_btnBackColor->setToolTip(QStringLiteral("透過状態が判別しにくいときは、背景色を変更してください。"));
    m_controls[1013] = m_btnBackColor;

    // The preview's place: the paint event draws into it, the mouse trims in it.
    auto* frame = new QWidget(this);
    // The widget stays hidden and only lends its rectangle. Being hidden, it takes no paint or
    // mouse events, so those over this area go to the dialog itself.
    frame->setGeometry(U(168, 72, 180, 217));
    frame->hide();
    m_controls[1008] = frame;
}

// Each box has two routes: stepped for the arrows, and editingFinished for typed values, which Qt
// sends on Enter and also whenever the box loses the focus. The typed handlers therefore compare
// with the current state before they apply anything.
void CNodeDlg::ConnectControls()
{
    connect(m_spinWidth, &BuddySpinBox::stepped, this, [this] { ApplySpinSize(TRUE); });
    connect(m_spinHeight, &BuddySpinBox::stepped, this, [this] { ApplySpinSize(FALSE); });
    connect(m_spinAngle, &BuddySpinBox::stepped, this, &CNodeDlg::OnDeltaposAngle);
    connect(m_spinWidth, &QAbstractSpinBox::editingFinished, this, [this] { ApplyTypedSize(TRUE); });
    connect(m_spinHeight, &QAbstractSpinBox::editingFinished, this, [this] { ApplyTypedSize(FALSE); });
    connect(m_spinAngle, &QAbstractSpinBox::editingFinished, this, &CNodeDlg::ApplyTypedAngle);
    // The static_cast is not checked at run time, so each number passed to onClick must belong to
    // a button.
    const auto onClick = [this](int nID, void (CNodeDlg::*pfn)()) {
        connect(static_cast<QAbstractButton*>(m_controls[nID]), &QAbstractButton::clicked, this, pfn);
    };
    onClick(1019, &CNodeDlg::OnMoveLeft);
    onClick(1020, &CNodeDlg::OnMoveUp);
    onClick(1021, &CNodeDlg::OnMoveDown);
    onClick(1022, &CNodeDlg::OnMoveRight);
    onClick(1006, &CNodeDlg::OnActualSize);
    onClick(1003, &CNodeDlg::OnSameAspect);
    onClick(1040, &CNodeDlg::OnFitToNode);
    onClick(1018, &CNodeDlg::OnUndoFitToNode);
    onClick(1016, &CNodeDlg::OnReduceColors);
    onClick(1017, &CNodeDlg::OnUndoReduceColors);
    onClick(1023, &CNodeDlg::OnTrim);
    onClick(1024, &CNodeDlg::OnUndoTrim);
    onClick(2, &CNodeDlg::reject);
    connect(m_btnBackColor, &ColorPickButton::colorChosen, this, &CNodeDlg::OnBackColor);
}

// A number without a control is ignored.
void CNodeDlg::EnableItem(int nID, bool bEnable)
{
    if (QWidget* item = GetDlgItem(nID))
        item->setEnabled(bEnable);
}

// Only labels take the text; qobject_cast gives null for a missing item or another kind of
// control, and the call then does nothing.
void CNodeDlg::SetItemText(int nID, const QString& text)
{
    if (auto* label = qobject_cast<QLabel*>(GetDlgItem(nID)))
        label->setText(text);
}

// ---- Opening -----------------------------------------------------------------------------

void CNodeDlg::OnInitDialog()
{
    if (m_nIndex < 0 || m_nIndex >= Doc().ObjectCount())
        return;
    const ObjectRecord& o = Node(m_nIndex);
    const DocHeader& h = Doc().m_docHeader;
    // Whether the object has a picture decides the form: without one, the dialog shrinks and the
    // picture set-up further down is skipped.
    m_bHasPicture = Doc().GetPicture(o.pPicture) != nullptr;
    m_nMinTrackWidth = width();
    m_nMinTrackHeight = height();

    m_spinWidth->SetStepRange(MIN_NODE_SIDE, h.nCanvasWidth);
    m_spinHeight->SetStepRange(MIN_NODE_SIDE, h.nCanvasHeight);
    // The record holds half sides, so the boxes show twice the value: a half width of 25 appears
    // as 50.
    ShowNodeSize(2 * o.nHalfWidth, 2 * o.nHalfHeight);
    m_spinAngle->SetStepRange(0, 359);
    // Remembers the angle on display, so that ApplyTypedAngle can tell a new angle from a box that
    // merely lost the focus.
    m_nAngleShown = AngleSpinPosition(o.dAngle);
    m_spinAngle->setValue(m_nAngleShown);
    SetItemText(1025, QStringLiteral("(%1～%2px)").arg(MIN_NODE_SIDE).arg(h.nCanvasWidth));
    SetItemText(403, QStringLiteral("(%1～%2px)").arg(MIN_NODE_SIDE).arg(h.nCanvasHeight));

    if (!m_bHasPicture) {
        ShrinkToNodeForm();
        return;
    }
    setWindowTitle(QStringLiteral("イメージのプロパティ"));
    setMinimumSize(m_nMinTrackWidth, m_nMinTrackHeight);
    UpdateImageInfo();
    m_radioWidthBase->setChecked(true);
    // Only the return value of the count is used; the colours, their number, the overflow flag and
    // the size are there because the call wants somewhere to write them.
    COLORREF colors[256];
    int nCount = 0;
    BOOL bOverflow = FALSE;
    SIZE size{0, 0};
    EnableItem(1016, CountPictureColors(Doc().GetPicture(o.pPicture), colors, nCount, bOverflow, size) != FALSE);
    ShowKeyColor();
    // The button face colour of the current palette is the default handed to the profile lookup
    // for the preview's background.
    const QColor face = palette().color(QPalette::Button);
    m_crBack = Profile::GetColor(QStringLiteral("NodeDlg"), QStringLiteral("refBk"),
                                 RGB(face.red(), face.green(), face.blue()));
    m_btnBackColor->EnableAutomaticButton(QStringLiteral("なし"));
    m_btnBackColor->SetColor(m_crBack);
    m_bDragging = FALSE;
    m_ptDragStart = QPoint(-1, -1);
    FitWindowToScreen(this);
}

void CNodeDlg::ShrinkToNodeForm()
{
    m_nMinTrackWidth = 0;
    m_nMinTrackHeight = 0;
    // Every number in the list must have been built, since the result of GetDlgItem is used
    // without a null check.
    for (int nID : kImageItems)
        GetDlgItem(nID)->hide();
    // The fixed captions have no number and are found by position instead: the one at unit 72
    // goes, while the angle's caption at unit 46 stays.
    for (QLabel* label : findChildren<QLabel*>())
        if (label->y() >= GetDlgItem(487)->y())
            label->hide();
    setWindowTitle(QStringLiteral("ノードのプロパティ"));
    setFixedSize(width(), GetDlgItem(487)->y());
    // The divider above the picture part now lies below the window's edge.
    GetDlgItem(487)->hide();
    setSizeGripEnabled(false);
    FitWindowToScreen(this);
}

// ---- Size, position and tilt -------------------------------------------------------------

void CNodeDlg::ShowNodeSize(int w, int h)
{
    // The boxes are being filled by the program, not by the user, so their signals are held back
    // until both values are in.
    const QSignalBlocker blockWidth(m_spinWidth);
    const QSignalBlocker blockHeight(m_spinHeight);
    m_spinWidth->setValue(w);
    m_spinHeight->setValue(h);
}

// The view may be null; the record is then changed without a repaint.
void CNodeDlg::NodeChanged()
{
    if (m_pView)
        m_pView->Redraw(TRUE);
}

// Whether a button makes sense depends on the node's sides against the picture's, so this has to
// run after every change of either. Without a picture the flags keep the defaults of
// PictureSizeButtons.
void CNodeDlg::EnableSizeButtons()
{
    PictureSizeButtons b;
    if (m_bHasPicture)
        b = GetPictureSizeButtons(Node(m_nIndex), m_nPictureWidth, m_nPictureHeight);
    EnableItem(1006, b.bActualSize);
    EnableItem(1003, b.bSameAspect);
    EnableItem(1040, b.bFitToNode);
}

// The common end of both routes for a side: it takes the box's value, so the box must already show
// the final number. The record is changed before the buttons are judged and the view is redrawn,
// as both read it.
void CNodeDlg::ApplySpinSize(BOOL bWidth)
{
    ApplyNodeSide(Node(m_nIndex), bWidth, (bWidth ? m_spinWidth : m_spinHeight)->value());
    EnableSizeButtons();
    NodeChanged();
}

void CNodeDlg::ApplyTypedSize(BOOL bWidth)
{
    BuddySpinBox* box = bWidth ? m_spinWidth : m_spinHeight;
    const DocHeader& h = Doc().m_docHeader;
    const int limit = bWidth ? h.nCanvasWidth : h.nCanvasHeight;
    // The lower limit is applied last and wins if the canvas is smaller than MIN_NODE_SIDE. On a
    // canvas 800 wide, a typed 5000 becomes 800.
    const int v = std::max(MIN_NODE_SIDE, std::min(box->TypedValue(), limit));
    const ObjectRecord& o = Node(m_nIndex);
    const int nHalf = bWidth ? o.nHalfWidth : o.nHalfHeight;
    {
        const QSignalBlocker block(box);
        box->setValue(v);
    }
    // Compared as half sides, the way the record stores them, so leaving the box untouched changes
    // nothing. With a half of 50, a typed 101 also counts as unchanged, since 101 / 2 is 50.
    if (v / 2 != nHalf)
        ApplySpinSize(bWidth);
}

// The new position is nPosition + nDelta: a step of 1 from 30 passes 360 - 30 - 1 = 329 to the
// view. Storing the box's value in m_nAngleShown keeps the later loss of focus from turning the
// node a second time.
void CNodeDlg::OnDeltaposAngle(int nPosition, int nDelta)
{
    // The box counts clockwise degrees down from 360; the record turns counterclockwise.
    // At 359 up and 0 down the box wraps by itself (BuddySpinBox with wrapping).
    m_nAngleShown = m_spinAngle->value();
    if (m_pView)
        m_pView->RotateSelection(FALSE, 360 - nPosition - nDelta);
}

void CNodeDlg::ApplyTypedAngle()
{
    // Typed angles are cut to the range, not wrapped: 360 becomes 359, not 0.
    const int v = std::clamp(m_spinAngle->TypedValue(), 0, 359);
    {
        const QSignalBlocker block(m_spinAngle);
        m_spinAngle->setValue(v);
    }
    // An angle already shown is not applied again. A new one is converted as in OnDeltaposAngle,
    // so a typed 90 gives 270.
    if (v == m_nAngleShown)
        return;
    m_nAngleShown = v;
    if (m_pView)
        m_pView->RotateSelection(FALSE, 360 - v);
}

// Shared by the four arrow buttons, one pixel a click. Only the centre moves, and y grows
// downwards, so up is -1.
void CNodeDlg::MoveNode(int dx, int dy)
{
    ObjectRecord& o = Node(m_nIndex);
    o.xCenter += dx;
    o.yCenter += dy;
    NodeChanged();
}

void CNodeDlg::OnMoveLeft()
{
    MoveNode(-1, 0);
}

void CNodeDlg::OnMoveUp()
{
    MoveNode(0, -1);
}

void CNodeDlg::OnMoveDown()
{
    MoveNode(0, 1);
}

void CNodeDlg::OnMoveRight()
{
    MoveNode(1, 0);
}

// Leaving takes nothing back: sizes, moves and angles went into the document as they were made.
// EraseBox comes first, while the dialog is still open, because the base call ends it.
void CNodeDlg::reject()
{
    EraseBox();
    QDialog::reject();
}

// Replaces the runner for all later calls; an empty function brings back the ordinary exec().
void SetNodeDlgRunner(NodeDlgRunner fnRun)
{
    Runner() = std::move(fnRun);
}

// The dialog's index must be set before this call, because OnInitDialog reads the node through it.
// The set-up runs here, ahead of the choice, so a runner gets the dialog filled in just as exec()
// does, and its result is returned in the same way.
int RunNodeDlg(CNodeDlg& dlg)
{
    dlg.OnInitDialog();
    if (Runner())
        return Runner()(dlg);
    return dlg.exec();
}
