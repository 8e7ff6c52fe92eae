// The drop-down palette of a ribbon gallery: every item in rows of the gallery's width,
// scrolled when the rows do not fit; optionally resizable by a grip at its foot.
#pragma once

#include <QFrame>

#include <vector>

class CRibbonButton;
class CRibbonGallery;
class QScrollArea;

class CRibbonGalleryPalette : public QFrame {
    Q_OBJECT
public:
    explicit CRibbonGalleryPalette(CRibbonGallery* pGallery);

    // Lays the items out again (after the gallery's row width or pictures changed).
    void Rebuild();
    const std::vector<CRibbonButton*>& GetItems() const { return m_items; }
    // Opens the palette below (or, without room, above) the given global rectangle.
    void Popup(const QRect& rcAnchor);

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    CRibbonGallery* m_pGallery;
    QScrollArea* m_pScroll = nullptr;
    QWidget* m_pGrid = nullptr;
    QWidget* m_pGrip = nullptr;
    std::vector<CRibbonButton*> m_items;
    int m_nGripStartY = 0;
    int m_nGripStartHeight = 0;
};
