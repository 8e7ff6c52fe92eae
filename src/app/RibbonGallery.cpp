/*
 * Runs a set of picture items either behind one large button that opens a palette or as a
 * scrolling strip in the panel. The strip and the palette both take their buttons from
 * MakeItemButton, whose click handler selects the item, closes the palette and emits itemClicked.
 * The length of the tooltip list is the item count, against which indexes are checked. FillStrip
 * writes the page starting at m_nFirst into the fixed strip buttons after scrolling or redrawing.
 */
#include "app/RibbonGallery.h"

#include "app/RibbonBar.h"
#include "app/RibbonButton.h"
#include "app/DeferredIconEngine.h"
#include "app/RibbonGalleryPalette.h"
#include "app/RibbonIcons.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

CRibbonGallery::CRibbonGallery(CMyRibbonBar* pRibbon, int nID, const QString& strLabel,
                               QSize itemSize, int nItems, Mode mode, QWidget* pParent)
    : QWidget(pParent), m_pRibbon(pRibbon), m_nID(nID), m_strLabel(strLabel), m_itemSize(itemSize),
      m_mode(mode)
{
    setObjectName(QStringLiteral("RibbonGallery"));
    m_tips.resize(std::max(nItems, 0));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);

    // Button mode returns early, so the strip stays empty and m_pUp null, which FillStrip tests
    // for.
    if (mode == ButtonMode) {
        m_pButton = new CRibbonButton(pRibbon, nID, strLabel, CRibbonButton::Large, this);
        m_pButton->setCheckable(false);
        m_pButton->setText(CRibbonButton::LargeLabelText(strLabel, true));
        layout->addWidget(m_pButton);
        connect(m_pButton, &QToolButton::clicked, this, [this] {
            if (m_bDefaultCommand)
                emit itemClicked(m_nSelected);
            else
                ShowPalette();
        });
        return;
    }

    // In line: a strip of items, and beside it the scroll and palette buttons.
    auto* strip = new QWidget(this);
    strip->setObjectName(QStringLiteral("RibbonGalleryStrip"));
    auto* stripLayout = new QHBoxLayout(strip);
    stripLayout->setContentsMargins(2, 2, 2, 2);
    stripLayout->setSpacing(2);
    for (int i = 0; i < m_nVisible; ++i) {
        CRibbonButton* item = MakeItemButton(i, strip);
        stripLayout->addWidget(item);
        m_stripItems.push_back(item);
    }
    layout->addWidget(strip);

    auto* side = new QVBoxLayout;
    side->setContentsMargins(0, 0, 0, 0);
    side->setSpacing(0);
    auto makeSideButton = [this](const QString& text, const QString& name) {
        auto* b = new QToolButton(this);
        b->setObjectName(name);
        b->setText(text);
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setFixedSize(16, 20);
        return b;
    };
    m_pUp = makeSideButton(QStringLiteral("▴"), QStringLiteral("RibbonGalleryUp"));
    m_pDown = makeSideButton(QStringLiteral("▾"), QStringLiteral("RibbonGalleryDown"));
    m_pMore = makeSideButton(QStringLiteral("☰"), QStringLiteral("RibbonGalleryMore"));
    m_pMore->setToolTip(strLabel);
    side->addWidget(m_pUp);
    side->addWidget(m_pDown);
    side->addWidget(m_pMore);
    side->addStretch();
    layout->addLayout(side);
    connect(m_pUp, &QToolButton::clicked, this, [this] { ScrollStrip(-1); });
    connect(m_pDown, &QToolButton::clicked, this, [this] { ScrollStrip(1); });
    connect(m_pMore, &QToolButton::clicked, this, &CRibbonGallery::ShowPalette);
    // Runs last because it also enables or disables the scroll buttons made just above.
    FillStrip();
}

CRibbonGallery::~CRibbonGallery()
{
    delete m_pPalette; // a top-level popup, not a child
}

void CRibbonGallery::SelectItem(int nIndex)
{
    // An index out of range clears the selection to -1; no signal is sent from here.
    m_nSelected = (nIndex >= 0 && nIndex < GetCount()) ? nIndex : -1;
}

void CRibbonGallery::SetItemToolTip(int nIndex, const QString& strTip)
{
    if (nIndex < 0 || nIndex >= GetCount())
        return;
    m_tips[nIndex] = strTip;
}

QString CRibbonGallery::GetItemToolTip(int nIndex) const
{
    return (nIndex >= 0 && nIndex < GetCount()) ? m_tips[nIndex] : QString();
}

void CRibbonGallery::EnableMenuResize(bool bEnable, bool bVertOnly)
{
    m_bResizable = bEnable;
    // Vertical-only has a meaning just while resizing is on, so turning resizing off clears it.
    m_bResizeVertOnly = bEnable && bVertOnly;
}

void CRibbonGallery::RedrawIcons()
{
    FillStrip();
    if (m_pPalette)
        m_pPalette->Rebuild();
}

void CRibbonGallery::ScrollStrip(int nRows)
{
    if (m_mode != InlineMode)
        return;
    // The first item of the last page: 18 items at 4 per page give (17 / 4) * 4 = 16, so that page
    // shows two items and two empty places. No items gives 0.
    const int maxFirst = std::max(0, ((GetCount() - 1) / m_nVisible) * m_nVisible);
    m_nFirst = std::clamp(m_nFirst + nRows * m_nVisible, 0, maxFirst);
    FillStrip();
}

CRibbonGalleryPalette* CRibbonGallery::GetPalette()
{
    if (!m_pPalette)
        m_pPalette = new CRibbonGalleryPalette(this);
    return m_pPalette;
}

void CRibbonGallery::ShowPalette()
{
    CRibbonGalleryPalette* palette = GetPalette();
    // Rebuilding before each opening picks up the present tips and row width and undoes a size
    // left by the grip or by an earlier Popup.
    palette->Rebuild();
    const QRect anchor(mapToGlobal(QPoint(0, 0)), size());
    palette->Popup(anchor);
}

QIcon CRibbonGallery::ItemIcon(int nIndex) const
{
    // The lambda copies the ID, index and size, so the icon holds no pointer to the gallery.
    return QIcon(new CDeferredIconEngine([nID = m_nID, nIndex, size = m_itemSize] {
        return GalleryItemPixmap(nID, nIndex, size);
    }));
}

CRibbonButton* CRibbonGallery::MakeItemButton(int nIndex, QWidget* pParent)
{
    auto* item = new CRibbonButton(m_pRibbon, m_nID, QString(), CRibbonButton::GalleryItem, pParent);
    item->setIconSize(m_itemSize);
    item->setFixedSize(m_itemSize + QSize(6, 6));
    item->SetItemIndex(nIndex);
    if (nIndex >= 0 && nIndex < GetCount()) {
        item->setIcon(ItemIcon(nIndex));
        item->setToolTip(m_tips[nIndex]);
    }
    // The index is read at the click, since FillStrip gives the strip buttons new indexes as they
    // scroll.
    connect(item, &QToolButton::clicked, this, [this, item] {
        const int index = item->GetItemIndex();
        if (index < 0 || index >= GetCount())
            return;
        SelectItem(index);
        // The selection is set and the palette hidden before the signal, so receivers see the new
        // selection with the popup closed.
        if (m_pPalette && m_pPalette->isVisible())
            m_pPalette->hide();
        emit itemClicked(index);
    });
    return item;
}

void CRibbonGallery::FillStrip()
{
    for (size_t k = 0; k < m_stripItems.size(); ++k) {
        CRibbonButton* item = m_stripItems[k];
        const int index = m_nFirst + static_cast<int>(k);
        // Places past the last item get -1, which the click handler ignores, and are emptied and
        // disabled.
        item->SetItemIndex(index < GetCount() ? index : -1);
        if (index < GetCount()) {
            item->setIcon(ItemIcon(index));
            item->setToolTip(m_tips[index]);
            item->setEnabled(true);
        } else {
            item->setIcon(QIcon());
            item->setToolTip(QString());
            item->setEnabled(false);
        }
    }
    // m_pUp and m_pDown are made together, so one test covers both.
    if (m_pUp) {
        m_pUp->setEnabled(m_nFirst > 0);
        m_pDown->setEnabled(m_nFirst + m_nVisible < GetCount());
    }
}
