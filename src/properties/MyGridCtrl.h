// The pane's property grid: every committed edit of a row is applied here. The row is
// known by the name of its group and its own name; the edit takes one undo snapshot,
// writes the shown object (or the view's settings), copies the value to the rest of the
// selection through the view, recomputes what depends on it and redraws.
#pragma once

#include "platform/PropertyGrid.h"

#include <QByteArray>
#include <QVariant>

#include <functional>

class CPropertiesWnd;

class CMyGridCtrl : public CPropertyGrid {
    Q_OBJECT
public:
    explicit CMyGridCtrl(CPropertiesWnd* pPane);

protected:
    void OnPropertyChanged(CGridProperty* pRow) const override;

private:
    // The row's own code on the shown object (or the view's settings), with its follow-ups.
    void ApplyEdit(CGridProperty& row) const;
    // The follow-ups of an edit that changed the shown object.
    // fnRenderFailed runs when a decorated text cannot be rendered again.
    void FollowUp(int nObject, bool bOutline, const std::function<void()>& fnRenderFailed = {}) const;

    CPropertiesWnd* m_pPane;
};

// A list row's value as the Shift-JIS text the option tables compare.
QByteArray VariantToText(const QVariant& value);
