#include "platform/PropertyGrid.h"

#include "platform/KeptScrollBar.h"
#include "platform/PropertyGridDelegate.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFontMetrics>
#include <QStyle>
#include <QHeaderView>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QLabel>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <new>
#include <typeinfo>
#include <utility>

namespace {

constexpr COLORREF NO_COLOR = 0xFFFFFFFFu;

// An item of the tree and the row it shows. The row is no data of the item: a row taken
// over by the next page's row changes nothing the tree draws, so the tree repaints only
// the items whose look changes.
class RowItem : public QTreeWidgetItem {
public:
    static constexpr int TYPE = QTreeWidgetItem::UserType + 1;
    explicit RowItem(CGridProperty* pRow) : QTreeWidgetItem(TYPE), m_pRow(pRow) {}
    CGridProperty* m_pRow;
};

// The tree, whose rows can be laid out on demand: only when they wait for it.
class RowTree : public QTreeWidget {
public:
    explicit RowTree(QWidget* pParent) : QTreeWidget(pParent)
    {
        // A bar that keeps its looks; the view's own links to its bar go with the bar.
        auto* bar = new CKeptScrollBar(Qt::Vertical);
        setVerticalScrollBar(bar);
        connect(bar, &QScrollBar::actionTriggered, this, &RowTree::verticalScrollbarAction, Qt::UniqueConnection);
        connect(bar, &QScrollBar::valueChanged, this, &RowTree::verticalScrollbarValueChanged, Qt::UniqueConnection);
    }
    CKeptScrollBar* Bar() const { return static_cast<CKeptScrollBar*>(verticalScrollBar()); }
    void LayOutPending() { executeDelayedItemsLayout(); }
    // The format of the image the window last painted the rows in (its buffer); invalid
    // before the first paint.
    QImage::Format PaintedFormat() const { return m_paintedFormat; }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        {
            const QPainter probe(viewport());
            const QPaintEngine* engine = probe.paintEngine();
            const QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
            if (device && device->devType() == QInternal::Image)
                m_paintedFormat = static_cast<const QImage*>(device)->format();
        }
        QTreeWidget::paintEvent(event);
    }

private:
    QImage::Format m_paintedFormat = QImage::Format_Invalid;

public:
    // What the view does, a turn of the event loop later, when a column's width changes.
    void ColumnsResized()
    {
        {
            // The last column, stretched to the viewport, takes its width when it is
            // first asked for it.
            const QSignalBlocker quiet(header());
            updateGeometries();
        }
        viewport()->update();
    }
};

QString DescriptionHtml(const CGridProperty* pRow)
{
    if (!pRow)
        return {};
    QString text = QStringLiteral("<b>%1</b>").arg(pRow->GetName().toHtmlEscaped());
    if (!pRow->GetDescription().isEmpty())
        text += QStringLiteral("<br>") + pRow->GetDescription().toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    return text;
}

} // namespace

CPropertyGrid::CPropertyGrid(QWidget* pParent) : QWidget(pParent)
{
    m_colors.fill(NO_COLOR);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_pTree = new RowTree(this);
    m_pTree->setObjectName(QStringLiteral("PropertyTree"));
    m_pTree->setColumnCount(2);
    m_pTree->setHeaderLabels({QStringLiteral("Property"), QStringLiteral("Value")});
    m_pTree->setAllColumnsShowFocus(true);
    m_pTree->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pTree->setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::SelectedClicked
                             | QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    m_pTree->header()->setStretchLastSection(true);
    m_pTree->header()->setSectionResizeMode(0, QHeaderView::Interactive);
    m_pTree->header()->resizeSection(0, 110);
    m_pDelegate = new CPropertyGridDelegate(this);
    m_pTree->setItemDelegate(m_pDelegate);
    SetRowsAlike(RowsAlike(m_groups));
    layout->addWidget(m_pTree, 1);

    m_pDescription = new QLabel(this);
    m_pDescription->setObjectName(QStringLiteral("PropertyDescription"));
    m_pDescription->setTextFormat(Qt::RichText);
    m_pDescription->setWordWrap(true);
    m_pDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pDescription->setMargin(4);
    m_pDescription->setAutoFillBackground(true);
    m_pDescription->setFrameShape(QFrame::StyledPanel);
    layout->addWidget(m_pDescription);
    SetDescriptionRows(m_nDescriptionRows);

    // After the tree's own handling of a closed editor, which goes first.
    connect(m_pDelegate, &QAbstractItemDelegate::closeEditor, this, [this] { RunPendingAfterEdit(); });
    connect(m_pTree, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current) { ShowDescription(RowOf(current)); });
}

CPropertyGrid::~CPropertyGrid()
{
    // An editor closed on the way out takes no value: the owner may be going too.
    m_bClosing = true;
    m_pTree->clear();
}

CGridProperty* CPropertyGrid::AddProperty(std::unique_ptr<CGridProperty> pGroup)
{
    if (!pGroup)
        return nullptr;
    pGroup->Attach(this);
    m_groups.push_back(std::move(pGroup));
    RebuildItems();
    return m_groups.back().get();
}

void CPropertyGrid::RemoveAll()
{
    m_pTree->clear();
    m_groups.clear();
    ShowDescription(nullptr);
}

void CPropertyGrid::SetGroups(std::vector<std::unique_ptr<CGridProperty>> groups)
{
    std::erase(groups, nullptr);
    for (auto& group : groups)
        group->Attach(this);
    SetRowsAlike(RowsAlike(groups));
    if (!CanTakeOverItems(groups)) {
        m_pTree->clear();
        m_groups = std::move(groups);
        ShowDescription(nullptr);
        RebuildItems();
        m_pTree->scrollToTop();
        return;
    }
    for (size_t g = 0; g < groups.size(); ++g) {
        TakeOverItem(m_groups[g].get(), groups[g].get());
        for (int i = 0; i < groups[g]->GetSubItemsCount(); ++i)
            TakeOverItem(m_groups[g]->GetSubItem(i), groups[g]->GetSubItem(i));
    }
    m_groups = std::move(groups);
    m_pTree->clearSelection();
    m_pTree->setCurrentItem(nullptr);
    ShowDescription(nullptr);
    ExpandAll(true);
    m_pTree->scrollToTop();
}

namespace {

// The rows of a group by name, each name's rows in order: the n-th row of a name in one
// group stands for the n-th of that name in another.
class RowsByName {
public:
    template <typename At>
    RowsByName(int nCount, At at)
    {
        m_rows.reserve(nCount);
        for (int i = 0; i < nCount; ++i)
            m_rows[at(i)->GetName()].push_back(at(i));
    }
    // The next row of the name, as the rows of a list with the same names are walked in
    // order; null when there is none.
    const CGridProperty* Next(const QString& strName)
    {
        const auto it = m_rows.constFind(strName);
        if (it == m_rows.constEnd())
            return nullptr;
        const int n = m_taken[strName]++;
        return n < it->size() ? it->at(n) : nullptr;
    }

private:
    QHash<QString, QList<const CGridProperty*>> m_rows;
    QHash<QString, int> m_taken;
};

} // namespace

void CPropertyGrid::ShowValuesOf(const std::vector<std::unique_ptr<CGridProperty>>& groups)
{
    for (const auto& shown : m_groups) {
        // A page holds each group once: the group of its name.
        const auto it = std::find_if(groups.begin(), groups.end(),
                                     [&](const auto& group) { return group->GetName() == shown->GetName(); });
        if (it == groups.end())
            continue;
        const CGridProperty* fresh = it->get();
        RowsByName freshRows(fresh->GetSubItemsCount(), [fresh](int i) { return fresh->GetSubItem(i); });
        for (int i = 0; i < shown->GetSubItemsCount(); ++i) {
            CGridProperty* row = shown->GetSubItem(i);
            const CGridProperty* source = freshRows.Next(row->GetName());
            if (source && source->GetValue() != row->GetValue())
                row->SetValue(source->GetValue());
        }
    }
}

bool CPropertyGrid::CanTakeOverItems(const std::vector<std::unique_ptr<CGridProperty>>& groups) const
{
    if (m_bAlphabetic || groups.size() != m_groups.size())
        return false;
    // An open editor belongs to the row it edits: it goes with the rows.
    const QWidget* focus = QApplication::focusWidget();
    if (m_pTree->indexWidget(m_pTree->currentIndex()) || (focus && m_pTree->viewport()->isAncestorOf(focus)))
        return false;
    for (size_t g = 0; g < groups.size(); ++g) {
        const CGridProperty& shown = *m_groups[g];
        if (!shown.Item() || shown.GetSubItemsCount() != groups[g]->GetSubItemsCount())
            return false;
        for (int i = 0; i < shown.GetSubItemsCount(); ++i)
            if (!shown.GetSubItem(i)->Item())
                return false;
    }
    return true;
}

// The item of a shown row shows the row that replaces it, as MakeItem would have made it.
// What the item shows changes through its data (name, value text, font, colours), which
// the tree repaints by itself; a value the delegate draws as more than its text (a colour
// swatch, a picture of a list row, the buttons of a row of its own kind) is repainted
// here when it may differ.
void CPropertyGrid::TakeOverItem(CGridProperty* pOld, CGridProperty* pNew)
{
    auto* item = static_cast<RowItem*>(pOld->Item());
    pOld->m_pItem = nullptr;
    pNew->m_pItem = item;
    item->m_pRow = pNew;
    if (item->text(0) != pNew->GetName())
        item->setText(0, pNew->GetName());
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (pNew->IsEditable())
        flags |= Qt::ItemIsEditable;
    if (item->flags() != flags)
        item->setFlags(flags);
    ApplyRowLook(pNew);
    if (pNew->GetKind() != CGridProperty::GROUP)
        RowVisibilityChanged(pNew);
    const bool bPlain = typeid(*pOld) == typeid(CGridProperty) && typeid(*pNew) == typeid(CGridProperty);
    if (!bPlain || pOld->GetKind() != pNew->GetKind() || pOld->GetValue() != pNew->GetValue())
        m_pTree->viewport()->update(m_pTree->visualItemRect(item));
}

CGridProperty* CPropertyGrid::GetProperty(int i) const
{
    return i >= 0 && i < GetPropertyCount() ? m_groups[static_cast<size_t>(i)].get() : nullptr;
}

void CPropertyGrid::EnableHeaderCtrl(bool bEnable)
{
    m_pTree->setHeaderHidden(!bEnable);
}

void CPropertyGrid::EnableDescriptionArea(bool bEnable)
{
    m_pDescription->setVisible(bEnable);
}

void CPropertyGrid::SetDescriptionRows(int nRows)
{
    m_nDescriptionRows = std::max(1, nRows);
    FitDescriptionArea();
}

void CPropertyGrid::FitDescriptionArea()
{
    // A low grid (a small screen, a large scale factor) keeps its rows for the grid: the
    // area takes at most a fifth of the height, yet two lines, the row's name and the
    // start of its description.
    const int line = m_pDescription->fontMetrics().lineSpacing();
    const int chrome = 2 * m_pDescription->margin() + 4;
    const int fitting = (height() / DESCRIPTION_SHARE - chrome) / std::max(line, 1);
    const int rows = std::min(m_nDescriptionRows, std::max(fitting, 2));
    const int wanted = line * rows + chrome;
    if (m_pDescription->minimumHeight() != wanted || m_pDescription->maximumHeight() != wanted)
        m_pDescription->setFixedHeight(wanted);
}

void CPropertyGrid::SetVSDotNetLook(bool bFlat)
{
    // Setting the frame repaints the whole tree, even to the frame it has.
    const QFrame::Shape shape = bFlat ? QFrame::NoFrame : QFrame::StyledPanel;
    if (m_pTree->frameShape() != shape)
        m_pTree->setFrameShape(shape);
    m_pTree->setIndentation(bFlat ? 12 : 20);
}

void CPropertyGrid::MarkModifiedProperties(bool bMark)
{
    // The owner says so with every page, before the rows it shows go: every row already
    // has the look of the marking it was given.
    if (bMark == m_bMarkModified)
        return;
    m_bMarkModified = bMark;
    for (auto& group : m_groups)
        for (int i = 0; i < group->GetSubItemsCount(); ++i)
            ApplyRowLook(group->GetSubItem(i));
}

void CPropertyGrid::SetBoolLabels(const QString& strTrue, const QString& strFalse)
{
    m_strTrue = strTrue;
    m_strFalse = strFalse;
    m_pTree->viewport()->update();
}

QColor CPropertyGrid::DrawnColor(ColorSlot slot) const
{
    const COLORREF cr = m_colors[slot];
    if (cr != NO_COLOR)
        return QColor(GetRValue(cr), GetGValue(cr), GetBValue(cr));
    const QPalette& palette = QWidget::palette();
    switch (slot) {
    case COLOR_BACKGROUND:
        return palette.color(QPalette::Base);
    case COLOR_TEXT:
        return palette.color(QPalette::Text);
    case COLOR_GROUP_BACKGROUND:
    case COLOR_DESCRIPTION_BACKGROUND:
        return palette.color(QPalette::Window);
    case COLOR_GROUP_TEXT:
    case COLOR_DESCRIPTION_TEXT:
        return palette.color(QPalette::WindowText);
    default:
        return palette.color(QPalette::Mid);
    }
}

void CPropertyGrid::SetCustomColors(const std::array<COLORREF, COLOR_COUNT>& colors)
{
    // The owner sets the colours with every page: the same ones repaint nothing.
    if (colors == m_colors)
        return;
    m_colors = colors;
    ApplyColors();
}

void CPropertyGrid::ApplyColors()
{
    QPalette tree = m_pTree->palette();
    tree.setColor(QPalette::Base, DrawnColor(COLOR_BACKGROUND));
    tree.setColor(QPalette::Text, DrawnColor(COLOR_TEXT));
    m_pTree->setPalette(tree);
    QPalette description = m_pDescription->palette();
    description.setColor(QPalette::Window, DrawnColor(COLOR_DESCRIPTION_BACKGROUND));
    description.setColor(QPalette::WindowText, DrawnColor(COLOR_DESCRIPTION_TEXT));
    m_pDescription->setPalette(description);
    for (auto& group : m_groups)
        ApplyRowLook(group.get());
    m_pTree->viewport()->update();
}

int CPropertyGrid::NameColumnWidth(const QStringList& names) const
{
    QFont bold = m_pTree->font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    // The text of a cell sits inside the style's focus margins; a row of a group starts
    // two indentations in (its group's and its own), a row in alphabetical order one.
    const int margins = 2 * (m_pTree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_pTree) + 1) + 4;
    const int indent = (m_bAlphabetic ? 1 : 2) * m_pTree->indentation();
    // Names are measured once per font: pages of other shapes share most of their names.
    if (bold != m_advanceFont) {
        m_nameAdvances.clear();
        m_advanceFont = bold;
    }
    int widest = 0;
    for (const QString& name : names) {
        auto found = m_nameAdvances.constFind(name);
        if (found == m_nameAdvances.cend())
            found = m_nameAdvances.insert(name, metrics.horizontalAdvance(name));
        widest = std::max(widest, *found);
    }
    return indent + widest + margins;
}

CPropertyGrid* CPropertyGrid::MakeAside() const
{
    auto* aside = new (std::nothrow) CPropertyGrid(m_pTree);
    if (!aside)
        return nullptr;
    // Never shown, and no layout of the window makes room for it.
    aside->hide();
    aside->m_pDelegate->ShareMemoWith(*m_pDelegate);
    static_cast<RowTree*>(aside->m_pTree)->Bar()->ShareLooksWith(*static_cast<RowTree*>(m_pTree)->Bar());
    return aside;
}

void CPropertyGrid::LayOutAside(std::vector<std::unique_ptr<CGridProperty>> groups, const CPropertyGrid& shown)
{
    setFont(shown.font());
    if (m_colors != shown.m_colors)
        SetCustomColors(shown.m_colors);
    SetBoolLabels(shown.m_strTrue, shown.m_strFalse);
    m_bMarkModified = shown.m_bMarkModified;
    m_bAlphabetic = shown.m_bAlphabetic;
    m_pTree->setHeaderHidden(shown.m_pTree->isHeaderHidden());
    m_pTree->setFrameShape(shown.m_pTree->frameShape());
    m_pTree->setIndentation(shown.m_pTree->indentation());
    m_pDescription->setVisible(!shown.m_pDescription->isHidden());
    resize(shown.size());
    // The area's height follows the grid's, which a hidden widget has only once resized.
    SetDescriptionRows(shown.m_nDescriptionRows);
    layout()->activate();
    SetGroups(std::move(groups));
    FitNameColumn(shown.m_nNameMin, shown.m_nNameMaxPercent);
    LayOutRows();
}

bool CPropertyGrid::DrawAsideRows(int& nTop, const CPropertyGrid& shown, qint64 nBudgetNs) const
{
    const QImage::Format format = static_cast<const RowTree*>(shown.m_pTree)->PaintedFormat();
    if (format == QImage::Format_Invalid)
        return false;
    const qreal dpr = shown.m_pTree->devicePixelRatio();
    // Drawn as the window draws: the pictures of cells and bars are kept for the format
    // and pixel ratio they are drawn in.
    const auto render = [&](QWidget* widget, const QRect& part) {
        QImage picture((QSizeF(part.size()) * dpr).toSize(), format);
        if (picture.isNull())
            return false;
        picture.setDevicePixelRatio(dpr);
        // Point sizes turn into pixels at the dots per inch of the device drawn on.
        constexpr double kInchesPerMetre = 100.0 / 2.54;
        picture.setDotsPerMeterX(qRound(widget->logicalDpiX() * kInchesPerMetre));
        picture.setDotsPerMeterY(qRound(widget->logicalDpiY() * kInchesPerMetre));
        widget->render(&picture, QPoint(), QRegion(part), QWidget::DrawWindowBackground);
        return true;
    };
    QWidget* viewport = m_pTree->viewport();
    QElapsedTimer clock;
    clock.start();
    do {
        const QModelIndex index = m_pTree->indexAt(QPoint(viewport->width() / 2, nTop));
        const QRect row(0, nTop, viewport->width(), m_pTree->visualRect(index).bottom() + 1 - nTop);
        if (!index.isValid() || nTop >= viewport->height() || row.height() <= 0) {
            // Last, the scroll bar the page shows, in its look at the top of the page.
            QScrollBar* bar = m_pTree->verticalScrollBar();
            if (!bar->isHidden())
                render(bar, bar->rect());
            return false;
        }
        if (!render(viewport, row))
            return false;
        nTop = row.bottom() + 1;
    } while (clock.nsecsElapsed() < nBudgetNs);
    return true;
}

void CPropertyGrid::FitNameColumn(int nMin, int nMaxPercent)
{
    QStringList names;
    for (auto& group : m_groups)
        for (int i = 0; i < group->GetSubItemsCount(); ++i)
            if (group->GetSubItem(i)->IsVisible())
                names << group->GetSubItem(i)->GetName();
    // A page of the shown page's names in the same font and indentation needs no
    // measuring again.
    const int indent = (m_bAlphabetic ? -1 : 1) * m_pTree->indentation();
    if (names != m_fittedNames || m_pTree->font() != m_fittedFont || indent != m_nFittedIndent || m_nNameWidth <= 0) {
        m_nNameWidth = NameColumnWidth(names);
        m_fittedNames = names;
        m_fittedFont = m_pTree->font();
        m_nFittedIndent = indent;
    }
    m_nNameMin = nMin;
    m_nNameMaxPercent = nMaxPercent;
    ApplyNameWidth();
}

void CPropertyGrid::ApplyNameWidth()
{
    if (m_nNameWidth <= 0)
        return;
    const int nMax = std::max(m_nNameMin, m_pTree->viewport()->width() * m_nNameMaxPercent / 100);
    const int width = std::clamp(m_nNameWidth, m_nNameMin, nMax);
    if (m_pTree->header()->sectionSize(0) == width)
        return;
    {
        // Told of the new width, the view would repaint its columns on a timer of its own,
        // after the paint that shows a new page anyway: it is told here instead.
        const QSignalBlocker quiet(m_pTree->header());
        m_pTree->header()->resizeSection(0, width);
    }
    static_cast<RowTree*>(m_pTree)->ColumnsResized();
}

void CPropertyGrid::LayOutRows()
{
    auto* tree = static_cast<RowTree*>(m_pTree);
    tree->LayOutPending();
    // The scroll area shows or hides its scroll bars in a queued call when their range
    // changes; the last column stretches or shrinks with the viewport.
    const int width = tree->viewport()->width();
    {
        const QSignalBlocker quiet(tree->header());
        QCoreApplication::sendPostedEvents(tree, QEvent::MetaCall);
        QCoreApplication::sendPostedEvents(tree, QEvent::LayoutRequest);
    }
    // A scroll bar that has just appeared asks to be painted a turn of the event loop
    // later: it is painted with the rows instead, once.
    for (QScrollBar* bar : {tree->verticalScrollBar(), tree->horizontalScrollBar()}) {
        QCoreApplication::sendPostedEvents(bar->parentWidget(), QEvent::UpdateLater);
        QCoreApplication::sendPostedEvents(bar, QEvent::UpdateLater);
    }
    if (tree->viewport()->width() != width)
        tree->ColumnsResized();
}

void CPropertyGrid::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    ApplyNameWidth();
    FitDescriptionArea();
}

void CPropertyGrid::SetAlphabeticMode(bool bAlphabetic)
{
    if (m_bAlphabetic == bAlphabetic)
        return;
    m_bAlphabetic = bAlphabetic;
    RebuildItems();
}

void CPropertyGrid::ExpandAll(bool bExpand)
{
    if (m_bAlphabetic)
        return;
    for (auto& group : m_groups)
        if (group->Item())
            group->Item()->setExpanded(bExpand);
}

bool CPropertyGrid::EditItem(CGridProperty* pRow)
{
    if (!pRow || !pRow->Item() || !pRow->IsEditable() || pRow->Item()->isHidden())
        return false;
    m_pTree->setCurrentItem(pRow->Item(), 1);
    m_pTree->scrollToItem(pRow->Item());
    if (!m_pTree->isPersistentEditorOpen(pRow->Item(), 1) && !m_pTree->itemWidget(pRow->Item(), 1))
        m_pTree->editItem(pRow->Item(), 1);
    return m_pTree->indexWidget(m_pTree->currentIndex()) != nullptr;
}

void CPropertyGrid::SetCurFocus(CGridProperty* pRow)
{
    if (pRow && pRow->Item())
        m_pTree->setCurrentItem(pRow->Item());
}

CGridProperty* CPropertyGrid::GetCurSel() const
{
    return RowOf(m_pTree->currentItem());
}

CGridProperty* CPropertyGrid::RowOf(const QTreeWidgetItem* pItem) const
{
    return pItem && pItem->type() == RowItem::TYPE ? static_cast<const RowItem*>(pItem)->m_pRow : nullptr;
}

void CPropertyGrid::RowValueShown(CGridProperty* pRow)
{
    ApplyRowLook(pRow);
}

void CPropertyGrid::RowVisibilityChanged(CGridProperty* pRow)
{
    // Hiding an item lays the whole tree out again, even when it was hidden already.
    if (pRow->Item() && pRow->Item()->isHidden() == pRow->IsVisible())
        pRow->Item()->setHidden(!pRow->IsVisible());
}

void CPropertyGrid::CommitEditor(QWidget* pEditor)
{
    pEditor->setProperty(GRID_COMMITTED, true);
    m_pDelegate->Commit(pEditor);
}

void CPropertyGrid::ValueCommitted(CGridProperty* pRow)
{
    if (m_bClosing)
        return;
    ApplyRowLook(pRow);
    OnPropertyChanged(pRow);
}

void CPropertyGrid::RunAfterEdit(std::function<void()> fn) const
{
    if (!fn)
        return;
    if (!m_bCommitting) {
        fn();
        return;
    }
    m_fnAfterEdit = std::move(fn);
    // Should no close follow the commit, the next turn of the event loop runs it.
    QMetaObject::invokeMethod(const_cast<CPropertyGrid*>(this), [grid = const_cast<CPropertyGrid*>(this)] {
        grid->RunPendingAfterEdit();
    }, Qt::QueuedConnection);
}

void CPropertyGrid::RunPendingAfterEdit()
{
    if (std::function<void()> fn = std::exchange(m_fnAfterEdit, {}))
        fn();
}

void CPropertyGrid::OnPropertyChanged(CGridProperty* pRow) const
{
    emit const_cast<CPropertyGrid*>(this)->propertyChanged(pRow);
}

void CPropertyGrid::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        m_pTree->setFont(font());
        m_pDescription->setFont(font());
        SetRowsAlike(RowsAlike(m_groups));
        SetDescriptionRows(m_nDescriptionRows);
    } else if (event->type() == QEvent::PaletteChange) {
        ApplyColors();
    }
}

bool CPropertyGrid::RowsAlike(const std::vector<std::unique_ptr<CGridProperty>>& groups) const
{
    // Every row has the height the tree's font gives a line (the delegate's size hint),
    // unless the bold face of the groups and the changed values stands taller, or a value
    // has several lines (an object's text): the tree then measures each row whenever its
    // text is set, as on every new page, rather than the first alone.
    QFont bold = m_pTree->font();
    bold.setBold(true);
    if (QFontMetrics(bold).height() != QFontMetrics(m_pTree->font()).height())
        return false;
    for (const auto& group : groups) {
        for (int i = 0; i < group->GetSubItemsCount(); ++i) {
            if (group->GetSubItem(i)->FormatValue().contains(QLatin1Char('\n')))
                return false;
        }
    }
    return true;
}

void CPropertyGrid::SetRowsAlike(bool bAlike)
{
    if (m_pTree->uniformRowHeights() == bAlike)
        return;
    m_pTree->setUniformRowHeights(bAlike);
    // The heights the tree measured (or did not) the other way are measured again.
    m_pTree->doItemsLayout();
}

void CPropertyGrid::RebuildItems()
{
    m_pTree->clear();
    for (auto& group : m_groups)
        ForgetItems(group.get());
    if (m_bAlphabetic) {
        std::vector<CGridProperty*> rows;
        for (auto& group : m_groups)
            for (int i = 0; i < group->GetSubItemsCount(); ++i)
                rows.push_back(group->GetSubItem(i));
        std::stable_sort(rows.begin(), rows.end(),
                         [](const CGridProperty* a, const CGridProperty* b) { return a->GetName() < b->GetName(); });
        for (CGridProperty* row : rows)
            m_pTree->addTopLevelItem(MakeItem(row));
    } else {
        // The items are made whole and go into the tree together: the tree lays out once.
        QList<QTreeWidgetItem*> items;
        for (auto& group : m_groups) {
            QTreeWidgetItem* item = MakeItem(group.get());
            QList<QTreeWidgetItem*> rows;
            for (int i = 0; i < group->GetSubItemsCount(); ++i)
                rows << MakeItem(group->GetSubItem(i));
            item->addChildren(rows);
            items << item;
        }
        m_pTree->addTopLevelItems(items);
        for (QTreeWidgetItem* item : items)
            item->setExpanded(true);
    }
    // The hidden rows first: a group spanning its row lays out what is pending, once.
    for (auto& group : m_groups)
        for (int i = 0; i < group->GetSubItemsCount(); ++i)
            RowVisibilityChanged(group->GetSubItem(i));
    for (auto& group : m_groups)
        if (group->Item())
            group->Item()->setFirstColumnSpanned(true);
}

void CPropertyGrid::ForgetItems(CGridProperty* pRow)
{
    pRow->m_pItem = nullptr;
    for (int i = 0; i < pRow->GetSubItemsCount(); ++i)
        ForgetItems(pRow->GetSubItem(i));
}

QTreeWidgetItem* CPropertyGrid::MakeItem(CGridProperty* pRow)
{
    auto* item = new RowItem(pRow);
    item->setText(0, pRow->GetName());
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (pRow->IsEditable())
        flags |= Qt::ItemIsEditable;
    item->setFlags(flags);
    pRow->m_pItem = item;
    ApplyRowLook(pRow);
    return item;
}

void CPropertyGrid::ApplyRowLook(CGridProperty* pRow)
{
    QTreeWidgetItem* item = pRow ? pRow->Item() : nullptr;
    if (!item)
        return;
    const QString value = pRow->FormatValue();
    // A value edited to several lines makes its row taller.
    if (value.contains(QLatin1Char('\n')))
        SetRowsAlike(false);
    item->setText(1, value);
    QFont font = m_pTree->font();
    if (pRow->GetKind() == CGridProperty::GROUP) {
        font.setBold(true);
        for (int column = 0; column < 2; ++column) {
            item->setBackground(column, DrawnColor(COLOR_GROUP_BACKGROUND));
            item->setForeground(column, DrawnColor(COLOR_GROUP_TEXT));
        }
    } else {
        font.setBold(m_bMarkModified && pRow->IsModified());
        for (int column = 0; column < 2; ++column)
            item->setForeground(column, DrawnColor(COLOR_TEXT));
    }
    item->setFont(0, font);
    item->setFont(1, font);
}


void CPropertyGrid::ShowDescription(CGridProperty* pRow)
{
    m_pDescription->setText(DescriptionHtml(pRow));
}
