// A gallery of the ribbon: a set of picture items, each with its tooltip. Shown either as a
// large button that opens the items as a palette, or in line in its panel as a strip of
// items with buttons to scroll it and to open the whole palette. Pressing an item selects
// it and fires the gallery's command.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

class CMyRibbonBar;
class CRibbonButton;
class CRibbonGalleryPalette;
class QToolButton;

class CRibbonGallery : public QWidget {
    Q_OBJECT
public:
    enum Mode { ButtonMode, InlineMode };

    CRibbonGallery(CMyRibbonBar* pRibbon, int nID, const QString& strLabel, QSize itemSize,
                   int nItems, Mode mode, QWidget* pParent = nullptr);
    ~CRibbonGallery() override;

    int GetID() const { return m_nID; }
    Mode GetMode() const { return m_mode; }
    int GetCount() const { return static_cast<int>(m_tips.size()); }
    QSize GetItemSize() const { return m_itemSize; }

    // The item chosen last, -1 when none.
    int GetSelectedItem() const { return m_nSelected; }
    void SelectItem(int nIndex);

    void SetItemToolTip(int nIndex, const QString& strTip);
    QString GetItemToolTip(int nIndex) const;

    // Items per row of the palette.
    void SetIconsInRow(int n) { m_nIconsInRow = n > 0 ? n : 1; }
    int GetIconsInRow() const { return m_nIconsInRow; }
    // A gallery that is no default command opens its palette when its button is pressed
    // (a default-command gallery would fire its command with the selected item).
    void SetButtonMode(bool bDefaultCommand) { m_bDefaultCommand = bDefaultCommand; }
    bool IsDefaultCommand() const { return m_bDefaultCommand; }
    void EnableMenuResize(bool bEnable, bool bVertOnly);
    bool IsMenuResizable() const { return m_bResizable; }
    bool IsMenuResizeVertOnly() const { return m_bResizeVertOnly; }

    // Paints the items anew (after their pictures or tooltips changed).
    void RedrawIcons();

    // The large button of a button-mode gallery, the strip's items of an inline one.
    CRibbonButton* GetButton() const { return m_pButton; }
    const std::vector<CRibbonButton*>& GetStripItems() const { return m_stripItems; }
    void ScrollStrip(int nRows);
    int GetFirstVisibleItem() const { return m_nFirst; }

    // The palette (made on first use) and its opening.
    CRibbonGalleryPalette* GetPalette();
    void ShowPalette();

    // The picture of item nIndex, painted when its button is first shown.
    QIcon ItemIcon(int nIndex) const;
    // Makes an item button for the strip or the palette.
    CRibbonButton* MakeItemButton(int nIndex, QWidget* pParent);

signals:
    // An item was pressed; the gallery's command follows from the ribbon.
    void itemClicked(int nIndex);

private:
    void FillStrip();

    CMyRibbonBar* m_pRibbon;
    int m_nID;
    QString m_strLabel;
    QSize m_itemSize;
    Mode m_mode;
    QStringList m_tips;
    int m_nSelected = -1;
    int m_nIconsInRow = 1;
    bool m_bDefaultCommand = true;
    bool m_bResizable = false;
    bool m_bResizeVertOnly = false;
    int m_nFirst = 0;
    int m_nVisible = 4;
    CRibbonButton* m_pButton = nullptr;
    std::vector<CRibbonButton*> m_stripItems;
    QToolButton* m_pUp = nullptr;
    QToolButton* m_pDown = nullptr;
    QToolButton* m_pMore = nullptr;
    CRibbonGalleryPalette* m_pPalette = nullptr;
};
