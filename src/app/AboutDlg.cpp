/*
 * Builds the about box in code: an icon beside a column with product, notice, thanks and a
 * read-only history, and a confirm button below. The constructor fills the history by calling
 * VersionHistory, which needs no dialog and can be used alone. Its lines come from the
 * application's string table, while the other texts are literals here.
 */
#include "app/AboutDlg.h"

#include "app/AppIcons.h"
#include "platform/StringTable.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

CAboutDlg::CAboutDlg(QWidget* pParent) : QDialog(pParent)
{
    setWindowTitle(QStringLiteral("バージョン情報"));

    auto* icon = new QLabel(this);
    icon->setPixmap(AppIcon().pixmap(64, 64));
    icon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto* product = new QLabel(QStringLiteral("<b style='font-size:14pt'>Tessaline</b>　ロゴエディタ"), this);
    auto* notice = new QLabel(QStringLiteral("Copyright © Varnhold. All rights reserved."), this);
    auto* thanks = new QLabel(QStringLiteral("このソフトウェアは Qt、FreeType、HarfBuzz、fontconfig、libgcab、giflib を使用しています。\n"
                                             "各ライブラリの開発者の皆様に感謝いたします。"),
                              this);
    thanks->setWordWrap(true);

    // Kept as a member because HistoryEdit hands it out; the dialog, as its parent, deletes it.
    m_pHistory = new QPlainTextEdit(this);
    m_pHistory->setReadOnly(true);
    m_pHistory->setPlainText(VersionHistory());
    m_pHistory->setMinimumSize(440, 130);

    auto* ok = new QPushButton(QStringLiteral("確認(&Y)"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    // Made without a parent; addLayout below gives it to its enclosing layout.
    auto* text = new QVBoxLayout;
    text->addWidget(product);
    text->addWidget(notice);
    text->addSpacing(6);
    text->addWidget(thanks);
    text->addSpacing(8);
    text->addWidget(new QLabel(QStringLiteral("バージョン情報"), this));
    text->addWidget(m_pHistory);

    auto* top = new QHBoxLayout;
    top->setSpacing(16);
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addLayout(text, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 18, 18, 14);
    layout->addLayout(top);
    layout->addLayout(buttons);
}

QString CAboutDlg::VersionHistory()
{
    QString history;
    // Counts down so that the highest id comes first; an id without a string is skipped and leaves
    // no empty line.
    for (int id = 30206; id >= 30200; --id) {
        if (const char* line = LoadAppString(id))
            history += QString::fromUtf8(line) + QLatin1Char('\n');
    }
    return history;
}
