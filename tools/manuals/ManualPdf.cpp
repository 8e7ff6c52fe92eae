#include "ManualPdf.h"

#include "PdfTextMap.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFont>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextTable>
#include <QUrl>
#include <algorithm>
#include <vector>

namespace {

// Points at this resolution; the page in device pixels.
constexpr int DPI = 300;
constexpr double MM = DPI / 25.4;
const QSizeF PAGE(210 * MM, 297 * MM);
constexpr double MARGIN_SIDE = 22 * MM;
constexpr double MARGIN_TOP = 24 * MM;
constexpr double MARGIN_BOTTOM = 22 * MM;
const QSizeF BODY(PAGE.width() - 2 * MARGIN_SIDE, PAGE.height() - MARGIN_TOP - MARGIN_BOTTOM);
// The text-document layout measures pictures in pixels of a 96 dpi screen.
constexpr double TO_LAYOUT_PIXELS = 96.0 / DPI;

// The space added below every line of text, in device pixels (about half a line).
constexpr double LINE_GAP = 0.32 * 10.5 / 72 * DPI;

const QString FONT_FAMILY = QStringLiteral("IPAexGothic");
const QColor HEADING_COLOUR(0x1f, 0x3a, 0x68);

struct Heading {
    int level;
    QString text;
    double top; // in the laid-out column
    int page = 0; // 0-based page of the body
};

// What a page may not cut: a line of text, a picture, a table cell; and where a page
// must or should start.
struct Breaks {
    std::vector<std::pair<double, double>> pieces; // top, bottom
    std::vector<double> chapters;                  // a new page before each
    std::vector<double> headings;                  // not left alone at a page's foot
    double height = 0;
};

QFont BodyFont()
{
    QFont font(FONT_FAMILY);
    font.setPointSizeF(10.5);
    font.setStyleStrategy(QFont::PreferOutline);
    return font;
}

void PrepareDocument(QTextDocument& doc, QPdfWriter& writer)
{
    doc.documentLayout()->setPaintDevice(&writer);
    doc.setDefaultFont(BodyFont());
    doc.setDocumentMargin(0);
    // One long column; the pages are cut from it by PageStarts.
    doc.setTextWidth(BODY.width());
}

bool InTable(const QTextBlock& block) { return QTextCursor(block).currentTable() != nullptr; }

// Headings in the manual's colour; paragraphs with the wider line spacing Japanese text
// reads best with. (Chapters start on a new page by PageStarts.)
void StyleBlocks(QTextDocument& doc)
{
    QTextCursor cursor(&doc);
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        cursor.setPosition(block.position());
        QTextBlockFormat format = block.blockFormat();
        const int level = format.headingLevel();
        if (level > 0) {
            format.setTopMargin(level == 1 ? 0 : 14);
            format.setBottomMargin(6);
            cursor.setBlockFormat(format);
            cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            QTextCharFormat chars;
            chars.setForeground(HEADING_COLOUR);
            chars.setFontWeight(QFont::Bold);
            cursor.mergeCharFormat(chars);
        } else if (!InTable(block)) {
            format.setLineHeight(LINE_GAP, QTextBlockFormat::LineDistanceHeight);
            format.setBottomMargin(std::max(format.bottomMargin(), 4.0));
            cursor.setBlockFormat(format);
        }
    }
}

// Tables with room around the text of their cells and light grey rules.
void StyleTables(QTextDocument& doc)
{
    for (QTextFrame* frame : doc.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table)
            continue;
        QTextTableFormat format = table->format();
        format.setCellPadding(0.9 * MM);
        format.setCellSpacing(0);
        format.setBorder(0.25 * MM);
        format.setBorderBrush(QColor(0xb0, 0xb0, 0xb0));
        format.setBorderCollapse(true);
        format.setTopMargin(1.5 * MM);
        format.setBottomMargin(2.5 * MM);
        format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        table->setFormat(format);
        // The heading row shaded.
        for (int column = 0; column < table->columns(); ++column) {
            QTextTableCell cell = table->cellAt(0, column);
            QTextCharFormat shade = cell.format();
            shade.setBackground(QColor(0xe8, 0xee, 0xf6));
            cell.setFormat(shade);
        }
    }
}

// Puts each screenshot into the document and sizes it to fit the column: a window of
// 1200 pixels fills the width, smaller pictures keep about the size they have on screen.
QString PlacePictures(QTextDocument& doc, const ShotImages& shots)
{
    const double maxWidth = BODY.width() * TO_LAYOUT_PIXELS;
    const double maxHeight = BODY.height() * 0.55 * TO_LAYOUT_PIXELS;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid() || !fragment.charFormat().isImageFormat())
                continue;
            QTextImageFormat image = fragment.charFormat().toImageFormat();
            const QString name = image.name();
            const auto shot = shots.find(name.mid(5));
            if (!name.startsWith(QLatin1String("shot:")) || shot == shots.end())
                return QStringLiteral("no screenshot for picture \"%1\"").arg(name);
            doc.addResource(QTextDocument::ImageResource, QUrl(name), shot->second);
            const QSizeF size = shot->second.size();
            const double scale = std::min({0.62, maxWidth / size.width(), maxHeight / size.height()});
            image.setWidth(size.width() * scale);
            image.setHeight(size.height() * scale);
            QTextCursor cursor(&doc);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(image);
            QTextBlockFormat centred = block.blockFormat();
            centred.setAlignment(Qt::AlignHCenter);
            centred.setLineHeight(0, QTextBlockFormat::SingleHeight);
            cursor.setBlockFormat(centred);
        }
    }
    return QString();
}

Breaks CollectBreaks(QTextDocument& doc, std::vector<Heading>& headings)
{
    Breaks breaks;
    QAbstractTextDocumentLayout* layout = doc.documentLayout();
    breaks.height = layout->documentSize().height();
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const QRectF box = layout->blockBoundingRect(block);
        const int level = block.blockFormat().headingLevel();
        if (level >= 1 && level <= 2)
            headings.push_back({level, block.text(), box.top()});
        // Page cuts stand in the gap above a line (see below), for headings too.
        if (level > 0)
            breaks.headings.push_back(box.top() - LINE_GAP);
        if (level == 1 && box.top() > 0)
            breaks.chapters.push_back(box.top() - LINE_GAP);
        // A line is drawn a little above where its rectangle says: keep the gap above it
        // with it, so that no sliver of its letters shows at the foot of a page. A table
        // cell's text too.
        if (InTable(block) || !block.layout()) {
            breaks.pieces.emplace_back(box.top() - LINE_GAP, box.bottom());
            continue;
        }
        for (int i = 0; i < block.layout()->lineCount(); ++i) {
            const QRectF line = block.layout()->lineAt(i).rect().translated(box.topLeft());
            breaks.pieces.emplace_back(line.top() - LINE_GAP, line.bottom());
        }
    }
    return breaks;
}

// Where each page starts in the column: a page holds at most a page's height, starts a
// chapter on a new page, leaves no heading alone at its foot and cuts no line in two.
std::vector<double> PageStarts(const Breaks& breaks)
{
    const double height = BODY.height();
    std::vector<double> starts{0};
    for (double start = 0;;) {
        const double earliest = start + 1;
        double cut = start + height;
        const auto chapter = std::find_if(breaks.chapters.begin(), breaks.chapters.end(),
                                          [&](double top) { return top > earliest && top < cut; });
        if (chapter != breaks.chapters.end()) {
            starts.push_back(*chapter); // a new chapter: nothing else decides
            start = *chapter;
            continue;
        }
        if (cut >= breaks.height)
            break;
        for (double heading : breaks.headings) {
            if (heading > earliest && heading < cut && heading > cut - 0.1 * height)
                cut = heading;
        }
        for (const auto& [top, bottom] : breaks.pieces) {
            if (top > earliest && top < cut && bottom > cut)
                cut = top;
        }
        starts.push_back(cut);
        start = cut;
    }
    return starts;
}

void AssignPages(std::vector<Heading>& headings, const std::vector<double>& starts)
{
    for (Heading& h : headings) {
        h.page = static_cast<int>(std::upper_bound(starts.begin(), starts.end(), h.top + 0.5) - starts.begin()) - 1;
    }
}

QString Escaped(const QString& text) { return text.toHtmlEscaped(); }

// The first pages: the title and the contents with the printed page numbers.
QString FrontPagesHtml(const QString& title, const std::vector<Heading>& headings, int firstBodyPage)
{
    QString html = QStringLiteral("<div style=\"margin-top:180px\"><p align=\"center\" style=\"font-size:26pt; "
                                  "font-weight:bold; color:#1f3a68\">%1</p>"
                                  "<p align=\"center\" style=\"font-size:12pt\">Tessaline</p></div>"
                                  "<p style=\"margin-top:120px; font-size:16pt; font-weight:bold; color:#1f3a68\">"
                                  "目次</p><table width=\"100%\" cellspacing=\"0\" cellpadding=\"3\">")
                       .arg(Escaped(title));
    for (const Heading& h : headings) {
        const bool chapter = h.level == 1;
        html += QStringLiteral("<tr><td style=\"padding-left:%1px;%2\">%3</td><td align=\"right\"%4>%5</td></tr>")
                    .arg(chapter ? 0 : 48)
                    .arg(chapter ? QStringLiteral(" font-weight:bold") : QString())
                    .arg(Escaped(h.text))
                    .arg(chapter ? QStringLiteral(" style=\"font-weight:bold\"") : QString())
                    .arg(firstBodyPage + h.page + 1);
    }
    html += QStringLiteral("</table>");
    return html;
}

// The part top..bottom of a laid-out column in the page's body rectangle, with the
// page number below.
void DrawPage(QPainter& painter, QTextDocument& doc, double top, double bottom, int printedNumber,
              const QString& header)
{
    painter.save();
    painter.translate(MARGIN_SIDE, MARGIN_TOP - top);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = QRectF(0, top, BODY.width(), bottom - top);
    painter.setClipRect(context.clip);
    doc.documentLayout()->draw(&painter, context);
    painter.restore();

    QFont small = BodyFont();
    small.setPointSizeF(8.5);
    painter.setFont(small);
    painter.setPen(QColor(0x60, 0x60, 0x60));
    const QRectF foot(0, PAGE.height() - MARGIN_BOTTOM * 0.7, PAGE.width(), MARGIN_BOTTOM * 0.4);
    painter.drawText(foot, Qt::AlignCenter, QString::number(printedNumber));
    if (!header.isEmpty()) {
        const QRectF top(MARGIN_SIDE, MARGIN_TOP * 0.35, BODY.width(), MARGIN_TOP * 0.35);
        painter.drawText(top, Qt::AlignRight | Qt::AlignVCenter, header);
        painter.drawLine(QPointF(MARGIN_SIDE, MARGIN_TOP * 0.72), QPointF(PAGE.width() - MARGIN_SIDE, MARGIN_TOP * 0.72));
    }
}

} // namespace

QStringList ShotNamesIn(const QString& markdown)
{
    QStringList names;
    static const QRegularExpression picture(QStringLiteral(R"(!\[[^\]]*\]\(shot:([A-Za-z0-9_-]+)\))"));
    for (auto it = picture.globalMatch(markdown); it.hasNext();)
        names << it.next().captured(1);
    return names;
}

QString WriteManualPdf(const ManualSource& source, const ShotImages& shots, const QString& outPath)
{
    // Made in memory: the map from glyphs to characters is mended before the file is written.
    QBuffer made;
    made.open(QIODevice::WriteOnly);
    QPdfWriter writer(&made);
    writer.setResolution(DPI);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setTitle(QStringLiteral("Tessaline ") + source.title);
    writer.setCreator(QStringLiteral("Tessaline"));

    QTextDocument body;
    PrepareDocument(body, writer);
    body.setMarkdown(source.markdown, QTextDocument::MarkdownDialectGitHub);
    StyleBlocks(body);
    StyleTables(body);
    const QString missing = PlacePictures(body, shots);
    if (!missing.isEmpty())
        return missing;
    std::vector<Heading> headings;
    const Breaks bodyBreaks = CollectBreaks(body, headings);
    const std::vector<double> bodyStarts = PageStarts(bodyBreaks);
    AssignPages(headings, bodyStarts);

    // The contents' length does not depend on the numbers in it: lay it out once to
    // learn where the body starts, then with the numbers.
    QTextDocument front;
    PrepareDocument(front, writer);
    front.setHtml(FrontPagesHtml(source.title, headings, 0));
    std::vector<Heading> none;
    const int frontPages = static_cast<int>(PageStarts(CollectBreaks(front, none)).size());
    front.setHtml(FrontPagesHtml(source.title, headings, frontPages));
    const Breaks frontBreaks = CollectBreaks(front, none);
    const std::vector<double> frontStarts = PageStarts(frontBreaks);

    QPainter painter;
    if (!painter.begin(&writer))
        return QStringLiteral("cannot write %1").arg(outPath);
    const auto pageEnd = [](const std::vector<double>& starts, const Breaks& breaks, size_t page) {
        return page + 1 < starts.size() ? starts[page + 1] : breaks.height;
    };
    for (size_t page = 0; page < frontStarts.size(); ++page) {
        if (page > 0)
            writer.newPage();
        DrawPage(painter, front, frontStarts[page], pageEnd(frontStarts, frontBreaks, page), int(page) + 1, QString());
    }
    for (size_t page = 0; page < bodyStarts.size(); ++page) {
        writer.newPage();
        DrawPage(painter, body, bodyStarts[page], pageEnd(bodyStarts, bodyBreaks, page),
                 int(frontStarts.size() + page) + 1, QStringLiteral("Tessaline  ") + source.title);
    }
    if (!painter.end())
        return QStringLiteral("cannot finish %1").arg(outPath);
    QByteArray pdf = made.data();
    const QString unmapped = MapRadicalsToIdeographs(pdf, BodyFont());
    if (!unmapped.isEmpty())
        return QStringLiteral("%1: %2").arg(outPath, unmapped);
    QSaveFile file(outPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size() || !file.commit())
        return QStringLiteral("cannot write %1").arg(outPath);
    return QString();
}
