// The rows of the view's context menus (see ViewMenuTables.h).
#include "view/ViewMenuTables.h"

#include <iterator>

namespace {

// Keeps the pointer it is given, so the text has to live as long as the table does, as a string
// literal does.
constexpr MenuRow Item(int nID, const char* text)
{
    return MenuRow{MENU_ITEM, nID, text};
}
// Opens a submenu: the rows after it belong to it until the next END, so each Sub needs an END in
// the same table. Its command number is 0 because choosing it runs nothing.
constexpr MenuRow Sub(const char* text)
{
    return MenuRow{MENU_SUBMENU, 0, text};
}
// Separators and submenu ends have a null text, so a reader of the rows has to look at the kind
// before the text.
constexpr MenuRow SEP{MENU_SEPARATOR, 0, nullptr};
constexpr MenuRow END{MENU_SUBMENU_END, 0, nullptr};

// The arrangement submenu shared by the object popups.
#define POSITION_SUBMENU \
    Sub("位置(&Z)"), Item(558, "最前面に表示(&T)"), Item(559, "位置交換(&C)"), Item(560, "最背面に表示(&B)"), END
// A macro, because several rows have to be spliced into the middle of an initialiser list. It ends
// without a comma; the table using it writes that.
#define CLIPBOARD_ITEMS \
    Item(32792, "コピー(&C)\tCtrl+C"), Item(694, "切り取り(&X)\tCtrl+X"), Item(32795, "削除(&D)\tDelete")
#define TEXT_ITEMS Item(327, "テキストの編集(&T)\tWClick"), Item(556, "テキスト中央寄せ(&O)")

// The numbers are literals here and must agree with ViewCommandIds.h: 425, for one, is
// ID_ZOOM_CONSOLE_TOP_LEFT there.
constexpr MenuRow VIEW_ROWS[] = {
    Item(425, "ズームコンソールを左上に表示(&Z)"), SEP,
    Item(434, "貼り付け(&V)\tCtrl+V"), SEP,
    Item(466, "オブジェクトの位置調整(&M)"), SEP,
    Item(347, "すべて選択(&A)\tCtrl+A"),
    Sub("タイプを指定して選択(&S)"),
    Item(32840, "すべてのノードを選択(&E)\tCtrl+E"),
    Item(346, "すべてのアークを選択(&F)\tCtrl+F"),
    Item(677, "すべてのテキスト矩形を選択(&H)\tCtrl+H"),
    END, SEP,
    Item(340, "プロパティ(&P)\tWClick"),
};

constexpr MenuRow NODE_ROWS[] = {
    Sub("他の選択ノードに適用(&M)"),
    Item(464, "種別(&S)"), Item(462, "内面色(&M)"), Item(463, "枠線(&L)"), Item(465, "テキスト属性(&T)"), SEP,
    Item(630, "テキスト以外すべて(&A)"),
    END, SEP,
    CLIPBOARD_ITEMS,
    POSITION_SUBMENU, SEP,
    TEXT_ITEMS, SEP,
    Item(565, "ノード矩形をテキストに合せる(&F)\tCtrl+M"),
    Item(620, "回転操作円の表示(&S)"),
    Item(536, "長方形にする(&R)"),
    Item(368, "初期値にする(&N)"), SEP,
    Item(402, "プロパティ(&P)"),
};

// In a menu text a single ampersand marks the access key, so the one in "Drag&&Drop" is doubled to
// show as itself.
constexpr MenuRow IMAGE_ROWS[] = {
    CLIPBOARD_ITEMS, SEP,
    Item(621, "マスクを前面にセットする(&N)"),
    Item(700, "実寸にする(&R)"),
    Item(620, "回転操作円の表示(&S)"),
    POSITION_SUBMENU, SEP,
    TEXT_ITEMS, SEP,
    Item(480, "透過色の指定(&A)"), Item(481, "透過色の解除(&K)"), Item(981, "半透明で表示(&W)"), SEP,
    Item(540, "イメージを変更(&M)\tDrag&&Drop"), Item(486, "イメージをファイルに保存(&F)"), SEP,
    Item(967, "画像処理(&I)"),
    Item(402, "プロパティ(&P)"),
};

constexpr MenuRow ARC_ROWS[] = {
    CLIPBOARD_ITEMS, SEP,
    Item(660, "アーク模様をメモリにコピー(&Y)"), Item(661, "コピーしたアーク模様を適用(&U)"),
    Item(350, "終端属性をメモリにコピー(&V)"), Item(351, "コピーした終端属性を適用(&P)"), SEP,
    Item(371, "発ノード端を選択(&S)"), Item(372, "着ノード端を選択(&E)"),
    Item(349, "両端の属性を交換(&M)"), Item(456, "発着方向逆転(&R)"), SEP,
    Item(517, "一直線にする(&L)"),
    POSITION_SUBMENU, SEP,
    TEXT_ITEMS, SEP,
    Item(368, "初期値にする(&N)"),
};

// Does not use CLIPBOARD_ITEMS: a text rectangle has no copy or cut row, and its delete is 697,
// not the objects' 32795. Its reset is 460 too, where nodes and arcs have 368.
constexpr MenuRow TEXT_ROWS[] = {
    Item(675, "オブジェクトの水平中央に揃える(&H)"), Item(676, "オブジェクトの垂直中央に揃える(&V)"), SEP,
    Item(631, "オブジェクトを選択(&A)"),
    Item(565, "テキスト矩形をテキストに合せる(&F)\tCtrl+M"),
    Item(620, "回転操作円の表示(&S)"), SEP,
    TEXT_ITEMS, SEP,
    Item(697, "削除(&D)\tDelete"), SEP,
    Item(460, "初期値にする(&N)"),
};

constexpr MenuRow END_ROWS[] = {
    Item(395, "別端を選択(&S)"), SEP,
    Item(396, "この終端の属性を別端へコピー(&C)"),
    Item(397, "別端の属性をこの終端へコピー(&P)"),
    Item(399, "別端の属性と交換(&X)"),
};

// The numbers do not follow the percentages (50% is 32940, 100% is 420), so a zoom cannot be
// worked out from its command by arithmetic. The tab of the 100% row puts a note, not a key, in
// the shortcut column.
constexpr MenuRow ZOOM_ROWS[] = {
    Item(419, "ズームコンソールを常に表示(&Z)"), SEP,
    Item(32938, "10%(&A)"), Item(32939, "25%(&B)"), Item(32940, "50%(&C)"), SEP,
    Item(420, "100%(&1)\t【等倍】"), SEP,
    Item(421, "200%(&2)"), Item(422, "300%(&3)"), Item(423, "400%(&4)"), Item(424, "画面に合せて表示(&F)"),
};

// Writes its own text editing row instead of TEXT_ITEMS, since it offers neither the double-click
// hint nor centring.
constexpr MenuRow DECO_TEXT_ROWS[] = {
    Item(776, "実寸で表示(&R)"), SEP,
    Item(907, "傾斜なし(&Y)"), Item(908, "わん曲なし(&V)"), Item(909, "字間・傾き・わん曲なし(&W)"),
    Sub("外枠余白(&O)"),
    Item(901, "なし(&W)"), Item(910, "半分(&H)"), Item(902, "最大(&M)"), SEP,
    Item(904, "他辺連動(&U)"),
    END, SEP,
    CLIPBOARD_ITEMS,
    POSITION_SUBMENU, SEP,
    Item(327, "テキストの編集(&T)"), SEP,
    Item(911, "イメージファイルに保存(&A)"), SEP,
    Item(620, "回転操作円の表示/非表示(&G)"),
};

#undef POSITION_SUBMENU
#undef CLIPBOARD_ITEMS
#undef TEXT_ITEMS

} // namespace

// The span points into the constant tables above and stays valid for the whole run. Its length
// comes from the array, so a row added to a table needs no count changed; END_ROWS gives 5, its
// separator included.
std::span<const MenuRow> ViewPopupRows(int nPopup)
{
    switch (nPopup) {
    case POPUP_VIEW: return VIEW_ROWS;
    case POPUP_NODE: return NODE_ROWS;
    case POPUP_IMAGE: return IMAGE_ROWS;
    case POPUP_ARC: return ARC_ROWS;
    case POPUP_TEXT: return TEXT_ROWS;
    case POPUP_END: return END_ROWS;
    case POPUP_ZOOM: return ZOOM_ROWS;
    case POPUP_DECO_TEXT: return DECO_TEXT_ROWS;
    default: return {};
    }
}
