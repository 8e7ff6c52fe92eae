/*
 * Builds the drop-down for a list property and draws its current value, both with a picture beside
 * the text. Options and pictures are parallel lists joined by position, so each picture number has
 * to be recorded in the order of the options. CreateEditor fills a combo box from both lists, a
 * choice by the user commits the edit, and ReadEditorData then keeps the chosen index for
 * GetSelectedIndex.
 */
#include "properties/ComboBoxExProp.h"

#include "platform/ImageList.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QPainter>

namespace {

constexpr int LIST_HEIGHT = 400; // the drop-down opens at most this high

} // namespace

CComboBoxExProp::CComboBoxExProp(const QString& strName, const QString& strValue, const QString& strDescription,
                                 const CImageList* pImages)
    : CGridProperty(LIST, strName, strValue, strDescription), m_pImages(pImages)
{
    AllowEdit(false);
}

CComboBoxExProp::~CComboBoxExProp() = default;

// Appends by position only: if option 0 gets no call and option 1 does, the number lands at index
// 0 and the picture shows beside option 0.
void CComboBoxExProp::SetOptionImage(int nImage)
{
    m_optionImages.push_back(nImage);
    m_optionIndents.push_back(0);
}

QComboBox* CComboBoxExProp::CreateCombo(QWidget* pParent, QRect rect)
{
    rect.setBottom(rect.top() + LIST_HEIGHT);
    auto* combo = new (std::nothrow) QComboBox(pParent);
    if (!combo)
        return nullptr;
    combo->setObjectName(QStringLiteral("ComboBoxEx"));
    combo->setEditable(false);
    combo->setFrame(false);
    if (m_pImages)
        combo->setIconSize(m_pImages->GetSize());
    // The taller of text and picture sets the row, plus 4 pixels. With 16-pixel text and 20-pixel
    // pictures a row is 24, and the 401 rows of pixels in rect give 401 / 24 = 16 entries.
    const int rowHeight = std::max(combo->fontMetrics().height(), m_pImages ? m_pImages->GetSize().height() : 0) + 4;
    combo->setMaxVisibleItems(std::max(1, rect.height() / rowHeight));
    // A list under the box with that many entries, not one covering the screen.
    combo->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    return combo;
}

QWidget* CComboBoxExProp::CreateEditor(QWidget* pParent)
{
    QComboBox* combo = CreateCombo(pParent, QRect(0, 0, 0, 0));
    if (!combo)
        return nullptr;
    // Entry i is option i, with the picture recorded for it.
    for (int i = 0; i < GetOptionCount(); ++i) {
        // Options beyond the recorded pictures get number -1.
        const int nImage = i < static_cast<int>(m_optionImages.size()) ? m_optionImages[static_cast<size_t>(i)] : -1;
        const QPixmap picture = m_pImages ? m_pImages->Picture(nImage) : QPixmap();
        combo->insertItem(i, QIcon(picture), GetOption(i));
    }
    // activated comes only from a choice by the user, so filling the list above commits nothing.
    QObject::connect(combo, &QComboBox::activated, combo, [this, combo] { CommitEditor(combo); });
    return combo;
}

bool CComboBoxExProp::ReadEditorData(QWidget* pEditor)
{
    const auto* combo = qobject_cast<QComboBox*>(pEditor);
    const int nIndex = combo ? combo->currentIndex() : -1;
    if (!CGridProperty::ReadEditorData(pEditor))
        return false;
    // Stored only once the base class has taken the value; a refused edit keeps the earlier index.
    m_nSelected = nIndex;
    return true;
}

void CComboBoxExProp::OnDrawValue(QPainter* pDC, const QRect& rect) const
{
    // A value that is not among the options gives -1 and is drawn as text alone.
    const int nOption = static_cast<int>(Options().indexOf(GetValue().toString()));
    QRect text = rect;
    if (m_pImages && nOption >= 0 && nOption < static_cast<int>(m_optionImages.size())) {
        const QPixmap picture = m_pImages->Picture(m_optionImages[static_cast<size_t>(nOption)]);
        if (!picture.isNull()) {
            const QSize size = picture.size().boundedTo(QSize(rect.height(), rect.height()));
            pDC->drawPixmap(QRect(QPoint(rect.left() + 3, rect.center().y() - size.height() / 2), size), picture);
            // A picture 16 wide moves the text 3 + 16 + 2 = 21 pixels to the right.
            text.setLeft(rect.left() + 3 + size.width() + 2);
        }
    }
    CGridProperty::OnDrawValue(pDC, text);
}
