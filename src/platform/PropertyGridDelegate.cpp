#include "platform/PropertyGridDelegate.h"

#include "platform/ItemPictures.h"
#include "platform/PropertyGrid.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTreeWidget>

#include <algorithm>

namespace {

// What a row's size follows from: its text, font and the look the style lays it out in,
// and the height of the tree's own font.
struct SizeKey {
    const QStyle* style;
    int nFontHeight;
    unsigned nFeatures;
    unsigned nAlignment;
    QSize decoration;
    int nDecorationPosition;
    int nDirection;
    int nWrapWidth;
    bool bIcon;
    int nCheck;
    QFont font;
    QString text;
    bool operator==(const SizeKey&) const = default;
};

size_t qHash(const SizeKey& k, size_t seed = 0)
{
    return qHashMulti(seed, k.style, k.nFontHeight, k.nFeatures, k.nAlignment, k.decoration.width(),
                      k.decoration.height(), k.nDecorationPosition, k.nDirection, k.nWrapWidth, k.bIcon, k.nCheck, k.font,
                      k.text);
}

SizeKey SizeKeyOf(const QStyleOptionViewItem& look, const QStyleOptionViewItem& option)
{
    const bool wrap = look.features.testFlag(QStyleOptionViewItem::WrapText);
    return SizeKey{look.widget ? look.widget->style() : QApplication::style(),
                   option.fontMetrics.height(),
                   look.features.toInt(),
                   look.displayAlignment.toInt(),
                   look.decorationSize,
                   static_cast<int>(look.decorationPosition),
                   static_cast<int>(look.direction),
                   wrap ? look.rect.width() : -1,
                   !look.icon.isNull(),
                   static_cast<int>(look.checkState),
                   look.font,
                   look.text};
}

// What the view has filled a cell with before the delegate draws it: the viewport's own
// fill, where the rows take no colours of their own; nothing known otherwise.
QBrush FillBeneath(const QStyleOptionViewItem& look)
{
    const auto* view = qobject_cast<const QAbstractItemView*>(look.widget);
    if (!view || view->alternatingRowColors() || !view->viewport()->autoFillBackground())
        return {};
    const QWidget* viewport = view->viewport();
    return viewport->palette().brush(viewport->backgroundRole());
}

} // namespace

struct CPropertyGridDelegate::Memo {
    QHash<SizeKey, QSize> sizes;
    CItemPictures pictures;
};

CPropertyGridDelegate::CPropertyGridDelegate(CPropertyGrid* pGrid)
    : QStyledItemDelegate(pGrid),
      m_pGrid(pGrid),
      m_pMemo(std::make_shared<Memo>())
{
}

CPropertyGridDelegate::~CPropertyGridDelegate() = default;

CGridProperty* CPropertyGridDelegate::RowAt(const QModelIndex& index) const
{
    return m_pGrid->RowOf(m_pGrid->Tree()->itemFromIndex(index));
}

QWidget* CPropertyGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    CGridProperty* row = RowAt(index);
    if (index.column() != 1 || !row || !row->IsEditable())
        return nullptr;
    QWidget* editor = row->CreateEditor(parent);
    if (editor)
        editor->setFont(m_pGrid->Tree()->font());
    return editor;
}

void CPropertyGridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (CGridProperty* row = RowAt(index))
        row->SetEditorData(editor);
}

void CPropertyGridDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const
{
    CGridProperty* row = RowAt(index);
    if (row && row->ReadEditorData(editor)) {
        // The editor closes after this: what the edit does to the rows waits for it.
        m_pGrid->SetCommitting(true);
        m_pGrid->ValueCommitted(row);
        m_pGrid->SetCommitting(false);
    }
}

namespace {

// The width an editor needs to show the row's whole value (and its buttons); 0 for the
// editors that scroll their text.
int EditorWidthNeeded(const CGridProperty& row, const QWidget* pEditor)
{
    const QFontMetrics fm = pEditor->fontMetrics();
    switch (row.GetKind()) {
    case CGridProperty::COLOR: return pEditor->minimumSizeHint().width();
    case CGridProperty::LIST:
    case CGridProperty::SWITCH:
        if (const auto* combo = qobject_cast<const QComboBox*>(pEditor)) {
            QStyleOptionComboBox option;
            option.initFrom(combo);
            option.frame = combo->hasFrame();
            const QSize text(fm.horizontalAdvance(row.FormatValue()) + 4, fm.height());
            return combo->style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, combo).width();
        }
        return 0;
    case CGridProperty::FONT: {
        // The typed text and the buttons beside it.
        int buttons = 0;
        for (const QPushButton* push : pEditor->findChildren<QPushButton*>())
            buttons += push->minimumWidth() + 2;
        return fm.horizontalAdvance(row.FormatValue()) + 8 + buttons;
    }
    default: return 0;
    }
}

} // namespace

void CPropertyGridDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                                 const QModelIndex& index) const
{
    QRect rect = option.rect;
    const CGridProperty* row = RowAt(index);
    if (row && row->HasButton())
        rect.setRight(row->AdjustButtonRect(option.rect).left() - 1);
    // A colour's swatch and buttons, a list's entry and a font's text keep their whole
    // width: in a narrower cell the editor reaches left over the row's name while it is
    // open (the description area below still names the row), as far as the row begins.
    if (row) {
        const int need = EditorWidthNeeded(*row, editor);
        if (rect.width() < need) {
            const int rowLeft = m_pGrid->Tree()->visualRect(index.siblingAtColumn(0)).left();
            rect.setLeft(std::max(rowLeft, rect.right() + 1 - need));
        }
    }
    editor->setGeometry(rect);
}

void CPropertyGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const CGridProperty* row = RowAt(index);
    QStyleOptionViewItem look = option;
    initStyleOption(&look, index);
    if (!row || row->GetKind() == CGridProperty::GROUP || index.column() == 0) {
        m_pMemo->pictures.Draw(painter, look, FillBeneath(look));
    } else {
        painter->save();
        if (look.state & QStyle::State_Selected)
            painter->fillRect(option.rect, look.palette.color(QPalette::Highlight).lighter(170));
        else if (look.backgroundBrush.style() != Qt::NoBrush)
            painter->fillRect(option.rect, look.backgroundBrush);
        painter->setFont(look.font);
        painter->setPen(m_pGrid->DrawnColor(CPropertyGrid::COLOR_TEXT));
        QRect value = option.rect;
        if (row->HasButton()) {
            const QRect button = row->AdjustButtonRect(option.rect);
            value.setRight(button.left() - 1);
            row->OnDrawValue(painter, value);
            row->OnDrawButton(painter, button);
        } else {
            row->OnDrawValue(painter, value);
        }
        painter->restore();
    }
    // The grid's lines under every row and between the two columns, each a row or a column
    // of pixels: filled, they cost a tenth of what the pen's lines cost.
    const QColor line = m_pGrid->DrawnColor(CPropertyGrid::COLOR_LINE);
    const QRect& r = option.rect;
    painter->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), line);
    if (index.column() == 0 && !(row && row->GetKind() == CGridProperty::GROUP && !m_pGrid->IsAlphabeticMode()))
        painter->fillRect(QRect(r.right(), r.top(), 1, r.height()), line);
}

QSize CPropertyGridDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (index.data(Qt::SizeHintRole).isValid())
        return QStyledItemDelegate::sizeHint(option, index);
    // Laying the tree out asks each row for its size, and the style lays the row's text
    // out to answer: every new page would shape each of its names and values again.
    QStyleOptionViewItem look = option;
    initStyleOption(&look, index);
    const SizeKey key = SizeKeyOf(look, option);
    QHash<SizeKey, QSize>& sizes = m_pMemo->sizes;
    if (const auto found = sizes.constFind(key); found != sizes.cend())
        return *found;
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(std::max(size.height(), option.fontMetrics.height() + 6));
    constexpr qsizetype kMaxSizes = 4096;
    if (sizes.size() >= kMaxSizes)
        sizes.clear();
    sizes.insert(key, size);
    return size;
}

bool CPropertyGridDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                        const QModelIndex& index)
{
    CGridProperty* row = RowAt(index);
    if (event->type() == QEvent::MouseButtonPress && index.column() == 1 && row && row->HasButton()) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QRect button = row->AdjustButtonRect(option.rect);
        if (mouse->button() == Qt::LeftButton && button.contains(mouse->position().toPoint())) {
            row->OnClickButton(mouse->position().toPoint());
            return true;
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

void CPropertyGridDelegate::ShareMemoWith(CPropertyGridDelegate& other)
{
    m_pMemo = other.m_pMemo;
}

int CPropertyGridDelegate::KeptCellPictures() const
{
    return m_pMemo->pictures.Count();
}

void CPropertyGridDelegate::Commit(QWidget* editor)
{
    emit commitData(editor);
    emit closeEditor(editor, QAbstractItemDelegate::NoHint);
}

bool CPropertyGridDelegate::eventFilter(QObject* object, QEvent* event)
{
    // Enter confirms the editor: an edit even when the value stays the same.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            object->setProperty(GRID_CONFIRMED, true);
    }
    return QStyledItemDelegate::eventFilter(object, event);
}
