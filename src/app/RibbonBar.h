// The ribbon of the main frame: the application button with the file commands, the
// categories with their panels, buttons, galleries and sliders, and the context category
// "色". Every element carries its command identifier; the ribbon reports commands through
// commandTriggered and asks the frame for their enabled and check states.
//
// Beyond showing its elements it finds the three galleries and the four colour sliders
// that the frame's commands read, gives the gallery items their tooltips, and lets the
// user drag an insert button or a decoration-frame item onto the canvas.
#pragma once

#include "platform/WinTypes.h"

#include <QElapsedTimer>
#include <QPoint>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

class CRibbonButton;
class CRibbonCategory;
class CRibbonGallery;
class CRibbonPanel;
class CRibbonSlider;
class CRibbonTab;
struct RibbonColours;
class QAction;
class QDrag;
class QFrame;
class QMenu;
class QMimeData;
class QMouseEvent;
class QStackedWidget;
class QTimer;
class QToolButton;
class QVBoxLayout;

struct RibbonCommandState {
    bool bEnabled = true;
    bool bChecked = false;
};

class CMyRibbonBar : public QWidget {
    Q_OBJECT
public:
    explicit CMyRibbonBar(QWidget* pParent = nullptr);
    ~CMyRibbonBar() override;

    // Finds the galleries and sliders the frame's commands read and prepares the
    // galleries; message 30010 and FALSE when a gallery is missing.
    BOOL FindElements();

    CRibbonSlider* m_pSliderR = nullptr;
    CRibbonSlider* m_pSliderG = nullptr;
    CRibbonSlider* m_pSliderB = nullptr;
    CRibbonSlider* m_pSliderBright = nullptr;
    CRibbonGallery* m_pGallery3DText = nullptr;
    CRibbonGallery* m_pGalleryFlare = nullptr;
    CRibbonGallery* m_pGalleryDecoFrame = nullptr;

    // Categories, in order (the application button is not one of them).
    int GetCategoryCount() const { return static_cast<int>(m_categories.size()); }
    CRibbonCategory* GetCategory(int nIndex) const;
    CRibbonCategory* FindCategory(const QString& strName) const;
    CRibbonCategory* GetActiveCategory() const { return m_pActive; }
    bool SetActiveCategory(CRibbonCategory* pCategory);
    CRibbonTab* GetTab(const CRibbonCategory* pCategory) const;

    // Context categories are hidden until shown by their identifier.
    void ShowContextCategories(int nContextID, bool bShow = true);
    void HideAllContextCategories();
    bool IsContextCategoryVisible(int nContextID) const;

    // Minimised, only the tabs stay; a tab then opens its category as a popup.
    bool IsMinimized() const { return m_bMinimized; }
    void SetMinimized(bool bMinimized);
    void ToggleMinimizeState() { SetMinimized(!m_bMinimized); }

    // The elements of a command.
    CRibbonButton* FindButton(int nID) const;
    std::vector<CRibbonButton*> FindButtons(int nID) const;
    QAction* FindAction(int nID) const;
    QToolButton* GetApplicationButton() const { return m_pAppButton; }
    QMenu* GetApplicationMenu() const { return m_pAppMenu; }
    // Fills the application menu's list of recent documents.
    void SetRecentFiles(const QStringList& files);
    // Colours the ribbon in a visual style's palette; the panels then fit their labels
    // anew, as the style's buttons may be of another size.
    void SetColours(const RibbonColours& colours);

    // The frame's update query: enabled state and check mark of a command.
    void SetCommandStateQuery(std::function<RibbonCommandState(int)> fnQuery);
    // Applies the query to every element now (the ribbon also does it when idle).
    void UpdateCommandUI();
    // Makes the pictures the buttons shown now take when they are enabled or disabled,
    // out of sight: the first selection, which enables many of them, finds them made.
    // The second makes them a slice at a time, from button nNext on, and moves nNext past
    // the buttons done: TRUE while buttons are left.
    void PrepareButtonPictures();
    bool PrepareButtonPictures(int& nNext);

    // Fires a command as its element would.
    void TriggerCommand(int nID);

    // Dragging an insert button: the private MIME type carries the tool number as text.
    static const char* const INSERT_TOOL_MIME;
    static QMimeData* MakeInsertToolMimeData(int nTool);
    // The tool number of a drag's data, -1 when it carries none.
    static int ReadInsertToolMimeData(const QMimeData* pData);
    // A press becomes a drag once the pointer has moved the platform's drag distance.
    static bool IsPastDragDistance(const QPoint& ptPress, const QPoint& ptNow);
    // The tool a drag from an element inserts, by the active category's name; -1 none.
    static int DragToolFor(const QString& strCategory, int nID, bool bGalleryItem,
                           const QString& strToolTip);
    int GetDragTool(const CRibbonButton* pButton) const;
    // Runs the drag of an insert button and, when it did not end on the canvas, lets a
    // release over the starting element count as its click.
    void BeginInsertDrag(CRibbonButton* pSource, int nTool);
    void FinishInsertDrag(CRibbonButton* pSource, int nTool, const QPoint& ptGlobal);
    // Called when a drag ends: TRUE when it inserted the object (dropped on the canvas).
    void SetDropInsertHandler(std::function<bool(int nTool, const QPoint& ptGlobal)> fnHandler);

signals:
    void commandTriggered(int nID);

protected:
    // Runs the drag loop; tests replace it.
    virtual Qt::DropAction ExecDrag(QDrag* pDrag);
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;
    void hideEvent(QHideEvent* pEvent) override;

private:
    void BuildApplicationButton(QWidget* pTabRow);
    void BuildCategories();
    void BuildTabRowButtons(QWidget* pTabRow);
    CRibbonCategory* AddCategory(const QString& strName, int nContextID = 0);
    CRibbonButton* AddLarge(CRibbonPanel* pPanel, int nID, const QString& strLabel = {});
    CRibbonButton* AddSmall(CRibbonPanel* pPanel, int nID, const QString& strLabel = {});
    CRibbonButton* AddLargeMenu(CRibbonPanel* pPanel, int nID, const QString& strLabel, QMenu* pMenu,
                                bool bSplit);
    CRibbonGallery* AddGallery(CRibbonPanel* pPanel, int nID, const QString& strLabel, QSize itemSize,
                               int nItems, bool bInline);
    CRibbonSlider* AddSlider(CRibbonPanel* pPanel, int nID, const QString& strLabel);
    QMenu* MakeMenu(const std::vector<std::pair<int, QString>>& items);
    QAction* MakeAction(QMenu* pMenu, int nID, const QString& strLabel);
    void RegisterButton(CRibbonButton* pButton);
    void OnTabClicked(CRibbonTab* pTab);
    void OnTabDoubleClicked();
    // A press on the popup of a minimised ribbon: TRUE when it was the second click of a
    // double click on the tab that opened the popup, which then restored the ribbon.
    bool RestoreOnSecondClick(const QMouseEvent* pEvent);
    void ClosePopup();

    QVBoxLayout* m_pLayout = nullptr;
    QWidget* m_pTabRow = nullptr;
    QStackedWidget* m_pStack = nullptr;
    QFrame* m_pPopup = nullptr;
    QToolButton* m_pAppButton = nullptr;
    QMenu* m_pAppMenu = nullptr;
    QMenu* m_pRecentMenu = nullptr;
    QToolButton* m_pMinimizeButton = nullptr;
    std::vector<CRibbonCategory*> m_categories;
    std::vector<CRibbonTab*> m_tabs;
    std::vector<CRibbonButton*> m_buttons;
    std::vector<QAction*> m_actions;
    std::vector<CRibbonSlider*> m_sliders;
    std::vector<CRibbonGallery*> m_galleries;
    std::vector<int> m_visibleContexts;
    CRibbonCategory* m_pActive = nullptr;
    bool m_bMinimized = false;
    // The tab whose click opened the popup, and since when; and since when a second click
    // on it restored the ribbon, whose double-click event then has nothing more to do.
    CRibbonTab* m_pPopupTab = nullptr;
    QElapsedTimer m_popupOpened;
    QElapsedTimer m_restoredBySecondClick;
    QTimer* m_pIdleTimer = nullptr;
    std::function<RibbonCommandState(int)> m_fnQuery;
    std::function<bool(int, const QPoint&)> m_fnDropInsert;
};
