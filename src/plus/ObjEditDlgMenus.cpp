// The plus-object editor's menus: context menu 362 (its "View" popup over the canvas, its
// "Block" popup over a block) and menu 392 under the block button. Every entry's data is
// its command id; the dialog runs the chosen one.
#include "plus/ObjEditDlg.h"

#include "graphics/Colors.h"

#include <QMenu>
#include <QPainter>
#include <QPixmap>

namespace {

// One row of a menu table. The text is UTF-8: an ampersand marks the mnemonic letter, and what
// follows a tab is shown in the shortcut column without binding a key.
struct Entry {
    int nID; // 0: a separator
    const char* text;
};

const Entry kAlignEntries[] = {
    {456, "【タテ揃え】選択点の水平位置を主選択に合せる(&Y)"},
    {455, "【ヨコ揃え】選択点の垂直位置を主選択に合せる(&T)"},
};

const Entry kSelectEntries[] = {
    {347, "すべての点を選択(&A)\tCtrl+A"},
    {655, "ブロック貼り付け(&V)\tCtrl+V"},
    {0, nullptr},
    {668, "次のブロックを選択(&N)"},
    {669, "前のブロックを選択(&B)"},
};

// Both popups add this table, so the id alone does not tell a command which popup it was chosen
// from.
const Entry kTurnEntries[] = {
    {562, "右へ90度回転(&R)"},
    {564, "左へ90度回転(&L)"},
    {563, "180度回転(&U)"},
    {0, nullptr},
    {415, "左右逆転(&H)"},
    {416, "上下逆転(&V)"},
};

const Entry kMaximizeEntries[] = {
    {573, "最大限に広げる(&F)"},
    {706, "幅を最大限に広げる(&G)"},
    {707, "高さを最大限に広げる(&H)"},
};

const Entry kSlightEntries[] = {
    {666, "少し広げる(&E)"},
    {708, "幅を少し広げる(&W)"},
    {709, "高さを少し広げる(&I)"},
    {665, "少し狭める(&N)"},
    {710, "幅を少し狭める(&X)"},
    {711, "高さを少し狭める(&J)"},
};

const Entry kBackgroundEntries[] = {
    {574, "背景イメージをセット(&I)..."},
    {576, "最後にセットした背景イメージをセット(&O)"},
    {586, "背景イメージを消去(&E)"},
    {0, nullptr},
    {575, "背景イメージをトリミング(&T)"},
    {577, "背景イメージを明るく(&B)\tB"},
    {578, "背景イメージを暗く(&D)\tD"},
    {579, "背景イメージを反転表示(&R)"},
    {773, "背景イメージを確認(&C)"},
};

const Entry kGridEntries[] = {
    {705, "グリッドを手前に表示(&G)"},
    {619, "グリッド交点でカーソルを一時停止(&J)"},
};

const Entry kBlockEntries[] = {
    {656, "ブロック・コピー(&C)\tCtrl+C"},
    {657, "ブロック削除(&D)"},
    {0, nullptr},
    {558, "最前面に表示(&T)"},
    {560, "最背面に表示(&B)"},
};

const Entry kBlockFileEntries[] = {
    {726, "追加(最小ブロック)(&1)"},
    {727, "追加(四角形)(&2)"},
    {728, "追加(円形)(&3)"},
    {725, "追加(ファイルから)(&L)..."},
    {0, nullptr},
    {724, "ファイルに保存(&S)..."},
};

// N is deduced from the array, so a table carries neither a length nor an end mark; an nID of 0 in
// the middle only draws a separator and its text is not read. The id stored as the action's data
// is what FindAction searches for and ShowMenuAt runs.
template <size_t N>
void AddEntries(QMenu& menu, const Entry (&entries)[N])
{
    for (const Entry& e : entries) {
        if (e.nID == 0) {
            menu.addSeparator();
            continue;
        }
        QAction* action = menu.addAction(QString::fromUtf8(e.text));
        action->setData(e.nID);
    }
}

// A small square of a palette colour, for the entries that name one.
QIcon Swatch(COLORREF cr)
{
    QPixmap pixmap(14, 14);
    pixmap.fill(ToQColor(cr));
    QPainter p(&pixmap);
    p.setPen(Qt::gray);
    // With a one-pixel pen the outline covers pixels 0 to 13, the very edge of the 14 x 14 square;
    // a size of 14 would put its right and bottom lines outside.
    p.drawRect(0, 0, 13, 13);
    return QIcon(pixmap);
}

// Searches depth first, going into submenus. An action that opens a submenu is never returned
// itself, only the entries inside it. Separators have no data and read as 0, so nID must not be 0.
QAction* FindAction(QMenu& menu, int nID)
{
    for (QAction* action : menu.actions()) {
        if (action->menu()) {
            if (QAction* inner = FindAction(*action->menu(), nID))
                return inner;
        } else if (action->data().toInt() == nID) {
            return action;
        }
    }
    return nullptr;
}

// An id that the menu does not hold is passed over silently.
void Grey(QMenu& menu, std::initializer_list<int> ids)
{
    for (int nID : ids) {
        if (QAction* action = FindAction(menu, nID))
            action->setEnabled(false);
    }
}

// The entry becomes checkable even when bChecked is false, so a switch that is off still shows as
// one that can be turned on.
void Check(QMenu& menu, int nID, bool bChecked)
{
    if (QAction* action = FindAction(menu, nID)) {
        action->setCheckable(true);
        action->setChecked(bChecked);
    }
}

} // namespace

// nPopup 1 gives the block popup, any other value the view popup. The menu is built anew on each
// call, so swatches, greyed entries and check marks follow the figure's present state. The caller
// owns the result.
std::unique_ptr<QMenu> CObjEditDlg::BuildContextMenu(int nPopup)
{
    auto menu = std::make_unique<QMenu>(this);
    if (nPopup == 1) {
        AddEntries(*menu, kBlockEntries);
        QMenu* fill = menu->addMenu(QStringLiteral("内面色(&F)"));
        for (int i = 0; i < 7; ++i) {
            // arg() replaces both %1 marks, so the palette number serves as label and mnemonic
            // alike.
            QAction* action = fill->addAction(Swatch(m_crPalette[i]), QStringLiteral("パレット%1(&%1)").arg(i + 1));
            action->setData(658 + i);
        }
        fill->addAction(QStringLiteral("内面色なし(&0)"))->setData(670);
        menu->addSeparator();
        AddEntries(*menu, kTurnEntries);
        menu->addSeparator();
        AddEntries(*menu, kSlightEntries);
        menu->addSeparator();
        menu->addAction(QStringLiteral("円周上に等間隔配置(&S)"))->setData(712);

        // With fewer than two blocks there is no drawing order to change.
        if (CountBlocks() < 2)
            Grey(*menu, {558, 560});
        // The ids must match those given to the fill entries above: palette 3 was added as 658 + 2
        // = 660, and v = 3 gives 657 + 3 = 660. An unfilled block checks 670 instead.
        const int v = GetBlockFill(m_nSelBlock);
        Check(*menu, v == 0 ? 670 : 657 + v, true);
        return menu;
    }

    AddEntries(*menu, kAlignEntries);
    menu->addSeparator();
    AddEntries(*menu, kSelectEntries);
    menu->addSeparator();
    AddEntries(*menu, kTurnEntries);
    menu->addSeparator();
    AddEntries(*menu, kMaximizeEntries);
    AddEntries(*menu, kSlightEntries);
    menu->addAction(QStringLiteral("率を指定して拡縮(&S)..."))->setData(671);
    menu->addSeparator();
    QMenu* background = menu->addMenu(QStringLiteral("背景イメージ(&K)"));
    AddEntries(*background, kBackgroundEntries);
    QMenu* pick = menu->addMenu(QStringLiteral("表示色をパレットへ(&P)"));
    for (int i = 0; i < 7; ++i) {
        QAction* action = pick->addAction(Swatch(m_crPalette[i]), QStringLiteral("パレット%1へセット(&%1)").arg(i + 1));
        action->setData(623 + i);
    }
    menu->addSeparator();
    AddEntries(*menu, kGridEntries);

    // These entries work on an existing picture. 574 and 576 stay enabled because they bring one
    // in.
    if (m_bkImage.isNull())
        Grey(*menu, {586, 575, 577, 578, 579, 773});
    // While a block is selected, slight scaling is offered by the block popup, which adds the same
    // entries; here they are left for the whole figure.
    if (m_nSelBlock >= 0)
        Grey(*menu, {666, 708, 709, 665, 710, 711});
    Check(*menu, 705, m_bGridFront);
    Check(*menu, 619, m_bGridSnap);
    Check(*menu, 579, m_bBkInvert);
    return menu;
}

std::unique_ptr<QMenu> CObjEditDlg::BuildBlockMenu()
{
    auto menu = std::make_unique<QMenu>(this);
    AddEntries(*menu, kBlockFileEntries);
    return menu;
}

// m_fnRunMenu, when set, takes the place of exec() and returns the chosen id itself. Either way
// the command runs only after the choice is made, and 0 (the menu dismissed) runs nothing.
void CObjEditDlg::ShowMenuAt(QMenu& menu, const QPoint& ptGlobal)
{
    int nID = 0;
    if (m_fnRunMenu) {
        nID = m_fnRunMenu(menu, ptGlobal);
    } else if (QAction* chosen = menu.exec(ptGlobal)) {
        nID = chosen->data().toInt();
    }
    if (nID != 0)
        OnCommand(nID);
}

void CObjEditDlg::ShowContextMenu(int nPopup, const QPoint& ptClient)
{
    // Held here until ShowMenuAt returns, since the menu and its actions must outlive the choice.
    std::unique_ptr<QMenu> menu = BuildContextMenu(nPopup);
    // Centred across the click, its top at the click.
    const QPoint pt = mapToGlobal(ptClient) - QPoint(menu->sizeHint().width() / 2, 0);
    ShowMenuAt(*menu, pt);
}
