// What every document keeps besides its data: the path of the file, its title and the
// modified flag.
#pragma once

#include <QString>

class CDocumentBase {
public:
    virtual ~CDocumentBase() = default;

    const QString& GetPathName() const { return m_strPathName; }
    void SetPathName(const QString& path) { m_strPathName = path; }
    const QString& GetTitle() const { return m_strTitle; }
    void SetTitle(const QString& title) { m_strTitle = title; }
    bool IsModified() const { return m_bModified; }
    void SetModifiedFlag(bool modified = true) { m_bModified = modified; }

private:
    QString m_strPathName;
    QString m_strTitle;
    bool m_bModified = false;
};
