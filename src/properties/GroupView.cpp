// The group "ビュー", alone on the view page: the canvas size, the background's kind and
// colour and the colour of the frame around the canvas. Its rows have no attribute code:
// they edit the document header, not a selection, and each change goes through the
// view's own Apply functions.
#include "document/DocTables.h"
#include "edit/CanvasResize.h"
#include "edit/CanvasSettings.h"
#include "platform/GridProperty.h"
#include "properties/PaneEdit.h"
#include "properties/PropertiesWnd.h"
#include "view/CorvinView.h"

namespace {

QString U(const char* text)
{
    return QString::fromUtf8(text);
}

// The name "背景種別" shows for a stored kind; any kind outside 1..4 (textures, and
// values a damaged document may hold) shows as a texture.
QString BackgroundKindName(int nKind)
{
    switch (nKind) {
    case BK_SOLID: return U("単色");
    case BK_GRADATION: return U(FILL_NAME_GRADATION);
    case BK_LIGHT_RANDOM: return U("明るいランダム色");
    case BK_DARK_RANDOM: return U("暗いランダム色");
    default: return U(FILL_NAME_TEXTURE);
    }
}

std::unique_ptr<CGridProperty> MakeSizeRow(const char* name, int nValue, const char* description)
{
    const QString range = QString::asprintf("(%d～%dピクセル)", MIN_CANVAS_SIZE, MAX_CANVAS_SIZE);
    return CGridProperty::MakeNumber(U(name), nValue, MIN_CANVAS_SIZE, MAX_CANVAS_SIZE, U(description) + range);
}

std::unique_ptr<CGridProperty> MakeBackgroundKindRow(int nKind)
{
    auto row = CGridProperty::MakeList(U("背景種別"), BackgroundKindName(nKind),
                                       U("オブジェクトの内側の塗りつぶし種別を指定します。"));
    row->AllowEdit(false);
    row->AddOption(U("単色"));
    row->AddOption(U(nKind == BK_GRADATION ? FILL_NAME_GRADATION_CHANGE : FILL_NAME_GRADATION));
    row->AddOption(U("明るいランダム色"));
    row->AddOption(U("暗いランダム色"));
    row->AddOption(U(nKind >= BK_TEXTURE ? FILL_NAME_TEXTURE_CHANGE : FILL_NAME_TEXTURE));
    return row;
}

// "幅" and "高さ": 100..2000 pixels.
void EditViewSize(PaneEdit& e, bool bWidth)
{
    CCorvinView* view = e.pane.View();
    const DocHeader& h = Doc().m_docHeader;
    const int n = e.ClampedNumber(MIN_CANVAS_SIZE, MAX_CANVAS_SIZE);
    if (!view || n == (bWidth ? h.nCanvasWidth : h.nCanvasHeight))
        return;
    if (bWidth)
        view->ApplyCanvasSize(h.nCanvasHeight, n);
    else
        view->ApplyCanvasSize(n, h.nCanvasWidth);
}

void EditViewWidth(PaneEdit& e)
{
    EditViewSize(e, true);
}

void EditViewHeight(PaneEdit& e)
{
    EditViewSize(e, false);
}

// The texture dialog on the background; TRUE with the chosen code in nCode.
bool ChooseBackgroundTexture(int& nCode)
{
    return ChooseTexture(&nCode, nullptr, FALSE, 0, -1) != FALSE;
}

// A change entry edits the background as it is.
void EditBackgroundAgain(CCorvinView& view, bool bGradation)
{
    DocHeader& h = Doc().m_docHeader;
    if (bGradation) {
        if (!ChooseGradation(-1, 0, FALSE, FALSE))
            return;
    } else {
        int nCode = h.nBkKind;
        if (!ChooseBackgroundTexture(nCode))
            return;
        if (nCode != h.nBkKind)
            h.nBkKind = nCode;
    }
    view.Redraw(TRUE);
}

// "背景種別": a new kind; a gradation or texture whose dialog is cancelled stores
// nothing.
void EditBackgroundKind(PaneEdit& e)
{
    CCorvinView* view = e.pane.View();
    if (!view)
        return;
    const QString text = e.row.GetValue().toString();
    if (text == U(FILL_NAME_GRADATION_CHANGE) || text == U(FILL_NAME_TEXTURE_CHANGE)) {
        EditBackgroundAgain(*view, text == U(FILL_NAME_GRADATION_CHANGE));
        return;
    }
    DocHeader& h = Doc().m_docHeader;
    int nKind = FillKindOfName(text);
    if (nKind == h.nBkKind)
        return;
    if (nKind == BK_GRADATION) {
        if (!ChooseGradation(-1, 0, FALSE, FALSE))
            return;
    } else {
        // A cancelled texture dialog leaves the background as it was, gradation and all:
        // dropping its pattern would leave a gradation kind with nothing to draw.
        if (nKind == BK_TEXTURE && !ChooseBackgroundTexture(nKind))
            return;
        h.nBkGradePattern = -1;
    }
    h.nBkKind = nKind;
    view->Redraw(TRUE);
}

// "背景色": a colour other than the stored one makes the background solid.
void EditBackgroundColor(PaneEdit& e)
{
    CCorvinView* view = e.pane.View();
    const COLORREF cr = e.row.GetValue().toUInt();
    if (view && cr != Doc().m_docHeader.crBk)
        view->ApplyBackgroundColor(cr);
}

// "枠線色": "枠線なし" stands for no frame.
void EditFrameColor(PaneEdit& e)
{
    CCorvinView* view = e.pane.View();
    const COLORREF cr = e.row.GetValue().toUInt();
    if (view && cr != Doc().m_docHeader.crFrame)
        view->ApplyFrameColor(cr);
}

struct ViewRowEdit {
    PaneRow row;
    RowEditFn fn;
};

constexpr ViewRowEdit VIEW_ROW_EDITS[] = {
    {PaneRow::ViewWidth, &EditViewWidth},
    {PaneRow::ViewHeight, &EditViewHeight},
    {PaneRow::ViewBkKind, &EditBackgroundKind},
    {PaneRow::ViewBkColor, &EditBackgroundColor},
    {PaneRow::ViewFrameColor, &EditFrameColor},
};

} // namespace

RowEditFn FindViewRowEdit(PaneRow row)
{
    for (const ViewRowEdit& entry : VIEW_ROW_EDITS)
        if (entry.row == row)
            return entry.fn;
    return nullptr;
}

bool CPropertiesWnd::AddViewGroup()
{
    if (!Grid())
        return false;
    const DocHeader& h = Doc().m_docHeader;
    auto group = CGridProperty::MakeGroup(GroupName(PaneGroup::View));
    group->AddSubItem(MakeSizeRow("幅", h.nCanvasWidth, "ビューの幅を指定します。\n"));
    group->AddSubItem(MakeSizeRow("高さ", h.nCanvasHeight, "ビューの高さを指定します。\n"));
    group->AddSubItem(MakeBackgroundKindRow(h.nBkKind));
    group->AddSubItem(CGridProperty::MakeColor(U("背景色"), h.crBk, QString(), U("ビュー背景色を指定します。")));
    group->AddSubItem(
        CGridProperty::MakeColor(U("枠線色"), h.crFrame, U("枠線なし"), U("ビュー枠線色を指定します。")));
    AddExpandedGroup(std::move(group));
    return true;
}
