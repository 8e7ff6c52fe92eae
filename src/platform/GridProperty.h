// One row of the property grid (or one group of rows): its name, description and value,
// the options of a list row, the spin range of a number row, and how it is edited. Rows
// carry no data value besides what they show: the grid's owner tells them apart by the
// name of their group and their own name.
//
// Kinds: a group (holds rows), a number (any typed integer; the arrows step inside the
// spin range), a switch (shown with the grid's two labels), a colour (COLORREF, with the
// "その他..." dialog and, when the row has a none-text, an automatic button standing for
// -1), a list (a text chosen from the options), a text (shown; typed only when editing is
// allowed) and a font.
#pragma once

#include "platform/WinTypes.h"

#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

class CPropertyGrid;
class QPainter;
class QPixmap;

// Properties of an editor widget: the user chose a value in it (a list entry, a colour),
// or confirmed it with Enter.
inline constexpr const char* GRID_COMMITTED = "gridCommitted";
inline constexpr const char* GRID_CONFIRMED = "gridConfirmed";
class QTreeWidgetItem;
class QWidget;

class CGridProperty {
public:
    enum Kind { GROUP, NUMBER, SWITCH, COLOR, LIST, TEXT, FONT };

    CGridProperty(Kind kind, const QString& strName, const QVariant& value = {}, const QString& strDescription = {});
    virtual ~CGridProperty();
    CGridProperty(const CGridProperty&) = delete;
    CGridProperty& operator=(const CGridProperty&) = delete;

    static std::unique_ptr<CGridProperty> MakeGroup(const QString& strName);
    static std::unique_ptr<CGridProperty> MakeNumber(const QString& strName, int nValue, int nMin, int nMax,
                                                     const QString& strDescription);
    static std::unique_ptr<CGridProperty> MakeSwitch(const QString& strName, bool bValue, const QString& strDescription);
    // strNoneText empty: the colour cannot be none, and the row has no automatic button.
    static std::unique_ptr<CGridProperty> MakeColor(const QString& strName, COLORREF cr, const QString& strNoneText,
                                                    const QString& strDescription);
    static std::unique_ptr<CGridProperty> MakeList(const QString& strName, const QString& strValue,
                                                   const QString& strDescription);
    static std::unique_ptr<CGridProperty> MakeFont(const QString& strName, const QFont& font,
                                                   const QString& strDescription);

    Kind GetKind() const { return m_kind; }
    const QString& GetName() const { return m_strName; }
    const QString& GetDescription() const { return m_strDescription; }
    void SetDescription(const QString& strDescription) { m_strDescription = strDescription; }

    // Rows of a group, in order; the group owns them.
    CGridProperty* AddSubItem(std::unique_ptr<CGridProperty> pRow);
    int GetSubItemsCount() const { return static_cast<int>(m_subItems.size()); }
    CGridProperty* GetSubItem(int i) const;
    CGridProperty* GetParent() const { return m_pParent; }
    CPropertyGrid* GetOwnerList() const { return m_pGrid; }

    // The value shown; the value the row was built with (rows whose value differs are
    // drawn bold while the grid marks modified rows).
    const QVariant& GetValue() const { return m_value; }
    void SetValue(const QVariant& value);
    const QVariant& GetOriginalValue() const { return m_original; }
    void SetOriginalValue(const QVariant& value);
    void ResetOriginalValue() { SetValue(m_original); }
    bool IsModified() const { return m_value != m_original; }

    // Options of a list row; a text already present is not added again (FALSE).
    bool AddOption(const QString& strOption);
    int GetOptionCount() const { return static_cast<int>(m_options.size()); }
    QString GetOption(int i) const;
    const QStringList& Options() const { return m_options; }

    void AllowEdit(bool bAllow = true) { m_bAllowEdit = bAllow; }
    bool IsAllowEdit() const { return m_bAllowEdit; }
    void EnableSpinControl(bool bEnable, int nMin, int nMax);
    bool HasSpin() const { return m_bSpin; }
    int SpinMin() const { return m_nMin; }
    int SpinMax() const { return m_nMax; }
    const QString& NoneText() const { return m_strNoneText; }

    void Show(bool bShow = true);
    bool IsVisible() const { return m_bVisible; }

    // How the row is edited and drawn; the grid's one delegate asks these.
    virtual QWidget* CreateEditor(QWidget* pParent);
    // The swatch a colour row's editor shows its value with; none is crossed out.
    static QPixmap ColorSwatch(COLORREF cr);
    virtual void SetEditorData(QWidget* pEditor) const;
    // Takes the editor's value into the row; FALSE when there is nothing to commit.
    virtual bool ReadEditorData(QWidget* pEditor);
    virtual QString FormatValue() const;
    virtual void OnDrawValue(QPainter* pDC, const QRect& rect) const;
    virtual bool HasButton() const { return false; }
    // The button at the right end of the value cell.
    virtual QRect AdjustButtonRect(const QRect& valueRect) const;
    virtual void OnDrawButton(QPainter* pDC, const QRect& rect) const;
    virtual void OnClickButton(QPoint point);

    bool IsEditable() const;
    QTreeWidgetItem* Item() const { return m_pItem; }

protected:
    // Ends an edit started by the grid: the value the editor holds is committed.
    void CommitEditor(QWidget* pEditor) const;

private:
    friend class CPropertyGrid;
    void Attach(CPropertyGrid* pGrid);

    Kind m_kind;
    QString m_strName;
    QString m_strDescription;
    QVariant m_value;
    QVariant m_original;
    QStringList m_options;
    QString m_strNoneText;
    bool m_bAllowEdit = true;
    bool m_bSpin = false;
    int m_nMin = 0;
    int m_nMax = 0;
    bool m_bVisible = true;
    CGridProperty* m_pParent = nullptr;
    CPropertyGrid* m_pGrid = nullptr;
    QTreeWidgetItem* m_pItem = nullptr;
    std::vector<std::unique_ptr<CGridProperty>> m_subItems;
};
